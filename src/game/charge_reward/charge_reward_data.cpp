/*
 * Decodes the server's packed reward states and answers what is reached, paid, taken or claimable
 * by joining them with the config tables. Each setter stores its message first and then notifies:
 * listeners, conditions and red dots read the state back through the getters, so a notification
 * sent earlier would show old values. Rows, grades and tiers count from 1 in the interface and are
 * shifted to 0 only to index a vector. Without a config table the getters give empty lists, 0,
 * false or none.
 */
#include "game/charge_reward/charge_reward_data.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/saturate.h"
#include "config/charge_reward_cfg.h"
#include "game/charge_reward/charge_reward_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {
namespace {

constexpr int kTierOneTakenBitBase = 7;  // tier i (from 2) is taken at bit i + 7
// Only these rows have a byte of reached days in `luxury_days_`; GetIndexSign takes later rows as
// having reached day 0.
constexpr int kLuxuryRows = 2;

// Only the first RechargeGift entry is used. Null without the table or when it has no entry, so
// callers test the result.
const RechargeGiftTable* FirstCharge() {
  const auto table = FindConfig(ActivityGiftConfig);
  return table && !table->RechargeGift.empty() ? &table->RechargeGift.front() : nullptr;
}

// The last group that names the day wins.
template <class Group, class Test>
const Group* LastMatch(const std::vector<Group>& groups, Test applies) {
  // The result points into `groups`, so it is good only as long as the table is; null when no
  // group applies.
  const Group* found = nullptr;
  for (const Group& group : groups) {
    if (applies(group)) found = &group;
  }
  return found;
}

}  // namespace

// With online times {60, 300, 600} and a total of 100, per_row is {0, 200, none} and next is 200.
// At exactly 300 the second row unlocks, giving {0, 0, 300} and next 300.
OnlineCountdown ThousandCardCountdown(std::span<const int64_t> online, int64_t total) {
  OnlineCountdown countdown{.per_row = std::vector<std::optional<int64_t>>(online.size())};
  for (size_t row = 0; row < online.size(); ++row) {
    if (online[row] <= total) {
      countdown.per_row[row] = 0;
      continue;
    }
    countdown.per_row[row] = countdown.next = online[row] - total;
    // One row counts down at a time; the rows after it keep nullopt, which differs from the 0 of
    // an unlocked row.
    break;
  }
  return countdown;
}

// The checks look the data up with Find() instead of capturing `this`, and answer for the case
// that there is none.
ChargeRewardData::ChargeRewardData() {
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::FirstChargeIsAllGet, [](const Value& param) {
    const ChargeRewardData* data = Find();
    return data && data->GetFirstChargeIsAllGet() == param.AsBool();
  }));
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::DailyWelfare, [](const Value&) {
    const ChargeRewardData* data = Find();
    return data && data->DailyWelfareUntaken();
  }));
  // Passes when the result differs from `param`, the reverse of FirstChargeIsAllGet above: with
  // true it holds until every day of every row is taken, and also while there is no data.
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::IsLuxuryGiftAllGet, [](const Value& param) {
    const ChargeRewardData* data = Find();
    return (data && data->LuxuryGiftAllGet()) != param.AsBool();
  }));
}

// --- The first charge

int ChargeRewardData::TierCount() {
  // Capped at kFirstChargeTiers because SetFirstChargeInfo indexes the fixed array `states_` up to
  // this count, however many grades the config lists.
  const RechargeGiftTable* cfg = FirstCharge();
  return cfg ? std::min<int>(kFirstChargeTiers, static_cast<int>(cfg->rewardGrade.size())) : 0;
}

void ChargeRewardData::SetFirstChargeInfo(const SCFirstChargeInfo& message) {
  // The low three bits hold the highest tier reached, the higher ones the taken flags. State 0x203
  // means tier 3 is reached; bit 9 is set, so tier 2 is taken, and bit 10 is clear, so tier 3 can
  // be claimed.
  const int reached = message.first_charge_state & 0b111;
  if (reached > 0) ever_reached_ = true;
  const RechargeGiftTable* cfg = FirstCharge();
  const auto days = cfg ? static_cast<int>(cfg->threeDayAwards.size()) : 0;
  // Tiers above `reached` are not written and keep the state they had.
  for (int tier = 1; tier <= TierCount() && tier <= reached; ++tier) {
    FirstChargeState& state = states_[static_cast<size_t>(tier - 1)];
    if (tier == 1) {
      // Tier 1 pays out day by day. With three days, linqu_day 3 is Taken; linqu_day 1 is
      // Claimable while linqu_state is 0, and None otherwise, since today's day is gone but later
      // ones remain.
      state = message.linqu_day >= days  ? FirstChargeState::Taken
              : message.linqu_state == 0 ? FirstChargeState::Claimable
                                         : FirstChargeState::None;
    } else {
      state = (message.first_charge_state >> (tier + kTierOneTakenBitBase) & 1) ? FirstChargeState::Taken
                                                                                : FirstChargeState::Claimable;
    }
  }
  linqu_day_ = message.linqu_day;
  linqu_state_ = message.linqu_state;
  // The first charge window redraws inside this event and reads the tier states, the day and the
  // day's state, so all of them must be stored by now.
  DispatchEvent(FirstDataChangeEvent);
  GameCondMgr::Instance().CheckCondType(GameCondType::FirstChargeIsAllGet);
  RecountRemind(RemindName::ChargeFirst);
}

FirstChargeState ChargeRewardData::GetTierState(int tier) const {
  // Out-of-range tiers read as None, so callers may pass any number.
  return tier >= 1 && tier <= kFirstChargeTiers ? states_[static_cast<size_t>(tier - 1)] : FirstChargeState::None;
}

// Examples: {Taken, Claimable, None, None} gives 2; {Taken, Taken, None, None} gives 3; four times
// None gives 0; four times Taken gives none, which is what GetFirstChargeIsAllGet tests for.
std::optional<int> ChargeRewardData::GetFirstChargeAutoJumpIndex() const {
  for (int tier = 1; tier <= kFirstChargeTiers; ++tier) {
    if (GetTierState(tier) == FirstChargeState::Claimable) return tier;
  }
  if (std::ranges::none_of(states_, [](FirstChargeState s) { return s == FirstChargeState::Taken; })) return 0;
  for (int tier = 1; tier <= kFirstChargeTiers; ++tier) {
    if (GetTierState(tier) == FirstChargeState::None) return tier;
  }
  return std::nullopt;
}

bool ChargeRewardData::IsShouChong() const {
  return ever_reached_ || std::ranges::any_of(states_, [](FirstChargeState s) { return s != FirstChargeState::None; });
}

std::vector<std::vector<ItemDataWrapper>> ChargeRewardData::GetFirstChargeRewardData(int tier) const {
  std::vector<std::vector<ItemDataWrapper>> pages;
  const RechargeGiftTable* cfg = FirstCharge();
  if (!cfg) return pages;
  if (tier == 1) {
    // `linqu_day_` is the number of days already taken and so the position of the first untaken
    // one: of three days with 1 taken, pages 0 and 1 hold days 2 and 3. The clamp keeps a negative
    // count from becoming a huge size_t.
    for (size_t day = static_cast<size_t>(std::max(linqu_day_, 0)); day < cfg->threeDayAwards.size(); ++day) {
      pages.push_back(ItemData::InitItemListByCfg(cfg->threeDayAwards[day]));
    }
  } else if (tier >= 2 && tier <= std::ssize(cfg->rewardGrade)) {
    // Tiers from 2 on give one page; a tier outside the config gives no page at all.
    pages.push_back(ItemData::InitItemListByCfg(cfg->rewardGrade[static_cast<size_t>(tier - 1)].award));
  }
  return pages;
}

int ChargeRewardData::FirstChargeRemind() const {
  if (GetFirstChargeIsAllGet()) return 0;
  // The red dot gets the number of claimable tiers, not just 0 or 1.
  return static_cast<int>(std::ranges::count(states_, FirstChargeState::Claimable));
}

// --- The daily charge

void ChargeRewardData::SetEveryDayInfo(const SCChargeEveryDayInfo& message) {
  receive_state_.Set(message.receive_state);
  today_charge_money_ = message.today_charge_money;
  // `cz_type_` is empty until this message arrives, and the row list stays empty with it.
  cz_type_ = message.cz_type;
  cz_index_ = message.cz_index;
  DispatchEvent(EverydayDataChangeEvent);
  RecountRemind(RemindName::ChargeEveryDay);
}

void ChargeRewardData::SetTreasure(const SCChargeEveryDayTreasure& message) {
  // Other types leave the stored treasure alone, but the red dot is counted again for them too.
  if (message.data_type == 1) {
    treasure_total_grade_ = message.treasure_total_grade;
    charge_day_list_ = message.charge_day_list;
    DispatchEvent(EverydayDataChangeEvent);
  }
  RecountRemind(RemindName::ChargeEveryDay);
}

std::vector<DailyChargeEntry> ChargeRewardData::GetEveryDayChargeGiftIdentificationData() const {
  std::vector<DailyChargeEntry> entries;
  const auto table = FindConfig(ActivityGiftConfig);
  if (!table || !cz_type_) return entries;
  const TotalRechargeGifTable& gifts = table->TotalRechargeGif;
  const std::vector<DailyChargeRow>* rows = nullptr;
  // Type 1 picks the group by days since the server merge, type 2 by days since its opening, and
  // type 3 takes group `cz_index_`, counted from 1, directly. Another type or an index out of
  // range leaves `rows` null and the list empty.
  if (*cz_type_ == 1 || *cz_type_ == 2) {
    const int day = *cz_type_ == 1 ? OtherData::Instance().GetCombindDays() : OtherData::GetOpenServerDays();
    const auto* group = LastMatch(*cz_type_ == 1 ? gifts.merge_svr_gif : gifts.open_svr_gif,
                                  [day](const auto& g) { return g.days.contains(day); });
    if (group) rows = &group->reward_cond;
  } else if (*cz_type_ == 3 && cz_index_ >= 1 && cz_index_ <= std::ssize(gifts.daily_gif)) {
    rows = &gifts.daily_gif[static_cast<size_t>(cz_index_ - 1)];
  }
  if (!rows) return entries;
  const double rate = ChongzhiData::GetRechargeRate();
  // Gold is turned into whole yuan, rounded down. At a rate of 10, a charge of 55 gold towards a
  // row of 100 reads 5/10 in red; the std::min below stops a charge of 250 at 10/10 in green.
  const auto yuan = [rate](int64_t gold) { return SatCast<int64_t>(std::floor(static_cast<double>(gold) / rate)); };
  for (int k = 1; k <= std::ssize(*rows); ++k) {
    const DailyChargeRow& row = (*rows)[static_cast<size_t>(k - 1)];
    DailyChargeEntry entry{.index = k, .cfg_value = row.money, .cur_value = today_charge_money_};
    // Row k is taken at bit k, so bit 0 belongs to no row. From row 32 on `sign` is false, which
    // also keeps `can_get_tag` false.
    entry.tag = receive_state_.Bit(k);
    entry.sign = !entry.tag && k < 32;
    entry.can_get_tag = row.money <= today_charge_money_ && entry.sign;
    entry.award_list = row.awards;
    entry.text = Format(Language::ChargeReward::DailyChargeText, COLORSTR::GREEN, yuan(row.money),
                        row.money <= today_charge_money_ ? COLORSTR::GREEN : COLORSTR::RED,
                        std::min(yuan(today_charge_money_), yuan(row.money)), yuan(row.money));
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Stops at the first row not yet taken, whether or not today's charge reaches it. None means that
// all rows are taken or that there are none.
std::optional<int> ChargeRewardData::GetEveryDayChargeAutoJumpIndex() const {
  for (const DailyChargeEntry& entry : GetEveryDayChargeGiftIdentificationData()) {
    if (!entry.tag) return entry.index;
  }
  return std::nullopt;
}

// The first non-zero value speaks for the whole list: {0, 0, 5, 2} gives 5, which IsRightRewardGet
// turns down because it is above 3. An empty or all-zero list gives 0.
int ChargeRewardData::GetEveryDayTreasureState() const {
  const auto found = std::ranges::find_if(charge_day_list_, [](int v) { return v != 0; });
  return found == charge_day_list_.end() ? 0 : *found;
}

bool ChargeRewardData::GetEveryDayChargeIsAllGet() const {
  const auto entries = GetEveryDayChargeGiftIdentificationData();
  // With no rows none_of is true, so the treasure state alone decides; before the first messages
  // the answer is therefore true and the red dot is off.
  return std::ranges::none_of(entries, [](const DailyChargeEntry& e) { return e.sign; }) && IsRightRewardGet();
}

int ChargeRewardData::EveryDayChargeRemind() const {
  if (GetEveryDayChargeIsAllGet()) return 0;
  const auto entries = GetEveryDayChargeGiftIdentificationData();
  // Counts claimable rows only; the treasure adds nothing to the number.
  return static_cast<int>(std::ranges::count_if(entries, [](const DailyChargeEntry& e) { return e.can_get_tag; }));
}

// --- The day welfare

void ChargeRewardData::SetDayWelfare(const SCDayWelfareInfo& message) {
  // Bit 0 of `rew_sign_` is the free reward, and bit k, from 1, is gift grade k. `buy_sign_` marks
  // bought grades at the same bits.
  rew_sign_.Set(message.rew_sign);
  buy_sign_.Set(message.buy_sign);
  gift_type_ = message.gift_type;
  gift_index_ = message.gift_index;
  DispatchEvent(DaySignEvent);
  RecountRemind(RemindName::EveryDayWelfare);
}

std::optional<RareGiftTable::Group> ChargeRewardData::DayWelfareGroup() const {
  const auto table = FindConfig(RareGiftConfig);
  if (IS_ON_CROSSSERVER || !table) return std::nullopt;
  const auto& gifts = table->rmbGift;
  const RareGiftTable::Group* group = nullptr;
  if (gift_type_ == 1 || gift_type_ == 2) {
    const int day = gift_type_ == 1 ? OtherData::Instance().GetCombindDays() : OtherData::GetOpenServerDays();
    // Only the first entry of opendays is compared with the day, unlike the daily charge, which
    // searches its days. The test for empty comes first because front() needs an element.
    group = LastMatch(gift_type_ == 1 ? gifts.combinSvrGift : gifts.openSvrGift,
                      [day](const auto& g) { return !g.opendays.empty() && g.opendays.front() == day; });
  } else if (gift_type_ == 3 && gift_index_ >= 1 && gift_index_ <= std::ssize(gifts.commonGift)) {
    group = &gifts.commonGift[static_cast<size_t>(gift_index_ - 1)];
  }
  if (!group) return std::nullopt;
  // Copied out, so the caller holds no pointer into the config table.
  return *group;
}

std::vector<DayWelfareRow> ChargeRewardData::DayWelfareData() const {
  std::vector<DayWelfareRow> rows;
  const auto group = DayWelfareGroup();
  if (!group) return rows;
  for (int k = 1; k <= std::ssize(group->grade); ++k) {
    const auto& grade = group->grade[static_cast<size_t>(k - 1)];
    rows.push_back({.index = k,
                    .rmb = grade.rmb,
                    .awards = grade.awards,
                    .rew_state = rew_sign_.Bit(k),
                    .buy_state = buy_sign_.Bit(k),
                    .ybCount = grade.ybCount,
                    .moneyType = grade.moneyType});
  }
  return rows;
}

void ChargeRewardData::SetEveryDayWelfare(int value) {
  // An unchanged value skips the recount of the red dot.
  if (value == every_day_welfare_) return;
  every_day_welfare_ = value;
  RecountRemind(RemindName::EveryDayWelfare);
}

int ChargeRewardData::EveryDayWelfareRemind() const {
  const auto rows = DayWelfareData();
  const bool bought_untaken =
      std::ranges::any_of(rows, [](const DayWelfareRow& r) { return r.buy_state && !r.rew_state; });
  // The || binds before the ?:, so an untaken free reward and a bought but untaken grade together
  // count 1. `every_day_welfare_` is added on top and starts at 1, so both sources together give
  // 2.
  return (!FreeRewState() || bought_untaken ? 1 : 0) + every_day_welfare_;
}

// --- The first-pay luxury gift

void ChargeRewardData::SetLuxuryGift(const SCFirstPayLuxuryGift& message) {
  charge_sign_.Set(message.charge_sign);
  luxury_days_ = message.rew_sign;
  DispatchEvent(FirstDayGift);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsLuxuryGiftAllGet);
  RecountRemind(RemindName::FirstDayLuxury);
}

// Each row owns 8 bits: the lowest says paid, and the bit `day` above it says that day is taken.
// Row 2 starts at bit 8, so its day 3 is bit 11. The limits of 8 rows and day 7 keep the bit
// inside the 64-bit word and inside its own row. Day 0 reads the paid bit as taken and so can
// never be taken.
LuxuryDaySign ChargeRewardData::GetIndexSign(int row, int day) const {
  if (!charge_sign_.Known() || row < 1 || row > 8 || day < 0 || day > 7) return {};
  const int base = 8 * (row - 1);
  // One byte per row holds the last day reached: 0x0203 means day 3 for row 1 and day 2 for row 2.
  const int reached = row <= kLuxuryRows ? static_cast<int>(luxury_days_ >> (8 * (row - 1)) & 0xff) : 0;
  return {.reached = day <= reached, .paid = charge_sign_.Bit(base), .taken = charge_sign_.Bit(base + day)};
}

int ChargeRewardData::GetRewIndex(int day) const {
  const auto table = FindConfig(FirstPayLuxuryGiftCfg);
  const int rows = table ? static_cast<int>(table->awardcfg.size()) : 0;
  for (int row = 1; row <= rows; ++row) {
    if (GetIndexSign(row, day).CanTake()) return row;
  }
  return 1;
}

bool ChargeRewardData::LuxuryGiftAllGet() const {
  const auto table = FindConfig(FirstPayLuxuryGiftCfg);
  // An unknown state is not a finished one: before the first message this is false.
  if (!charge_sign_.Known() || !table || table->awardcfg.empty()) return false;
  // The first row's number of days is applied to every row, here and in FirstDayLuxuryRemind.
  for (int day = 1; day <= std::ssize(table->awardcfg.front().awards); ++day) {
    for (int row = 1; row <= std::ssize(table->awardcfg); ++row) {
      if (!GetIndexSign(row, day).taken) return false;
    }
  }
  return true;
}

int ChargeRewardData::FirstDayLuxuryRemind() const {
  const auto table = FindConfig(FirstPayLuxuryGiftCfg);
  if (!table || table->awardcfg.empty()) return 0;
  for (int day = 1; day <= std::ssize(table->awardcfg.front().awards); ++day) {
    for (int row = 1; row <= std::ssize(table->awardcfg); ++row) {
      // One claimable day is enough: the result is 0 or 1, never a count. Before the first state
      // GetIndexSign returns all false, so the dot is off.
      if (GetIndexSign(row, day).CanTake()) return 1;
    }
  }
  return 0;
}

// --- The daily welfare

void ChargeRewardData::SetDailyWelfare(const SCDailyWelfareInfo& message) {
  daily_welfare_sign_.Set(message.sign);
  // The condition is checked again before the event goes out, and both read the sign stored above.
  GameCondMgr::Instance().CheckCondType(GameCondType::DailyWelfare);
  DispatchEvent(DAILY_WELFARE);
  RecountRemind(RemindName::DailyWelfare);
}

std::optional<bool> ChargeRewardData::GetDailyWelfare(int grade) const {
  // No state yet is kept apart from not taken, so a window can tell that it must not offer a
  // claim.
  if (!daily_welfare_sign_.Known()) return std::nullopt;
  return daily_welfare_sign_.Has(grade);
}

std::optional<std::vector<bool>> ChargeRewardData::GetDailyWelfare() const {
  if (!daily_welfare_sign_.Known()) return std::nullopt;
  std::vector<bool> flags;
  for (int grade = 1; grade <= daily_welfare_sign_.Size(); ++grade) flags.push_back(daily_welfare_sign_.Has(grade));
  return flags;
}

// Asks only whether a configured grade is left, without looking at level or charge;
// DailyWelfareRemind adds those two limits.
bool ChargeRewardData::DailyWelfareUntaken() const {
  const auto table = FindConfig(EveryDayWelfareCfg);
  if (!table || !daily_welfare_sign_.Known()) return false;
  for (int k = 1; k <= std::ssize(table->grades); ++k) {
    if (!daily_welfare_sign_.Has(k)) return true;
  }
  return false;
}

int ChargeRewardData::DailyWelfareRemind() const {
  const auto table = FindConfig(EveryDayWelfareCfg);
  if (!table || !daily_welfare_sign_.Known()) return 0;
  const auto level = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  const int64_t charged = OtherData::Instance().GetChargeGoldSum();
  for (int k = 1; k <= std::ssize(table->grades); ++k) {
    const auto& grade = table->grades[static_cast<size_t>(k - 1)];
    if (daily_welfare_sign_.Has(k)) continue;
    // A missing limit counts as 0 and always passes. With 500 charged and the level high enough,
    // grades at 0 (taken), 300 (untaken) and 1000 give 1 because of the second.
    if (grade.level.value_or(0) <= level && grade.paycount.value_or(0) <= charged) return 1;
  }
  return 0;
}

}  // namespace tavo
