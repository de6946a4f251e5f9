/*
 * Keeps the last server state of the investment offers and turns it into page rows, red dot
 * numbers and answers to game conditions. A setter stores its message, then has the conditions and
 * red dots checked again and tells the pages by an event. The getters join that state with the
 * config tables and with live values such as VIP level, battle power and charged gold, so rows are
 * mostly built anew when asked for; the daily rebate keeps its rows between messages. Taken
 * rewards are bits in words, and the bit of the first reward differs between offers.
 */
#include "game/investment/investment_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "base/text.h"
#include "config/charge_reward_cfg.h"
#include "config/client_global_cfg.h"
#include "config/investment_cfg.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/investment/investment_strings.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/vip/vip_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

// Without role data an attribute reads as 0, so a level or battle power goal above 0 counts as not
// reached.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Find() ? RoleData::Instance().GetAttr(key) : 0; }

const OtherData* Other() { return OtherData::Find(); }

// The plan's group that a taken reward's kind names: 2 login, 3 VIP, 4 battle power, 5 boss kills.
int GroupOfKind(int op_type) {
  // Kinds and groups are not interchangeable: battle power comes before boss kills among the
  // kinds, but after them in the plan's words. A result of 0 means that the kind names no reward,
  // as with kind 1, which asks for the plan.
  switch (op_type) {
    case 2: return kLoginGroup;
    case 3: return kVipGroup;
    case 4: return kPowerGroup;
    case 5: return kBossGroup;
    default: return 0;
  }
}

// The reward rows of a group with the kind that takes them, the value it needs and the value reached.
struct GroupSpec {
  int type = 0;
  // These point into the config table and are not copies, so a spec is meant to be used at once
  // and not kept.
  std::vector<const InvestmentTable::Row*> rows;
  // Multiplies the table's need. It stays 1 except for battle power, where a need of 50 at a rate
  // of 1000 would become a goal of 50000.
  int64_t scale = 1;
};

// Without the table the kind is still set and the rows stay empty. An unknown group gives kind 0
// and no rows.
GroupSpec Spec(int group) {
  GroupSpec spec;
  const auto table = FindConfig(InvestmentCfg);
  const auto add = [&spec](const auto& list) {
    for (const auto& row : list) spec.rows.push_back(&row);
  };
  switch (group) {
    case kLoginGroup:
      spec.type = 2;
      if (table) add(table->awards);
      break;
    case kVipGroup:
      spec.type = 3;
      if (table) add(table->vipAwards);
      break;
    case kBossGroup:
      spec.type = 5;
      if (table) add(table->bossAwards);
      break;
    case kPowerGroup:
      spec.type = 4;
      spec.scale = Config(CLIENT_GAME_GLOBAL_CFG).power_rate;
      if (table) add(table->powerAwards);
      break;
    default: break;
  }
  return spec;
}

}  // namespace

InvestmentData::InvestmentData() {
  // The checks capture nothing and look the data up through Find at each call, so they answer
  // false while it does not exist. The returned handles are kept in conditions_.
  GameCondMgr& conds = GameCondMgr::Instance();
  conditions_.push_back(conds.ResgisterCheckFunc(GameCondType::InvestmentReward,
                                                 [](const Value&) { return Find() && !Find()->is_close_; }));
  conditions_.push_back(conds.ResgisterCheckFunc(GameCondType::IsOwnGiftAllGet,
                                                 [](const Value&) { return Find() && Find()->OwnIsAllReward(); }));
  conditions_.push_back(conds.ResgisterCheckFunc(
      GameCondType::RebateEveryDayIsOpen, [](const Value&) { return Find() && Find()->rebate_every_day_is_open_; }));
  conditions_.push_back(conds.ResgisterCheckFunc(GameCondType::LuxuryGiftsPayDayIsOpen, [](const Value&) {
    return Find() && Find()->GetLuxuryGiftsPayDayIsOpen();
  }));
  // The parameter lists tiers; the condition holds while any of them is not bought.
  conditions_.push_back(conds.ResgisterCheckFunc(GameCondType::InfinteSign, [](const Value& param) {
    // The first tier not bought settles the answer. An empty list of tiers gives false.
    if (!Find()) return false;
    for (const Value& tier : param.Items()) {
      if (!Find()->IsInfiniteBought(static_cast<int>(tier.AsDouble()))) return true;
    }
    return false;
  }));
  conditions_.push_back(conds.ResgisterCheckFunc(GameCondType::BossInvestment,
                                                 [](const Value&) { return Find() && Find()->CheckBossInvestment(); }));
  // The gift rows read the charged gold when they are built, so nothing is stored here; the dot,
  // the page and the condition just have to ask again.
  Bind(OtherEventType::CHARGE_GOLD_CHANGE, [this](int64_t) {
    RecountRemind(RemindName::OwnGifts);
    DispatchEvent(OWNGIFT);
    GameCondMgr::Instance().CheckCondType(GameCondType::IsOwnGiftAllGet);
  });
  Bind(OtherEventType::TODAY_CONSUME_GOLD_CHANGE, [](int64_t) { RecountRemind(RemindName::Xiaofei); });
  // A role that reaches the rebate's level may take the days it has paid for: their rows, red dot and HUD invitation
  // are counted again from the last message, as the next login would count them.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL), [this](const AttrChange& change) {
    // Acts only when the level crosses the limit, in either direction. With a limit of 60, going
    // from 59 to 60 recounts and going from 60 to 61 does not. Before the first rebate message
    // there is nothing to recount.
    const auto table = FindConfig(EveryDayBackCfg);
    if (!rebate_info_ || !table) return;
    if ((change.old_value < table->needLevel) != (change.value < table->needLevel))
      SetRebateEveryDayInfo(*rebate_info_);
  });
  // The consumption rows count diamonds, so their dot and page follow the diamonds too.
  Bind(OtherEventType::TODAY_CONSUME_DIAMOND_CHANGE, [this](int64_t) {
    RecountRemind(RemindName::Xiaofei);
    DispatchEvent(XIAOFEI_REWARD);
  });
}

InvestmentData::~InvestmentData() = default;

// --- The plan

void InvestmentData::SetDaliyList(const SCInvestmentResult& message) {
  plan_known_ = true;
  login_day_count_ = message.login_day_count;
  boss_count_ = message.boss_count;
  // Bit 0 of the login word is the activation, so a group's reward i stands at bit i.
  const uint32_t words[4] = {message.login_sign, message.vip_sign, message.boss_sign, message.power_sign};
  // A 32-bit word with its first reward at bit 1 has room for 31 rewards. A VIP word of 6, binary
  // 110, means that rewards 1 and 2 are taken and reward 3 is not.
  for (int g = 0; g < 4; ++g) {
    investment_sign_[g] = ClaimFlags(32, ClaimFlags::First::Bit1);
    investment_sign_[g].Set(words[g]);
  }
  // Must follow the loop, as it reads all four words, and must precede the condition check and
  // WatchPlan, which both depend on is_close_.
  RecountFinished();
  is_active_ = message.login_sign & 1;
  GameCondMgr::Instance().CheckCondType(GameCondType::InvestmentReward);
  DispatchEvent(RewardChange);
  WatchPlan();
}

// Chooses the events to listen to from the plan's state. Before activation a charge may mean that
// the plan was bought, so the server is asked again; its answer returns through SetDaliyList to
// this method, which then changes over to the events that can raise the red dot.
void InvestmentData::WatchPlan() {
  if (!is_active_) {
    // The plan can arrive repeatedly while inactive, and this test keeps it to one binding, hence
    // one request per charge.
    if (!charge_watch_) {
      charge_watch_ = GlobalEventSystem().Bind(OtherEventType::TODAY_CHARGE_GOLD_CHANGE,
                                               [](int64_t) { Send(CSInvestmentReq{.op_type = 1}); });
    }
    return;
  }
  // Assigning an empty handle drops the charge watch, which an active plan no longer needs.
  charge_watch_ = {};
  // Later plan messages come through here as well, and the flag keeps them from binding the same
  // events again. A finished plan has no dot left to recount.
  if (plan_watched_ || is_close_) return;
  plan_watched_ = true;
  Bind(OtherEventType::PASS_DAY, [] { RecountRemind(RemindName::Investment); });
  // A group whose rewards are all taken cannot raise the dot again, so its source is not watched.
  if (!investment_receive_sign_[kVipGroup - 1] && VipData::Find()) {
    AddEvent(VipData::Instance(), VipData::VIP_INFO_EVENT, [] { RecountRemind(RemindName::Investment); });
  }
  if (!investment_receive_sign_[kPowerGroup - 1] && RoleData::Find()) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_BATTLE_POWER),
             [] { RecountRemind(RemindName::Investment); });
  }
}

void InvestmentData::SetDaliyData(int op_type, int award_index) {
  const int group = GroupOfKind(op_type);
  if (group == 0) return;
  ClaimFlags& flags = investment_sign_[group - 1];
  // Without the full word from SetDaliyList, a single bit would say nothing about the group's
  // other rewards, so the report is dropped.
  if (!flags.Known()) return;
  // The range keeps the shift inside the word and away from bit 0. With word 2, where reward 1 is
  // taken, a report of reward 3 gives 2 | 8 = 10.
  if (award_index >= 1 && award_index <= 31) flags.Set(flags.Word() | (uint64_t{1} << award_index));
  RecountFinished();
  // Taking one reward changes the condition only if it was the last, so it is checked only when
  // the plan is finished.
  if (is_close_) GameCondMgr::Instance().CheckCondType(GameCondType::InvestmentReward);
  DispatchEvent(RewardChange);
}

// A group is finished when none of its rows is still to be taken, reached or not, and the plan
// closes when all four groups are. A group without rows counts as finished.
void InvestmentData::RecountFinished() {
  is_close_ = true;
  for (int g = 1; g <= 4; ++g) {
    const auto rows = GetInvestmentData(g);
    investment_receive_sign_[g - 1] = std::ranges::none_of(rows, &InvestRow::sign);
    is_close_ = is_close_ && investment_receive_sign_[g - 1];
  }
}

// Gives the configured part of the rows: index from 1, kind, award and scaled goal. Progress and
// sign are filled in by GetInvestmentData.
std::vector<InvestRow> InvestmentData::GetInvestmentCfg(int group) {
  std::vector<InvestRow> rows;
  const GroupSpec spec = Spec(group);
  for (int i = 1; i <= std::ssize(spec.rows); ++i) {
    const auto& row = *spec.rows[static_cast<size_t>(i - 1)];
    rows.push_back({.index = i, .type = spec.type, .award = row.award, .cfg_value = row.need * spec.scale});
  }
  return rows;
}

std::vector<InvestRow> InvestmentData::GetInvestmentData(int group) const {
  std::vector<InvestRow> rows = GetInvestmentCfg(group);
  // Guards the array access below, as the groups run from 1 to 4.
  if (group < 1 || group > 4) return rows;
  // One value serves all rows of a group. Login days and boss kills date from the last plan
  // message, while VIP level and battle power are read now.
  int64_t current = 0;
  switch (group) {
    case kLoginGroup: current = login_day_count_; break;
    case kVipGroup: current = VipData::Find() ? VipData::Instance().GetVipLevel() : 0; break;
    case kBossGroup: current = boss_count_; break;
    case kPowerGroup: current = RoleAttr(OBJ_ATTR::ACTOR_BATTLE_POWER); break;
    default: break;
  }
  // Reward i is bit i of the group's word; one beyond the word, or before the first message, counts as taken.
  const ClaimFlags& flags = investment_sign_[group - 1];
  for (InvestRow& row : rows) {
    row.cur_value = current;
    row.sign = flags.Known() && row.index <= flags.Size() && !flags.Has(row.index);
  }
  return rows;
}

bool InvestmentData::GetReceiveSign(int group) const {
  // A group outside 1 to 4 answers as finished, so no caller would look for rewards in it.
  return group >= 1 && group <= 4 ? investment_receive_sign_[group - 1] : true;
}

int InvestmentData::GetInvestmentRemind() const {
  // Rows can be reached and untaken before the plan is bought, so activation is tested first.
  if (!is_active_ || is_close_) return 0;
  for (int g = 1; g <= 4; ++g) {
    for (const InvestRow& row : GetInvestmentData(g)) {
      if (row.sign && row.Reached()) return 1;
    }
  }
  return 0;
}

// --- The daily rebate

void InvestmentData::SetRebateEveryDayInfo(const SCRebateEveryDayInfo& message) {
  // Kept whole because a level change replays it through this same method.
  rebate_info_ = message;
  // Built up from false at each message: any day not yet taken sets it again, even one that is out
  // of reach. Without a table the offer stays closed.
  rebate_every_day_is_open_ = false;
  const auto table = FindConfig(EveryDayBackCfg);
  if (!table) return;
  fanli_pay_day_ = message.pay_money_day;
  const bool low = RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < table->needLevel;
  for (const auto& [day, awards] : table->AwardList) {
    // Day d is bit d − 1 of the first word up to 32, then bit d − 33 of the second; beyond 64 it counts as taken.
    bool taken = true;
    if (day >= 1 && day <= 32) taken = message.charge_state1 >> (day - 1) & 1;
    if (day >= 33 && day <= 64) taken = message.charge_state2 >> (day - 33) & 1;
    RebateRow row{.index = day,
                  .need_charge_day = day,
                  .charge_day = message.pay_money_day,
                  .award_list = ItemData::InitItemListByCfg(awards)};
    // State 0 can be taken, 1 is out of reach and 2 is taken. With 3 paid days and a sufficient
    // level, day 4 is 1, and day 3 is 0 or 2 by its bit. A level below the limit gives 1 for all
    // days, whatever their bits say.
    row.btn_state = low || message.pay_money_day < day ? 1 : taken ? 2 : 0;
    if (row.btn_state != 2) rebate_every_day_is_open_ = true;
    rebate_rows_[day] = std::move(row);
  }
  // Has to come after the loop, which settles the states. The HUD invitation appears when the next
  // day is still out of reach and the page can be opened; in the other cases the count of 0
  // withdraws it.
  const int next = GetFanliNextDay();
  const auto found = rebate_rows_.find(next);
  if (found != rebate_rows_.end() && found->second.btn_state == 1 && ViewDef("Investment#Everyrebate").CanOpen()) {
    HudTips::Invite(MAINUI_TIP_TYPE::DAYFANLI, 1, [] { ViewDef("Investment#Everyrebate").Open(); });
  } else {
    HudTips::Invite(MAINUI_TIP_TYPE::DAYFANLI, 0);
  }
  RecountRemind(RemindName::EveryDayRebate);
  GameCondMgr::Instance().CheckCondType(GameCondType::RebateEveryDayIsOpen);
  DispatchEvent(Everyrebate);
}

int InvestmentData::GetFanliNextDay() const {
  const int64_t today = Other() ? Other()->GetDayChargeGoldNum() : 0;
  // After a charge today, today is already among the paid days; otherwise the next payment adds
  // one. With 3 paid days the answer is 3 after a charge today and 4 before it.
  return today > 0 ? fanli_pay_day_ : fanli_pay_day_ + 1;
}

std::vector<RebateRow> InvestmentData::GetRebateEveryDayDataList() const {
  std::vector<RebateRow> rows;
  // Days are read from 1 up to the first one missing, so a day behind a gap in the table would not
  // be listed.
  for (int day = 1;; ++day) {
    const auto found = rebate_rows_.find(day);
    if (found == rebate_rows_.end()) break;
    rows.push_back(found->second);
  }
  // The state numbers double as the sort order: days to take, then days out of reach, then taken
  // days, by day within a state.
  std::ranges::stable_sort(rows, [](const RebateRow& a, const RebateRow& b) {
    return std::tie(a.btn_state, a.index) < std::tie(b.btn_state, b.index);
  });
  return rows;
}

int InvestmentData::GetRebateRemind() const {
  // Reads the stored states, so the dot is as current as the last rebate message or its replay on
  // a level change.
  return std::ranges::any_of(rebate_rows_, [](const auto& entry) { return entry.second.btn_state == 0; }) ? 1 : 0;
}

// --- The luxury gifts

void InvestmentData::SetLuxuryGiftsSign(const SCLuxuryGiftsSign& message) {
  luxury_gifts_sign_.Set(message.sign);
  luxury_gifts_pay_day_ = message.pay_money_day;
  GameCondMgr::Instance().CheckCondType(GameCondType::LuxuryGiftsPayDayIsOpen);
  RecountRemind(RemindName::LuxuryGifts);
  DispatchEvent(Everyrebate);
}

bool InvestmentData::GetLuxuryGiftsPayDayIsOpen() const {
  const auto table = FindConfig(EveryDayPayGiftCfg);
  // With 7 gifts in the table, index 6 is still open and 7 is not. Without a table the limit is 0
  // and the offer is closed.
  return GetLuxuryGiftsCurIndex() < (table ? std::ssize(table->AwardList) : 0);
}

int InvestmentData::GetLuxuryGiftsRemindIndex() {
  if (!Find()) return 0;
  const int taken = Find()->GetLuxuryGiftsCurIndex();
  // A gift is waiting when fewer were taken than days were paid: 2 taken on 3 paid days gives 1,
  // and 3 taken on 3 gives 0.
  return Find()->GetLuxuryGiftsPayDayIsOpen() && taken < Find()->luxury_gifts_pay_day_ ? 1 : 0;
}

// --- The gratitude gifts

void InvestmentData::SetOwnGiftsSign(uint32_t rew_sign) {
  own_sign_.Set(rew_sign);
  DispatchEvent(OWNGIFT);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsOwnGiftAllGet);
  RemindManager::Instance().DoRemind(RemindName::OwnGifts);
}

int InvestmentData::GetGiftState(int64_t money, int gift_state) {
  // Missing gold is tested first, so 2 stands for any gift not yet paid for. A paid gift is 1
  // while it can be taken and 3 afterwards.
  if (money > 0) return 2;
  return gift_state == 0 ? 1 : 3;
}

std::vector<OwnGiftRow> InvestmentData::GetOwnGiftRewardData() const {
  std::vector<OwnGiftRow> rows;
  const auto table = FindConfig(GratitudeGiftCfg);
  if (!table) return rows;
  const int64_t charge = Other() ? Other()->GetChargeGoldSum() : 0;
  // Gold per money unit; a rate of 0 shows the amounts in gold rather than dividing by it.
  const double rate = ChongzhiData::GetRechargeRate();
  // Parts of a money unit are dropped: at a rate of 10, 95 gold shows as 9.
  const auto money_of = [rate](int64_t gold) { return rate > 0 ? Truncate(static_cast<double>(gold) / rate) : gold; };
  for (int i = 1; i <= std::ssize(*table); ++i) {
    const GratitudeGiftRow& cfg = (*table)[static_cast<size_t>(i - 1)];
    const int64_t need = cfg.paycount;
    const int64_t need_money = money_of(need);
    // Capped at the goal, so 250 gold towards 100 at a rate of 10 reads as 10 of 10. The colour
    // below compares the gold itself, which the truncation does not touch.
    const int64_t have_money = std::min(money_of(charge), need_money);
    OwnGiftRow row;
    row.index = i;
    row.text = Format(IV::Text_9, COLORSTR::GREEN, need_money, need <= charge ? COLORSTR::GREEN : COLORSTR::RED,
                      have_money, need_money);
    row.gift_state = GetOwnGiftsSign(i);
    row.sign = row.gift_state == 0;
    row.charge_money = charge;
    // The gold still missing, which is zero or less once the goal is reached. The subtraction
    // saturates instead of overflowing.
    row.money = SatSub(need, charge);
    row.cfg_value = need;
    row.cur_value = charge;
    row.award_list.assign(cfg.awards.begin(), cfg.awards.end());
    row.lq_state = GetGiftState(row.money, row.gift_state);
    rows.push_back(std::move(row));
  }
  // Gifts that can be taken come first, then unpaid ones, then taken ones, in table order within a
  // state.
  std::ranges::stable_sort(rows, [](const OwnGiftRow& a, const OwnGiftRow& b) {
    return std::tie(a.lq_state, a.index) < std::tie(b.lq_state, b.index);
  });
  return rows;
}

std::vector<std::vector<OwnGiftItem>> InvestmentData::GetOwnGiftRewardReward() {
  std::vector<std::vector<OwnGiftItem>> gifts;
  const auto table = FindConfig(GratitudeGiftCfg);
  if (!table) return gifts;
  const int sex = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_SEX));
  for (const GratitudeGiftRow& row : *table) {
    // Added before the awards are filtered, so a gift with nothing for this role keeps an empty
    // list and the positions still match the table.
    auto& items = gifts.emplace_back();
    for (const GratitudeAward& award : row.awards) {
      // A sex of -1 suits any role; other values must equal the role's own.
      if (award.sex != -1 && award.sex != sex) continue;
      if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back({std::move(*item), award.show_eff});
    }
  }
  return gifts;
}

int InvestmentData::OwnIsReward() const {
  const auto rows = GetOwnGiftRewardData();
  return std::ranges::any_of(rows, [](const OwnGiftRow& r) { return r.lq_state == 1; }) ? 1 : 0;
}

bool InvestmentData::OwnIsAllReward() const {
  // The result is true while a gift is untaken or no gold has been charged. It is false when all
  // gifts are taken after a charge, and also when there is no table.
  bool result = false;
  for (const OwnGiftRow& row : GetOwnGiftRewardData()) {
    if (row.charge_money <= 0) result = true;
    if (row.gift_state == 0) return true;
  }
  return result;
}

// --- The consumption rewards

void InvestmentData::SetConsume(const SCConsumeRewardResult& message) {
  con_type_ = message.con_type;
  con_sign_.Set(message.con_sign);
  // Selects the day's reward list in GetXiaofeiList when the deciding group names no opening or
  // merge days, so it is stored before the page and the dot are told.
  con_day_sum_ = message.con_day_sum;
  DispatchEvent(XIAOFEI_REWARD);
  RecountRemind(RemindName::Xiaofei);
}

// Repeats the lists in a cycle and answers from 1. With 7 lists, day 7 gives 7, day 8 gives 1 and
// day 14 gives 7 again. A day of 0 or less uses the first list, and 0 is returned when there are
// no lists.
int InvestmentData::PickDayList(int value, int lists) {
  if (lists <= 0) return 0;
  if (value <= 0) return 1;
  const int k = value % lists;
  return k == 0 ? lists : k;
}

std::vector<TierRow> InvestmentData::GetXiaofeiList() const {
  std::vector<TierRow> rows;
  const auto table = FindConfig(ActivityGiftConfig);
  if (!table) return rows;
  const int open_day = OtherData::GetOpenServerDays();
  const int merge_day = Other() ? Other()->GetCombindDays() : 0;
  const std::vector<ActivityGiftTable::CostDiamGroup::Tier>* chosen = nullptr;
  const auto choose = [&chosen](const ActivityGiftTable::CostDiamGroup& group, int value) {
    const int k = PickDayList(value, static_cast<int>(group.awardlist.size()));
    // A group without lists clears the choice, even one made by an earlier group.
    chosen = k >= 1 ? &group.awardlist[static_cast<size_t>(k - 1)] : nullptr;
  };
  // The table's order decides. Among groups that name days, a later match replaces an earlier one.
  // A group that names neither kind of day is always chosen, and it ends the search, so groups
  // behind it are not considered.
  for (const auto& group : table->CostDiamReward) {
    const bool by_open = !group.opendays.empty();
    const bool by_merge = !group.combinedays.empty();
    if (by_open && std::ranges::find(group.opendays, open_day) != group.opendays.end()) choose(group, open_day);
    if (by_merge && std::ranges::find(group.combinedays, merge_day) != group.combinedays.end())
      choose(group, merge_day);
    if (!by_open && !by_merge) {
      choose(group, con_day_sum_);
      break;
    }
  }
  // When no group fits today, the page has no rows and the dot stays off.
  if (!chosen) return rows;
  const int64_t current = Other() ? Other()->GetDayConsumeDiamondNum() : 0;
  for (int i = 1; i <= std::ssize(*chosen); ++i) {
    const auto& tier = (*chosen)[static_cast<size_t>(i - 1)];
    TierRow row{
        .index = i,
        .text = Format(IV::Text_8, COLORSTR::GREEN, tier.money, tier.money <= current ? COLORSTR::GREEN : COLORSTR::RED,
                       std::min(current, tier.money), tier.money),
        .award_list = tier.rewards,
        .cfg_value = tier.money,
        .cur_value = current};
    // Reward i is bit i − 1; before the first message, and beyond the word, it counts as taken.
    row.sign = con_sign_.Known() && i <= con_sign_.Size() && !con_sign_.Has(i);
    rows.push_back(std::move(row));
  }
  return rows;
}

int InvestmentData::GetIsshowRemind() const {
  const auto rows = GetXiaofeiList();
  // Builds the page's rows again, so the dot and the page use the same list and the same diamond
  // count.
  return std::ranges::any_of(rows, [](const TierRow& r) { return r.sign && r.Reached(); }) ? 1 : 0;
}

// --- The infinite resources

void InvestmentData::SetInfinite(const SCInfiniteInfo& message) {
  infinte_sign_ = message.buy_sign;
  infinte_num_list_ = message.lq_num_list;
  GameCondMgr::Instance().CheckCondType(GameCondType::InfinteSign);
  DispatchEvent(INFINITE);
  RemindManager::Instance().DoRemind(RemindName::Infinite);
}

int InvestmentData::GetCanReceiveNum(int tier) const {
  const auto table = FindConfig(InfiniteResourcesCfg);
  // Tiers count from 1 and both lists from 0. A tier missing from the table allows 0 takes, and
  // one missing from the message has used none. With 3 allowed and 1 used, 2 are left.
  const InfiniteTier* row = table ? FindAt(*table, tier - 1) : nullptr;
  const int* taken = FindAt(infinte_num_list_, tier - 1);
  return (row ? row->maxTms : 0) - (taken ? *taken : 0);
}

std::vector<InfiniteTier> InvestmentData::GetInfinteCfg() {
  const auto table = FindConfig(InfiniteResourcesCfg);
  return table ? *table : std::vector<InfiniteTier>{};
}

std::string InvestmentData::GetInfinteTesc(int tier) {
  const auto table = FindConfig(InfiniteResourcesCfg);
  const InfiniteTier* row = table ? FindAt(*table, tier - 1) : nullptr;
  if (!row) return "";
  const int64_t count = row->moneys.count;
  std::string shown;
  // Whole units only, the rest being dropped: 9999 stays as it is, 25000 becomes 2 with the Wan
  // sign, and 100000000 becomes 1 with the Yi sign.
  if (count >= 100000000) {
    shown = Format("%s%s", count / 100000000, Language::Common::Yi);
  } else if (count >= 10000) {
    shown = Format("%s%s", count / 10000, Language::Common::Wan);
  } else {
    shown = Format("%s", count);
  }
  // A money type that has no item gives an empty name instead of a lookup.
  const int item_id = MoneyTypeDef(static_cast<MoneyType>(row->moneys.type));
  return Format(IV::InfiniteEach, shown, item_id > 0 ? ItemData::GetItemName(item_id) : std::string());
}

// Only while a bought tier has takes left today, not for good once any tier is bought.
int InvestmentData::GetInfinteRemindNum() const {
  const auto table = FindConfig(InfiniteResourcesCfg);
  const int tiers = table ? static_cast<int>(table->size()) : 0;
  // Tiers come from the table, so tiers that only the message knows raise no dot.
  for (int tier = 1; tier <= tiers; ++tier) {
    if (IsInfiniteBought(tier) && GetCanReceive(tier)) return 1;
  }
  return 0;
}

// --- The boss investment

void InvestmentData::SetBossInvestment(const SCBossInvestmentInfo& message) {
  boss_investment_data_.tag = message.tag;
  boss_investment_data_.list.clear();
  // The message lists bosses by position, and position 0 becomes key 1. The old entries are
  // cleared first, so a shorter list leaves none behind.
  for (int i = 1; i <= std::ssize(message.list); ++i) {
    boss_investment_data_.list[i] = message.list[static_cast<size_t>(i - 1)];
  }
  RecountRemind(RemindName::BossInvestment);
  GameCondMgr::Instance().CheckCondType(GameCondType::BossInvestment);
  DispatchEvent(BOSS_INVESTMENT);
}

int InvestmentData::GetBossInvestmentRemind() const {
  // An overall tag other than 1 keeps the dot off, whatever the kill counts are.
  if (boss_investment_data_.tag != 1) return 0;
  const auto table = FindConfig(BossInvestmentCfg);
  if (!table) return 0;
  for (const auto& boss : table->bosslist) {
    const auto entry = boss_investment_data_.list.find(boss.typeid_);
    if (entry == boss_investment_data_.list.end()) continue;
    // An entry's tag of 0 marks a reward still to be taken. A boss without a configured count
    // needs 999 kills.
    if (entry->second.tag == 0 && entry->second.count >= boss.count.value_or(999)) return 1;
  }
  return 0;
}

bool InvestmentData::CheckBossInvestment() const {
  const auto& list = boss_investment_data_.list;
  // An empty list, as before the first message, keeps the condition true.
  if (list.empty()) return true;
  // The setter numbers its entries from 1 without gaps, so the first missing key is the end of the
  // list. Getting there means that no entry has tag 0, and the condition turns false.
  for (int type = 1;; ++type) {
    const auto entry = list.find(type);
    if (entry == list.end()) return false;
    if (entry->second.tag == 0) return true;
  }
}

int InvestmentData::GetRemindNum(std::string_view remind_name) const {
  // Names are compared by their text, not by pointer. A name without a case here gives 0, which
  // shows no dot.
  if (remind_name == RemindName::Investment) return GetInvestmentRemind();
  if (remind_name == RemindName::EveryDayRebate) return GetRebateRemind();
  if (remind_name == RemindName::LuxuryGifts) return GetLuxuryGiftsRemindIndex();
  if (remind_name == RemindName::OwnGifts) return OwnIsReward();
  if (remind_name == RemindName::Xiaofei) return GetIsshowRemind();
  if (remind_name == RemindName::Infinite) return GetInfinteRemindNum();
  return 0;
}

}  // namespace tavo
