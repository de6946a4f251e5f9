/*
 * Holds two price lists, the packaged rows read at construction and the operator's rows, which
 * take precedence while there are any. Rows from both sources are filtered through Payable when
 * they are read, so SetRechargeCfgByBackstage stores what it gets without a further check. The
 * rebate messages only store their state; GetRechargeCfg writes it into the rows when they are
 * asked for. The free recharge part stores the server's data, rechecks the condition registered in
 * the constructor and then tells the listeners.
 */
#include "game/chongzhi/chongzhi_data.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "base/value.h"
#include "config/chongzhi_cfg.h"
#include "config/operator_cfg.h"
#include "game/chongzhi/prices.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/privilege/privilege_data.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Gold per money unit, used when there is no first row to work the rate out from.
constexpr double kRateWithoutList = 100;

// Above these a row is taken for an operator's mistake, not a price (the dearest packaged tier is 80000 yuan): every
// place that shows or sends an amount holds them exactly.
constexpr double kMaxPrice = 1e9;
// ParsePriceList bounds the row id by it too, which keeps the cast to int in range.
constexpr double kMaxGold = 2147483647;

// NaN fails the first comparison and infinity the second, so neither passes for a price.
bool IsWhole(double number, double most) { return number > 0 && number <= most && number == std::floor(number); }

// A row that credits no gold, or costs nothing, would start a payment for the wrong amount: it is no price. The price
// rows show whole money units, so a fraction would show one price and charge another.
bool Payable(double money, double gold) { return IsWhole(money, kMaxPrice) && IsWhole(gold, kMaxGold); }

std::vector<PriceRow> PackagedRows() {
  std::vector<PriceRow> rows;
  for (const PricePoint& point :
       Config(RechargePriceTable(IsIos(), GLOBAL_CONFIG.param_list.is_enforce_cfg)).recharge_list) {
    if (!Payable(static_cast<double>(point.money), static_cast<double>(point.gold))) {
      Log("price list: the packaged row {} without a positive price and gold is left out", point.id);
      continue;
    }
    rows.push_back({.id = point.id,
                    .money = static_cast<double>(point.money),
                    .gold = static_cast<double>(point.gold),
                    .money_type = Language::Common::MoneyTypeStr[0]});
  }
  return rows;
}

// A number that may come as a digit string.
std::optional<double> NumberOf(const Value& value) {
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsString()) return ToNumber(value.AsString());
  return std::nullopt;
}

}  // namespace

// Splits the amount into at most five random parts of at least 1 each that add up to it exactly;
// amounts below 5 give as many parts as coins, and 0 or less gives none. `weight` is called once a
// part.
std::vector<int64_t> SplitFreeRechargeCoins(int64_t amount, const std::function<double()>& weight) {
  if (amount <= 0) return {};
  const auto count = static_cast<size_t>(std::min<int64_t>(amount, 5));
  std::vector<double> weights(count);
  double total = 0;
  for (double& w : weights) total += (w = std::clamp(weight(), 0.0, 1.0));
  std::vector<int64_t> parts(count, 1);
  int64_t given = 0;
  for (size_t i = 0; i + 1 < count; ++i) {
    // When all weights are 0 the shares are equal, which avoids a division by zero.
    const double share = total > 0 ? weights[i] / total : 1.0 / static_cast<double>(count);
    parts[i] = std::max<int64_t>(1, static_cast<int64_t>(share * static_cast<double>(amount)));
    given += parts[i];
  }
  // The last takes the rest; where the others took too much, the largest give back until it has 1.
  int64_t last = amount - given;
  // Rounding up to 1 can hand out too much: for 5 coins and the weights 1, 0, 0, 0, 0 the first
  // four get 5, 1, 1, 1 and the last stands at -3. The 5 gives back 4, and all five end at 1. The
  // loop ends because the amount is never below the number of parts, so while the last is short
  // some other part is above 1.
  while (last < 1) {
    const auto largest = std::ranges::max_element(parts.begin(), parts.end() - 1);
    const int64_t back = std::min(*largest - 1, 1 - last);
    *largest -= back;
    last += back;
  }
  parts.back() = last;
  return parts;
}

ChongzhiData::ChongzhiData() : recharge_cfg_list_(PackagedRows()) {
  // The check looks the data up on each call instead of capturing `this`, and answers false when
  // there is none.
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::FreeRecharge, [](const Value&) {
    const ChongzhiData* data = Find();
    return data && data->FreeRechargesLeft() > 0;
  }));
}

ChongzhiData::~ChongzhiData() = default;

const std::vector<PriceRow>& ChongzhiData::Active() const {
  return backstage_recharge_cfg_list_.empty() ? recharge_cfg_list_ : backstage_recharge_cfg_list_;
}

// Taken from the first row of the list in force: 600 gold for 6 money units gives 100. Prices in
// the other rows have no influence.
double ChongzhiData::GetRechargeRate() {
  const ChongzhiData* data = Find();
  // Before the data exists the packaged rows are read afresh; the local vector keeps them alive
  // for the reference below.
  const std::vector<PriceRow> packaged = data ? std::vector<PriceRow>{} : PackagedRows();
  const std::vector<PriceRow>& rows = data ? data->Active() : packaged;
  if (rows.empty() || !(rows.front().gold > 0) || !(rows.front().money > 0)) {
    Log("获取充值配置不正确");
    return kRateWithoutList;
  }
  return rows.front().gold / rows.front().money;
}

// Returns the stored list itself, not a copy, so a later operator list changes what the reference
// shows. While the rebate is open, each call rewrites show_double from the server's entries;
// otherwise the marks stay as they are.
std::vector<PriceRow>& ChongzhiData::GetRechargeCfg() {
  std::vector<PriceRow>& rows =
      backstage_recharge_cfg_list_.empty() ? recharge_cfg_list_ : backstage_recharge_cfg_list_;
  if (is_open_double_ == 1) {
    // Cleared first, so that a tier which the server no longer lists does not keep its old count.
    for (PriceRow& row : rows) row.show_double = 0;
    for (const ChongZhiTimes& entry : chongzhi_info_list_) {
      for (PriceRow& row : rows) {
        // An entry's `money` is compared with the row's gold, not its price: an entry of 600 with
        // times 2 marks the row that credits 600 gold.
        if (row.gold == static_cast<double>(entry.money)) row.show_double = entry.times;
      }
    }
  }
  return rows;
}

// The gold has to equal a tier exactly; an amount between two tiers gives nothing rather than the
// nearest one.
std::optional<TierRebate> ChongzhiData::GetMaxTimes(std::optional<double> gold) {
  if (!gold) return std::nullopt;
  const auto table = FindConfig(PayMoneyLevelCfg);
  if (!table) return std::nullopt;
  for (const auto& [tier, extra, most] : *table) {
    if (static_cast<double>(tier) == *gold) return TierRebate{.max_times = most, .extra = extra};
  }
  return std::nullopt;
}

int64_t ChongzhiData::GetZsNumByGoldNum(double gold) {
  const auto table = FindConfig(OtherMoneyCfg);
  if (!table) return 0;
  const auto found = table->awardslist.find(static_cast<int64_t>(gold));
  return found == table->awardslist.end() ? 0 : found->second.count;
}

int ChongzhiData::FreeRechargeAllowance() {
  const auto free_pay = FindConfig(FreePayCfg);
  int allowance = free_pay ? free_pay->dayFreeTms : 0;
  if (const auto cards = FindConfig(PrivilegeCardCfg)) {
    // Cards are numbered from 1 and Pros from 0, hence the shift below. Extras add up over the
    // cards held: a base of 3 with cards of 1 and 2 gives 6.
    for (int card = 1; card <= std::ssize(cards->Pros); ++card) {
      const int extra = cards->Pros[static_cast<size_t>(card - 1)].freePayTms;
      if (extra > 0 && PrivilegeData::IsTeQuan(card)) allowance += extra;
    }
  }
  return allowance;
}

std::optional<double> ChongzhiData::ChannelPrice(std::span<const double> yb) { return tavo::ChannelPrice(yb); }

int ChongzhiData::FreeRechargeSeconds() {
  const auto free_pay = FindConfig(FreePayCfg);
  return free_pay ? free_pay->totalRounds * free_pay->interval : 0;
}

// Tells whether a gold gain makes the rebate info worth asking for again. A gain that matches no
// row answers true, as nothing is known about it. A matching tier answers true only while it has
// doubles left: with max_times 3, a show_double of 2 asks and 3 does not; a tier without a rebate
// does not ask. If several rows match, the last decides.
bool ChongzhiData::AsksDoubleInfoAfterGain(int64_t gained) {
  if (is_open_double_ != 1) return false;
  bool ask = true;
  for (const PriceRow& row : GetRechargeCfg()) {
    if (static_cast<int64_t>(std::floor(row.gold)) != gained) continue;
    const std::optional<TierRebate> rebate = GetMaxTimes(row.gold);
    ask = rebate && rebate->max_times > row.show_double;
  }
  return ask;
}

void ChongzhiData::SetRechargeCfgByBackstage(std::vector<PriceRow> rows) {
  backstage_recharge_cfg_list_ = std::move(rows);
}

void ChongzhiData::SetIsOpenDouble(const SCDoubleRebageMsg& message) {
  is_open_double_ = message.is_open_double == 1 ? 1 : 0;
  max_times_ = message.max_times;
}

void ChongzhiData::SetChongZhiDoubleInfo(const SCChongZhiInfo& message) {
  files_ = message.files;
  chongzhi_info_list_ = message.chongzhi_info_list;
}

void ChongzhiData::SetFreeRecharge(const SCFreeRecharge& message) {
  // Read before the next line replaces the data; the first message counts from 0.
  const double old_total = free_recharge_data_ ? static_cast<double>(free_recharge_data_->old_total_money) : 0;
  free_recharge_data_ = message.data;
  const auto total = static_cast<double>(free_recharge_data_->total_money);
  // Runs after the new data is stored, so that the condition check and the listeners of the event
  // below work with the new state.
  GameCondMgr::Instance().CheckCondType(GameCondType::FreeRecharge);
  DispatchEvent(FREE_RECHARGE_CHANGE, total - old_total);
}

// Gives nullopt when the body is not an object with "data"; a bad row is merely left out and
// logged, so the result may be an empty list. Numbers may come as digit strings, and a row without
// a type text gets the default money type.
std::optional<std::vector<PriceRow>> ChongzhiData::ParsePriceList(std::string_view body) {
  const std::optional<Value> reply = Value::ParseJson(body);
  if (!reply || !reply->IsObject() || !reply->Has("data")) return std::nullopt;
  const Value& list = (*reply)["data"]["recharge_list"];
  std::vector<PriceRow> rows;
  for (const Value& entry : list.Items()) {
    const std::optional<double> id = NumberOf(entry["id"]);
    const std::optional<double> money = NumberOf(entry["money"]);
    const std::optional<double> gold = NumberOf(entry["gold"]);
    // The id test is written so that NaN fails it, and a value beyond the int range is turned away
    // before the cast below.
    if (!id || !(std::abs(*id) <= kMaxGold) || !money || !gold || !Payable(*money, *gold)) {
      Log("price list: a row without a whole positive price and gold is left out: {}", entry.ToJson());
      continue;
    }
    rows.push_back({.id = static_cast<int>(*id),
                    .money = *money,
                    .gold = *gold,
                    .money_type = entry["type"].IsString() && !entry["type"].AsString().empty()
                                      ? entry["type"].AsString()
                                      : std::string(Language::Common::MoneyTypeStr[0])});
  }
  // The order matters beyond display, as GetRechargeRate works from the first row. Rows with equal
  // ids keep the order of the reply.
  std::ranges::stable_sort(rows, {}, &PriceRow::id);
  return rows;
}

bool ChongzhiData::PaysSecondPriceSet() { return PaysIosPrices(); }

}  // namespace tavo
