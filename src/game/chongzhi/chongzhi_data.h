// The price list of the recharge page and the rate of gold to money that every price shown asks for, the double
// rebates of the price tiers and the record of the daily free recharge game.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {

namespace GameCondType {
inline constexpr char FreeRecharge[] = "FreeRecharge";
}  // namespace GameCondType

// One tier of the price list.
struct PriceRow {
  int id = 0;
  double money = 0;     // what it costs, in money units
  double gold = 0;      // what it credits
  int show_double = 0;  // while the double rebate is on: the double rebates that the tier has used
  std::string money_type;
  bool operator==(const PriceRow&) const = default;
};

// What PayMoneyLevelCfg allows a tier.
struct TierRebate {
  int64_t max_times = 0;
  int64_t extra = 0;  // the price row shows extra + 1 as its multiple
};

// The winnings of a tap as the coins that fly in: min(amount, 5) parts, each at least 1, that add up to the amount,
// shared by the random weights in [0, 1) that `weight` draws. None for nothing won.
std::vector<int64_t> SplitFreeRechargeCoins(int64_t amount, const std::function<double()>& weight);

class ChongzhiData : public BaseData, public Singleton<ChongzhiData> {
 public:
  // The change of the money won in the free recharge game.
  static constexpr Event<double> FREE_RECHARGE_CHANGE{"free_recharge_change"};

  // Takes the packaged price list of the platform, and answers the free recharge condition.
  ChongzhiData();
  ~ChongzhiData();

  // Gold for one unit of money, by the first row of the active list; 100, with a log line, unless that row's gold
  // and money are both above 0.
  static double GetRechargeRate();
  // Whether the package's channel pays the second of two price sets, as the iOS channels do.
  static bool PaysSecondPriceSet();
  // The active list, the operator's while it has rows and the packaged one otherwise, with `show_double` filled while
  // the double rebate is on.
  std::vector<PriceRow>& GetRechargeCfg();
  // 1 while the double rebate is on, else 0.
  int GetIsOpenDouble() const { return is_open_double_; }
  // None for a tier that PayMoneyLevelCfg does not list.
  static std::optional<TierRebate> GetMaxTimes(std::optional<double> gold);
  // The bonus count shown with a tier; 0 when none.
  static int64_t GetZsNumByGoldNum(double gold);
  // None before the first record.
  const std::optional<FreeRechargeRecord>& GetFreeRecharge() const { return free_recharge_data_; }
  // Free recharges left today; 0 before the first record.
  int FreeRechargesLeft() const { return free_recharge_data_ ? free_recharge_data_->sum : 0; }
  // Today's allowance of free recharges: FreePayCfg's and what each privilege card held adds.
  static int FreeRechargeAllowance();
  // A configured price as the package's channel pays it: the second of a pair on the channels of the iOS prices.
  static std::optional<double> ChannelPrice(std::span<const double> yb);
  // The seconds that a round of the free recharge game lasts.
  static int FreeRechargeSeconds();

  // Whether a gain of gold asks for the double rebates again: while the rebate is on, unless the gain is the gold of
  // a tier that has none left (the last such tier decides). A gain that is no tier's always asks.
  bool AsksDoubleInfoAfterGain(int64_t gained);

  // The operator's list replaces the last whole; an empty one brings the packaged list back.
  void SetRechargeCfgByBackstage(std::vector<PriceRow> rows);
  void SetIsOpenDouble(const SCDoubleRebageMsg& message);
  void SetChongZhiDoubleInfo(const SCChongZhiInfo& message);
  void SetFreeRecharge(const SCFreeRecharge& message);

  // The rows of the operator's reply, sorted by id; none for a reply that is no price list. Rows whose gold or money
  // is not above 0 are left out with a log line, since no payment may be started for them.
  static std::optional<std::vector<PriceRow>> ParsePriceList(std::string_view body);

 private:
  const std::vector<PriceRow>& Active() const;

  std::vector<PriceRow> recharge_cfg_list_;
  std::vector<PriceRow> backstage_recharge_cfg_list_;
  int is_open_double_ = 0;
  int max_times_ = 0;
  int files_ = 0;
  std::vector<ChongZhiTimes> chongzhi_info_list_;
  std::optional<FreeRechargeRecord> free_recharge_data_;
};

}  // namespace tavo
