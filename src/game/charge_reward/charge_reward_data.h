// The role's state in the rewards that recharging earns: the first charge's tiers, the daily charge's rows and
// treasure, the day welfare's free reward and gift grades, the first-pay luxury gift and the daily welfare grades;
// and the red dots and conditions that the HUD and the windows ask about them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/claim_flags.h"
#include "base/singleton.h"
#include "config/award.h"
#include "config/charge_reward_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct SCFirstChargeInfo;
struct SCChargeEveryDayInfo;
struct SCChargeEveryDayTreasure;
struct SCDayWelfareInfo;
struct SCFirstPayLuxuryGift;
struct SCDailyWelfareInfo;
struct RareGiftTable;

namespace RemindName {
inline constexpr char ChargeFirst[] = "ChargeFirst";
inline constexpr char ChargeEveryDay[] = "ChargeEveryDay";
inline constexpr char EveryDayWelfare[] = "EveryDayWelfare";
inline constexpr char FirstDayLuxury[] = "FirstDayLuxury";
inline constexpr char DailyWelfare[] = "DailyWelfare";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char FirstChargeIsAllGet[] = "FirstChargeIsAllGet";
inline constexpr char DailyWelfare[] = "DailyWelfare";
inline constexpr char IsLuxuryGiftAllGet[] = "IsLuxuryGiftAllGet";
}  // namespace GameCondType

// A first-charge tier: nothing to take now, can be taken, taken for good.
enum class FirstChargeState { None = 0, Claimable = 1, Taken = 2 };

// A row of the daily charge.
struct DailyChargeEntry {
  int index = 0;  // from 1
  int64_t cfg_value = 0;
  int64_t cur_value = 0;
  bool tag = false;   // taken
  bool sign = false;  // not taken yet
  bool can_get_tag = false;
  std::vector<Award> award_list;
  std::string text;
};

// A gift grade of the day welfare.
struct DayWelfareRow {
  int index = 0;  // from 1
  double rmb = 0;
  std::vector<Award> awards;
  bool rew_state = false;
  bool buy_state = false;
  int64_t ybCount = 0;  // the currency a grade gives
  int moneyType = 0;
};

// A day of a luxury row.
struct LuxuryDaySign {
  bool reached = false;
  bool paid = false;
  bool taken = false;
  bool CanTake() const { return reached && paid && !taken; }
};

// The online-time card's countdown at `total` online seconds: rows that `total` has reached are unlocked (0), the
// first row strictly above it counts down to its `online`, and the rows after that are not counted (none). `next` is
// that row's countdown; 0 once every row is unlocked.
struct OnlineCountdown {
  std::vector<std::optional<int64_t>> per_row;
  int64_t next = 0;
};
OnlineCountdown ThousandCardCountdown(std::span<const int64_t> online, int64_t total);

class ChargeRewardData : public BaseData, public Singleton<ChargeRewardData> {
 public:
  static constexpr Event<> FirstDataChangeEvent{"first_data_change_event"};
  static constexpr Event<> EverydayDataChangeEvent{"everyday_data_change_event"};
  static constexpr Event<> DaySignEvent{"day_sign_event"};
  static constexpr Event<> FirstDayGift{"first_day_gift"};
  static constexpr Event<> DAILY_WELFARE{"daily_welfare"};
  static constexpr int kFirstChargeTiers = 4;

  // Answers the conditions of the first charge and of the daily welfare.
  ChargeRewardData();

  void SetFirstChargeInfo(const SCFirstChargeInfo& message);
  void SetEveryDayInfo(const SCChargeEveryDayInfo& message);
  void SetTreasure(const SCChargeEveryDayTreasure& message);
  void SetDayWelfare(const SCDayWelfareInfo& message);
  void SetLuxuryGift(const SCFirstPayLuxuryGift& message);
  void SetDailyWelfare(const SCDailyWelfareInfo& message);

  // --- The first charge
  static int TierCount();
  FirstChargeState GetTierState(int tier) const;
  const std::array<FirstChargeState, kFirstChargeTiers>& GetFirstChargeGiftIdentificationData() const {
    return states_;
  }
  int LinquDay() const { return linqu_day_; }
  int LinquState() const { return linqu_state_; }
  // The tier to show: the first that can be taken; 0 while nothing is taken and nothing can be; else the first with
  // nothing to take now. None once every tier is taken.
  std::optional<int> GetFirstChargeAutoJumpIndex() const;
  bool GetFirstChargeIsAllGet() const { return !GetFirstChargeAutoJumpIndex(); }
  // Whether the role has ever charged: once a tier has been reached it stays so, also after its rewards are taken.
  bool IsShouChong() const;
  // The rewards by page: tier 1's days from the first untaken one, else the tier's awards at position 0.
  std::vector<std::vector<ItemDataWrapper>> GetFirstChargeRewardData(int tier) const;
  int FirstChargeRemind() const;

  // --- The daily charge
  int64_t GetChargeMoney() const { return today_charge_money_; }
  std::vector<DailyChargeEntry> GetEveryDayChargeGiftIdentificationData() const;
  std::optional<int> GetEveryDayChargeAutoJumpIndex() const;
  int GetEveryDayTreasureState() const;
  bool IsRightRewardGet() const { return GetEveryDayTreasureState() <= 3; }
  bool GetEveryDayChargeIsAllGet() const;
  int EveryDayChargeRemind() const;

  // --- The day welfare
  // Its gift grades and the group they come from; none on a cross server.
  std::vector<DayWelfareRow> DayWelfareData() const;
  // The group of today's grades, with its group price; none on a cross server.
  std::optional<RareGiftTable::Group> DayWelfareGroup() const;
  bool FreeRewState() const { return rew_sign_.Bit(0); }
  void SetEveryDayWelfare(int value);
  int EveryDayWelfareRemind() const;

  // --- The first-pay luxury gift
  LuxuryDaySign GetIndexSign(int row, int day) const;
  // The first row in which the day can be taken; 1 when none.
  int GetRewIndex(int day) const;
  bool LuxuryGiftAllGet() const;
  int FirstDayLuxuryRemind() const;

  // --- The daily welfare
  // None before the first state.
  std::optional<bool> GetDailyWelfare(int grade) const;
  // The taken flag of every grade, 1 to 32 from the word's lowest bit; none before the first state.
  std::optional<std::vector<bool>> GetDailyWelfare() const;
  bool DailyWelfareUntaken() const;
  int DailyWelfareRemind() const;

 private:
  std::array<FirstChargeState, kFirstChargeTiers> states_{};
  int linqu_day_ = 0;
  int linqu_state_ = 0;
  bool ever_reached_ = false;

  std::optional<int> cz_type_;
  int cz_index_ = 1;
  ClaimFlags receive_state_;
  int64_t today_charge_money_ = 0;
  std::optional<int> treasure_total_grade_;
  std::vector<int> charge_day_list_;

  ClaimFlags rew_sign_;
  ClaimFlags buy_sign_;
  int gift_type_ = 1;
  int gift_index_ = 1;
  int every_day_welfare_ = 1;

  ClaimFlags charge_sign_{64};
  uint32_t luxury_days_ = 0;

  ClaimFlags daily_welfare_sign_;
};

}  // namespace tavo
