/*
 * Keeps the counts behind the red dots and announces when a dot must appear or go. A request for a
 * recount waits in a delayed list, which a runner started after the main role's data arrives works
 * off through DoRemind. That runs the registered check, and Store passes the difference on to the
 * sums of the reminder's groups. Readers get the counts through Shown, which hides them from a
 * low-level role while counting goes on.
 */
#include "game/common/remind_manager.h"

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/runner.h"
#include "game/common/events/login_event_type.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr double kSlowCheckSeconds = 0.2;

ReminderRecord& RecordOf(const std::string& name) { return FeatureTables::Instance().reminders()[name]; }

// Stores the number, and fires `event` when a dot must appear or go.
void Change(int& stored, int number, const Event<std::string, int>& event, const std::string& name) {
  // The number is stored before the event fires, so listeners that read it back see the new one. A
  // step from 0 to 1 or from 2 to 0 fires; one from 2 to 3 does not.
  const bool was_lit = std::exchange(stored, number) > 0;
  if (was_lit != (number > 0)) GlobalEventSystem().Fire(event, name, number);
}

}  // namespace

RemindManager::RemindManager() {
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& name, bool holds) { OnCondChange(name, holds); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    const auto update = [this](double, double elapsed) {
      next_time_remind_t_.Update(elapsed, [this](const std::string& name) { DoRemind(name); });
    };
    // Recounts asked for before this runner starts stay in the list until it does.
    AddDelayTimer([this, update] { run_ = Runner::Instance().AddRunObj(update, 4); }, 1);
  });
}

Handle RemindManager::RegisterCheckRemind(const std::string& name, std::function<int()> check) {
  if (name.empty()) {
    if (PLATFORM == Platform::Windows) DebugLog("[RemindManager]:Register remind_name == nil");
    return {};
  }
  // A second registration under the same name replaces the first in the map.
  return Handle(check_fun_remind_t_[name] =
                    std::make_shared<Callback<int&>>([check = std::move(check)](int& count) { count = check(); }));
}

void RemindManager::AddToGroup(const std::string& name, const std::string& group) {
  std::vector<std::string>& groups = RecordOf(name).groups;
  // A group listed twice would get each change of the count twice.
  if (std::ranges::count(groups, group) > 0) return;
  groups.push_back(group);
  int& sum = remindgroup_list_[group];
  // The reminder may already have a count, which the new group must take over, because Store later
  // adds only differences.
  Change(sum, sum + remind_list_[name], OtherEventType::REMINDGROUP_CAHANGE, group);
}

void RemindManager::DoRemindDelayTime(const std::string& name, std::optional<double> seconds) {
  next_time_remind_t_.Add(name, seconds ? *seconds : Random::Spread(0.2, 0.7));
}

void RemindManager::DoRemind(const std::string& name) {
  if (name.empty() && PLATFORM == Platform::Windows) DebugLog("没有这个名字remind_name, 请查找原因");
  const auto found = check_fun_remind_t_.find(name);
  if (found == check_fun_remind_t_.end()) return;

  const double start = Clock::HighPrecision();
  // This copy of the shared pointer keeps the check alive while it runs, even if its map entry is
  // replaced meanwhile.
  const auto check = found->second;
  const std::string& condition = RecordOf(name).cond_def;
  int count = 0;
  // While the condition does not hold the count stays 0, so a recount then puts the dot out.
  if (condition.empty() || GameCondMgr::Instance().GetValue(condition)) check->Call(count);
  Store(name, count);

  const double seconds = Clock::HighPrecision() - start;
  if (PLATFORM == Platform::Windows && seconds >= kSlowCheckSeconds) {
    Log("提醒计算时间过长，调用时间:  {} remind_name: {}", seconds, name);
  }
}

void RemindManager::Store(const std::string& name, int count) {
  // A count going from 2 to 5 gains 3, which lifts a group's sum from 4 to 7; a drop gives a
  // negative gain and lowers it.
  const int gain = count - remind_list_[name];
  if (gain == 0) return;
  Change(remind_list_[name], count, OtherEventType::REMIND_CAHANGE, name);
  // Walks a copy, because a listener called by Change may add the reminder to another group and so
  // reallocate the original vector.
  for (const std::string& group : std::vector(RecordOf(name).groups)) {
    int& sum = remindgroup_list_[group];
    Change(sum, sum + gain, OtherEventType::REMINDGROUP_CAHANGE, group);
  }
}

bool RemindManager::IsBelowRemindLevel() {
  return GameVoManager::Instance().GetMainRoleVo().attr.Get(OBJ_ATTR::CREATURE_LEVEL) <= RemindLimitAll;
}

int RemindManager::Shown(const Counts& counts, std::string_view name) {
  const auto found = counts.find(name);
  return found == counts.end() || IsBelowRemindLevel() ? 0 : found->second;
}

void RemindManager::CheckRemindGroupList() {
  for (const auto& [group, sum] : remindgroup_list_) {
    // Fired directly instead of through Change, since these sums have not crossed zero; only the
    // role's level has changed what may be shown.
    if (sum > 0) Fire(OtherEventType::REMINDGROUP_CAHANGE, group, sum);
  }
}

Handle RemindManager::Watch(const std::string& name, std::function<void(bool)> show) {
  // The name may be that of a reminder or of a group, so both are looked up; an unknown name
  // counts 0.
  const auto tell = [this, name, show = std::move(show)] { show(GetRemind(name) > 0 || GetRemindGroup(name) > 0); };
  tell();
  const auto bindings = std::make_shared<HandleSet>();
  bindings->Add(GlobalEventSystem().Bind(OtherEventType::REMIND_CAHANGE, [name, tell](const std::string& changed) {
    if (changed == name) tell();
  }));
  // CheckRemindGroupList announces only groups, when a role has outgrown RemindLimitAll and its dots may show.
  bindings->Add(GlobalEventSystem().Bind(OtherEventType::REMINDGROUP_CAHANGE, [tell](const std::string&) { tell(); }));
  // The cancel action shares ownership of both bindings, so they last until the returned handle
  // lets go.
  return OnCancel([bindings] { bindings->Clear(); });
}

void RemindManager::OnCondChange(const std::string& condition, bool holds) {
  // Only a condition that comes to hold asks for recounts, one for each reminder that depends on
  // it.
  if (!holds) return;
  for (const auto& [name, record] : FeatureTables::Instance().reminders()) {
    if (record.cond_def == condition) DoRemindDelayTime(name);
  }
}

}  // namespace tavo
