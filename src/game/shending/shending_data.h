// The day's activity points: the tasks that the server counts, their score, the seven reward tiers that the score
// unlocks and which of them are claimed; and the tripod level's phases. Other features read the tasks and the tiers.
#pragma once

#include <optional>
#include <vector>

#include "base/claim_flags.h"
#include "base/singleton.h"
#include "config/activity_points_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_0_feature.h"

namespace tavo {

namespace RemindName {
inline constexpr char ShenDingCanUp[] = "ShenDingCanUp";
}  // namespace RemindName

// A task as the lists show it: its completions today and its position from 1.
struct ActivityTaskEntry {
  int times = 0;
  int index = 0;
  int order = 999;
  bool operator==(const ActivityTaskEntry&) const = default;
};

struct ActivityTierState {
  int index = 0;  // The tier, 1 to 7.
  int state = 0;  // 1 once claimed.
  bool operator==(const ActivityTierState&) const = default;
};

struct TripodLevel {
  int level = 0;
  int child_level = 0;  // Within the phase, 0 to 20.
  int phase = 1;
  bool operator==(const TripodLevel&) const = default;
};

class ShenDingData : public BaseData, public Singleton<ShenDingData> {
 public:
  static constexpr int kTiers = 7;
  static constexpr int kPhaseLevels = 20;
  static constexpr Event<> TASK_DATA_CHANGE{"task_data_change"};

  ShenDingData();

  void SetTaskList(const SCActiveData& message);
  void SetTaskListChange(const SCActiveDataChange& message);
  void SetActRewacdStatr(const SCActivityRewardState& message);

  // The open tasks, then the done ones, each by their order. Tasks without a row or score are left out.
  std::vector<ActivityTaskEntry> GetTaskList() const;
  // The completions of the task at that position, from 1; 0 for one the server has not sent.
  int GetTaskTimes(int index) const;
  // What the day's tasks have scored, uncapped by their limits.
  int64_t GetScore() const;
  // Tiers 7 down to 1.
  std::vector<ActivityTierState> GetIsRewIndex() const;
  bool IsTierReached(int tier) const;
  bool IsTierClaimed(int tier) const { return rew_state_.Has(tier); }
  // The lowest tier reached and not claimed; 1 when there is none.
  int GetRewaedIndex() const;
  int GetRemindIndex() const;
  // How far the score is along the tiers, 0 to 100.
  double GetProgressPercent() const;

  static TripodLevel GetData(int level);
  static int GetPhase(int level) { return GetData(level).phase; }
  static int GetgChildLevel(int level) { return GetData(level).child_level; }

  static const ActivityTaskCfg* GetTaskCfg(int index);
  static const ActivityAwardTier* GetTierCfg(int tier);

 private:
  std::vector<ActiveTask> task_list_;  // Position i + 1 is task i + 1.
  // How many positions from the first the server has sent without a gap: the list is walked only that far.
  size_t sent_ = 0;
  std::vector<bool> known_;
  ClaimFlags rew_state_;
};

}  // namespace tavo
