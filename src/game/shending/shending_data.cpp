/*
 * Keeps the server's task counts by position and works out the rest on demand: the score from the
 * counts and the config, the reached tiers from the score. Each setter stores its message before
 * it dispatches TASK_DATA_CHANGE, so listeners read the new state. task_list_ and known_ keep
 * equal length, and sent_ marks the gapless front part that counts towards the score.
 */
#include "game/shending/shending_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "game/common/remind_manager.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {

ShenDingData::ShenDingData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::ShenDingCanUp, [this] { return GetRemindIndex(); }));
  // The task messages only dispatch the event; the dot is recounted when this attribute changes or
  // the claim state arrives.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_ACTIVITY),
           [] { RecountRemind(RemindName::ShenDingCanUp); });
  RecountRemind(RemindName::ShenDingCanUp);
}

void ShenDingData::SetTaskList(const SCActiveData& message) {
  task_list_ = message.task_list;
  known_.assign(task_list_.size(), true);
  sent_ = task_list_.size();
  rew_state_.Set(message.rew_state);
  DispatchEvent(TASK_DATA_CHANGE);
}

void ShenDingData::SetTaskListChange(const SCActiveDataChange& message) {
  // The index counts from 0 and may lie past the end. With three tasks sent, index 5 grows the
  // list to six, but sent_ stays 3 until 3 and 4 arrive, then jumps to 6.
  if (message.index >= std::ssize(task_list_)) {
    task_list_.resize(message.index + 1);
    known_.resize(message.index + 1, false);
  }
  task_list_[message.index] = {.comtime = message.com_num, .protime = message.done_num};
  known_[message.index] = true;
  while (sent_ < known_.size() && known_[sent_]) ++sent_;
  DispatchEvent(TASK_DATA_CHANGE);
}

void ShenDingData::SetActRewacdStatr(const SCActivityRewardState& message) {
  rew_state_.Set(message.receive_state);
  DispatchEvent(TASK_DATA_CHANGE);
  RecountRemind(RemindName::ShenDingCanUp);
}

const ActivityTaskCfg* ShenDingData::GetTaskCfg(int index) {
  return FindAt(Config(ActivityAllConfig).tasklist, index - 1);
}

const ActivityAwardTier* ShenDingData::GetTierCfg(int tier) {
  return FindAt(Config(ActivityAllConfig).awardslist, tier - 1);
}

std::vector<ActivityTaskEntry> ShenDingData::GetTaskList() const {
  std::vector<ActivityTaskEntry> open, done;
  // A position the server never sent ends the walk: the tasks after it are not counted.
  for (int index = 1; index <= static_cast<int>(sent_); ++index) {
    const ActivityTaskCfg* cfg = GetTaskCfg(index);
    if (!cfg || cfg->score == 0) continue;
    const ActivityTaskEntry entry{
        .times = task_list_[index - 1].comtime, .index = index, .order = cfg->order.value_or(999)};
    (entry.times >= cfg->daylimit ? done : open).push_back(entry);
  }
  // Stable, so tasks of equal order stay in position order; those without an order carry 999.
  for (auto* part : {&open, &done}) std::ranges::stable_sort(*part, {}, &ActivityTaskEntry::order);
  std::ranges::copy(done, std::back_inserter(open));
  return open;
}

int ShenDingData::GetTaskTimes(int index) const {
  const ActiveTask* task = FindAt(task_list_, index - 1);
  return task ? task->comtime : 0;
}

int64_t ShenDingData::GetScore() const {
  int64_t score = 0;
  // GetTaskList has dropped the positions without a row, so the pointer can be followed here.
  // Widening comes first to multiply in 64 bits.
  for (const ActivityTaskEntry& entry : GetTaskList()) score += int64_t{GetTaskCfg(entry.index)->score} * entry.times;
  return score;
}

std::vector<ActivityTierState> ShenDingData::GetIsRewIndex() const {
  std::vector<ActivityTierState> states;
  for (int tier = kTiers; tier >= 1; --tier) states.push_back({.index = tier, .state = IsTierClaimed(tier) ? 1 : 0});
  return states;
}

// Adds up the whole score again on each call; a tier without a row is not reached.
bool ShenDingData::IsTierReached(int tier) const {
  const ActivityAwardTier* cfg = GetTierCfg(tier);
  return cfg && cfg->needScore <= GetScore();
}

// Nothing is claimable before the server has said which tiers are claimed.
int ShenDingData::GetRewaedIndex() const {
  for (int tier = 1; tier <= kTiers; ++tier) {
    if (rew_state_.Known() && IsTierReached(tier) && !IsTierClaimed(tier)) return tier;
  }
  // The same answer as for a claimable tier 1; GetRemindIndex tells the two apart.
  return 1;
}

int ShenDingData::GetRemindIndex() const {
  for (int tier = 1; tier <= kTiers; ++tier) {
    if (rew_state_.Known() && IsTierReached(tier) && !IsTierClaimed(tier)) return 1;
  }
  return 0;
}

double ShenDingData::GetProgressPercent() const {
  const auto& tiers = Config(ActivityAllConfig).awardslist;
  if (tiers.empty()) return 0;
  const int64_t score = GetScore();
  if (score > tiers.back().needScore) return 100;
  const int n = static_cast<int>(tiers.size());
  // The first tier whose need covers the score sets the scale. With needs of 20, 40, 60 and 80 and
  // a score of 30, k is 2 and the result 2 * 25 * 30 / 40 = 37.5.
  for (int k = 1; k <= n; ++k) {
    const int64_t need = tiers[k - 1].needScore;
    if (need < score) continue;
    // A tier that needs nothing is full once reached.
    return need > 0 ? k * (100.0 / n) * static_cast<double>(score) / static_cast<double>(need) : k * (100.0 / n);
  }
  return 100;
}

TripodLevel ShenDingData::GetData(int level) {
  // A multiple of 20 ends its phase and does not open the next: level 20 is child 20 of phase 1,
  // level 21 is child 1 of phase 2. Level 0 is child 0 of phase 1.
  const int child = level == 0 ? 0 : (level % kPhaseLevels == 0 ? kPhaseLevels : level % kPhaseLevels);
  return {.level = level, .child_level = child, .phase = (level - child) / kPhaseLevels + 1};
}

}  // namespace tavo
