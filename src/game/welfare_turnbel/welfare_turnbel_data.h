// The welfare turntable: three tasks (recharging, killing bosses, activity points) give score up to a ceiling each,
// and score pays for draws, each winning one prize of the wheel not won yet. It shows while draws are left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/claim_flags.h"
#include "base/event.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"

namespace tavo {

struct WelfareTurnbelTable;

namespace RemindName {
inline constexpr char WelfareTurnbel[] = "WelfareTurnbel";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char IsWelfreTurnbelOpen[] = "IsWelfreTurnbelOpen";
}  // namespace GameCondType

// A task's count and the score it has given.
struct TurnbelTaskState {
  int64_t count = 0;
  int64_t score = 0;
};

class WelfareTurnbelData : public EventProtocol, public Singleton<WelfareTurnbelData> {
 public:
  static constexpr Event<> INFO_CHANGE{"welfare_info_change"};
  static constexpr Event<int> GET_AWARD{"welfare_get_award"};

  WelfareTurnbelData();

  void SetData(const TurnbelState& message);
  bool HasData() const { return has_data_; }
  // Task 1 recharge, 2 boss kills, 3 activity; {0, 0} for any other.
  TurnbelTaskState GetTaskData(int task) const;
  int64_t GetScore() const { return score_; }
  // Prize i (from 1) has been won.
  bool IsWon(int prize) const { return flags_.Has(prize); }
  // The prize word as one flag per draw of the table: flag i (from 0) is bit i.
  static std::vector<bool> PraseFlag(uint32_t word);
  const std::vector<TurnbelRecord>& GetRecords() const { return records_; }
  // The prize that the last message said was won; none when it said none.
  std::optional<int> LastAward() const { return last_award_; }

  // The draw to make next, from 1; none before the first message and once every draw is made.
  std::optional<int> GetCurDrawIndex() const;
  bool IsShow() const { return GetCurDrawIndex().has_value(); }
  bool IsCanLqRecharge() const;
  bool IsCanLqBoss() const;
  bool IsCanLqActive() const;
  bool IsCanDraw() const;
  int GetRewardRemind() const;
  // The score that the next draw needs; none when no draw is left or the table gives none.
  std::optional<int64_t> NextDrawNeed() const;

 private:
  bool has_data_ = false;
  TurnbelTaskState tasks_[3];
  int64_t score_ = 0;
  ClaimFlags flags_;
  std::vector<TurnbelRecord> records_;
  std::optional<int> last_award_;
  Handle condition_;
};

}  // namespace tavo
