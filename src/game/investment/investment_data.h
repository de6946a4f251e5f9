// The state of the investment window's charge-linked offers, as the server sends it: the investment plan and its four
// milestone lists, the daily rebate, the luxury gifts, the gratitude gifts, the consumption rewards, the infinite
// resources and the boss investment. The server decides every entitlement; the model joins its flag words with the
// tables into rows, counts the red dots and answers the conditions of these offers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/claim_flags.h"
#include "base/event.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "config/award.h"
#include "config/investment_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_220_investment.h"

namespace tavo {

namespace RemindName {
inline constexpr char Investment[] = "Investment";
inline constexpr char EveryDayRebate[] = "EveryDayRebate";
inline constexpr char LuxuryGifts[] = "LuxuryGifts";
inline constexpr char OwnGifts[] = "OwnGifts";
inline constexpr char Xiaofei[] = "Xiaofei";
inline constexpr char Infinite[] = "Infinite";
inline constexpr char BossInvestment[] = "BossInvestment";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char InvestmentReward[] = "InvestmentReward";
inline constexpr char IsOwnGiftAllGet[] = "IsOwnGiftAllGet";
inline constexpr char RebateEveryDayIsOpen[] = "RebateEveryDayIsOpen";
inline constexpr char LuxuryGiftsPayDayIsOpen[] = "LuxuryGiftsPayDayIsOpen";
inline constexpr char InfinteSign[] = "InfinteSign";
inline constexpr char BossInvestment[] = "BossInvestment";
}  // namespace GameCondType

// The plan's groups, in the model's order.
enum InvestGroup { kLoginGroup = 1, kVipGroup = 2, kBossGroup = 3, kPowerGroup = 4 };

// A milestone of the plan. `type` is also the request's kind that takes it.
struct InvestRow {
  int index = 0;  // from 1
  int type = 0;   // 2 login days, 3 VIP level, 4 battle power, 5 boss kills
  std::vector<Award> award;
  int64_t cfg_value = 0;  // needed
  int64_t cur_value = 0;  // reached
  bool sign = false;      // not taken yet
  bool Reached() const { return cur_value >= cfg_value; }
};

// A row of the daily rebate or the luxury gifts.
struct RebateRow {
  int index = 0;  // from 1: the day count and the number sent to take it
  int need_charge_day = 0;
  int charge_day = 0;
  int btn_state = 1;  // 0 can be taken, 1 not yet reached, 2 taken
  std::vector<ItemDataWrapper> award_list;
};

// A tier of the consumption rewards, the gratitude gifts or the day's charge, as the tier list shows it.
struct TierRow {
  int index = 0;     // from 1
  std::string text;  // markup: need and progress
  std::vector<Award> award_list;
  int64_t cfg_value = 0;
  int64_t cur_value = 0;
  bool sign = false;  // not taken yet
  bool Reached() const { return cur_value >= cfg_value; }
};

// A gratitude gift.
struct OwnGiftRow : TierRow {
  int gift_state = 0;  // 1 taken
  int64_t charge_money = 0;
  int64_t money = 0;  // gold still to charge; 0 or less once reached
  int lq_state = 2;   // 1 can be taken, 2 not reached, 3 taken
};

// An award of a gratitude gift, with whether its cell shows an effect.
struct OwnGiftItem {
  ItemDataWrapper item;
  int show_eff = 0;
};

struct BossInvestmentState {
  int tag = 0;                              // 1 once bought
  std::map<int, BossInvestmentEntry> list;  // by boss type id, from 1
};

class InvestmentData : public BaseData, public Singleton<InvestmentData> {
 public:
  static constexpr Event<> RewardChange{"investment_reward_change"};
  static constexpr Event<> Everyrebate{"Investment_everyrebate"};
  static constexpr Event<> OWNGIFT{"own_goft"};
  static constexpr Event<> XIAOFEI_REWARD{"xiaofei_reward"};
  static constexpr Event<> INFINITE{"infinite"};
  static constexpr Event<> BOSS_INVESTMENT{"boss_investment"};

  InvestmentData();
  ~InvestmentData();

  // --- The plan
  void SetDaliyList(const SCInvestmentResult& message);
  void SetDaliyData(int op_type, int award_index);
  static std::vector<InvestRow> GetInvestmentCfg(int group);
  std::vector<InvestRow> GetInvestmentData(int group) const;
  // Whether a group has nothing left to take; every group counts so before the first message.
  bool GetReceiveSign(int group) const;
  bool HasPlanInfo() const { return plan_known_; }
  bool IsActive() const { return is_active_; }
  bool IsClose() const { return is_close_; }
  int GetInvestmentRemind() const;

  // --- The daily rebate
  void SetRebateEveryDayInfo(const SCRebateEveryDayInfo& message);
  std::vector<RebateRow> GetRebateEveryDayDataList() const;
  bool GetRebateEveryDayIsOpen() const { return rebate_every_day_is_open_; }
  int GetRebateRemind() const;
  // The day whose row the HUD's invitation looks at.
  int GetFanliNextDay() const;

  // --- The luxury gifts
  void SetLuxuryGiftsSign(const SCLuxuryGiftsSign& message);
  int GetLuxuryGiftsCurIndex() const { return luxury_gifts_sign_.Count(64); }
  int GetLuxuryGiftsPayDay() const { return luxury_gifts_pay_day_; }
  bool GetLuxuryGiftsPayDayIsOpen() const;
  static int GetLuxuryGiftsRemindIndex();

  // --- The gratitude gifts
  void SetOwnGiftsSign(uint32_t rew_sign);
  int GetOwnGiftsSign(int gift) const { return own_sign_.Has(gift) ? 1 : 0; }
  std::vector<OwnGiftRow> GetOwnGiftRewardData() const;
  // 2 while gold is still to charge, else 1 while not taken, else 3.
  static int GetGiftState(int64_t money, int gift_state);
  // By gift, in table order: the awards for the main role's sex.
  static std::vector<std::vector<OwnGiftItem>> GetOwnGiftRewardReward();
  int OwnIsReward() const;
  bool OwnIsAllReward() const;

  // --- The consumption rewards
  void SetConsume(const SCConsumeRewardResult& message);
  bool GetConSign(int tier) const { return con_sign_.Has(tier); }
  std::vector<TierRow> GetXiaofeiList() const;
  int GetIsshowRemind() const;
  // Day list k (from 1) of n chosen by a value: 1 at 0 or below, else v mod n with 0 read as n.
  static int PickDayList(int value, int lists);

  // --- The infinite resources
  void SetInfinite(const SCInfiniteInfo& message);
  uint32_t GetInfinteSign() const { return infinte_sign_; }
  bool IsInfiniteBought(int tier) const { return tier >= 1 && tier <= 32 && (infinte_sign_ >> (tier - 1) & 1); }
  bool GetCanReceive(int tier) const { return GetCanReceiveNum(tier) > 0; }
  int GetCanReceiveNum(int tier) const;
  static std::string GetInfinteTesc(int tier);
  // The tiers of InfiniteResourcesCfg; none while the table is missing.
  static std::vector<InfiniteTier> GetInfinteCfg();
  int GetInfinteRemindNum() const;

  // --- The boss investment
  void SetBossInvestment(const SCBossInvestmentInfo& message);
  const BossInvestmentState& GetBossInvestment() const { return boss_investment_data_; }
  static int GetBossInvestmentTag() { return Find() ? Find()->boss_investment_data_.tag : 0; }
  int GetBossInvestmentRemind() const;
  bool CheckBossInvestment() const;

  int GetRemindNum(std::string_view remind_name) const;

 private:
  void RecountFinished();
  void WatchPlan();

  // --- The plan
  bool plan_known_ = false;
  ClaimFlags investment_sign_[4];  // by group; bit i is reward i
  bool investment_receive_sign_[4] = {true, true, true, true};
  bool is_close_ = true;
  bool is_active_ = false;
  int login_day_count_ = 0;
  int64_t boss_count_ = 0;
  Handle charge_watch_;  // while the plan is not bought
  bool plan_watched_ = false;

  // --- The daily rebate and the luxury gifts
  std::map<int, RebateRow> rebate_rows_;
  // The last message, read again when the role's level passes the rebate's own: below it every day waits.
  std::optional<SCRebateEveryDayInfo> rebate_info_;
  bool rebate_every_day_is_open_ = false;
  int fanli_pay_day_ = 0;
  ClaimFlags luxury_gifts_sign_{64};
  int luxury_gifts_pay_day_ = 0;

  ClaimFlags own_sign_;
  int con_type_ = 0;
  ClaimFlags con_sign_;
  int con_day_sum_ = 0;
  uint32_t infinte_sign_ = 0;
  std::vector<int> infinte_num_list_;
  BossInvestmentState boss_investment_data_;
  std::vector<Handle> conditions_;
};

}  // namespace tavo
