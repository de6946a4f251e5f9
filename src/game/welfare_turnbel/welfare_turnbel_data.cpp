/*
 * Keeps the turntable's last state from the server and derives from it, with the configured
 * thresholds, what can be claimed or drawn. SetData stores a whole message before it tells
 * listeners, so they can query the getters from their handlers.
 */
#include "game/welfare_turnbel/welfare_turnbel_data.h"

#include "base/lookup.h"
#include "config/welfare_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const WelfareTurnbelTable& TurnbelTable() { return Config(WelfareTable); }

// Claimable while the task has given less than its ceiling and its count has reached the threshold.
bool Claimable(const std::optional<TurnbelTask>& row, std::optional<int64_t> TurnbelTask::*threshold,
               const TurnbelTaskState& state) {
  if (!row) return false;
  // With a threshold of 100 and a ceiling of 50, a count of 120 is claimable at score 0 and no
  // longer at 50. A missing threshold counts as 0.
  return state.score < row->maxpoint && state.count >= ((*row).*threshold).value_or(0);
}

}  // namespace

WelfareTurnbelData::WelfareTurnbelData() {
  condition_ = GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::IsWelfreTurnbelOpen, [](const Value& param) {
    // True when the turntable's visibility differs from the parameter: false passes while it
    // shows, true while it does not. No instance counts as not showing.
    return (Find() && Find()->IsShow()) != param.AsBool();
  });
}

void WelfareTurnbelData::SetData(const TurnbelState& message) {
  has_data_ = true;
  tasks_[0] = {message.recharge_num, message.recharge_score};
  tasks_[1] = {message.kill_boss_num, message.kill_boss_score};
  tasks_[2] = {message.active_num, message.active_score};
  score_ = message.score;
  // Prize i is won at bit i − 1.
  flags_.Set(message.flag);
  // A message without records keeps the old list.
  if (message.records) records_ = message.records->list;
  // An award of 0 or less means no prize.
  last_award_ = message.award && *message.award > 0 ? message.award : std::nullopt;
  DispatchEvent(INFO_CHANGE);
  if (last_award_) DispatchEvent(GET_AWARD, *last_award_);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsWelfreTurnbelOpen);
}

std::vector<bool> WelfareTurnbelData::PraseFlag(uint32_t word) {
  std::vector<bool> flags;
  const size_t draws = TurnbelTable().points.size();
  // One flag per configured draw: 5 draws and the word 5 give true, false, true, false, false. The
  // bound of 32 avoids a shift past the word's width.
  for (size_t i = 0; i < draws; ++i) flags.push_back(i < 32 && (word >> i & 1) != 0);
  return flags;
}

TurnbelTaskState WelfareTurnbelData::GetTaskData(int task) const {
  return task >= 1 && task <= 3 ? tasks_[task - 1] : TurnbelTaskState{};
}

std::optional<int> WelfareTurnbelData::GetCurDrawIndex() const {
  if (!has_data_) return std::nullopt;
  const int draws = static_cast<int>(TurnbelTable().points.size());
  const int made = flags_.Count(draws);
  // Draws count from 1: three made of ten give 4, and ten made give none.
  return made < draws ? std::optional(made + 1) : std::nullopt;
}

bool WelfareTurnbelData::IsCanLqRecharge() const {
  return Claimable(TurnbelTable().MoneyPoint, &TurnbelTask::money, tasks_[0]);
}
bool WelfareTurnbelData::IsCanLqBoss() const {
  return Claimable(TurnbelTable().BossPoint, &TurnbelTask::bosscount, tasks_[1]);
}
bool WelfareTurnbelData::IsCanLqActive() const {
  return Claimable(TurnbelTable().ActPoint, &TurnbelTask::score, tasks_[2]);
}

std::optional<int64_t> WelfareTurnbelData::NextDrawNeed() const {
  const auto draw = GetCurDrawIndex();
  if (!draw) return std::nullopt;
  // With two draws made the next is number 3, whose need is at index 2.
  const int64_t* need = FindAt(TurnbelTable().points, *draw - 1);
  return need ? std::optional(*need) : std::nullopt;
}

bool WelfareTurnbelData::IsCanDraw() const {
  const auto need = NextDrawNeed();
  return need && *need <= score_;
}

int WelfareTurnbelData::GetRewardRemind() const {
  // A hidden turntable never reminds, whatever is claimable.
  return IsShow() && (IsCanLqRecharge() || IsCanLqBoss() || IsCanLqActive() || IsCanDraw()) ? 1 : 0;
}

}  // namespace tavo
