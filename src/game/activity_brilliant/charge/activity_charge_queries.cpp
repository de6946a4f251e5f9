/*
 * Joins an activity's configuration with its stored data and returns plain rows for the pages to
 * draw. The list builders walk the configured entries in order and number them from 1; that
 * position picks the entry's claim mark out of a packed word and its progress out of the data, and
 * where the row carries it, it survives any sorting. Rows are built anew on each call, so a page
 * has to ask again after the data changes. The one thing stored from here is the list of made-up
 * ticker names in ActDrawState: GetAddRoleName fills it, and GetNeedAddInfo gives nothing until it
 * is filled.
 */
#include "game/activity_brilliant/charge/activity_charge_queries.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/table_reader.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/chat_filter.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"

namespace tavo {
namespace {

using namespace ActQuery;

constexpr int kDaySeconds = 86400;

// Tier t's progress in `mine_list`: the days it was reached and its claim word; 0 where absent.
struct TierMine {
  int day_num = 0;
  int64_t sign = 0;
};
// The tier number is a position in `listTbl` counted from 1. Callers must count every entry, or a
// tier would read the days and claims of its neighbour.
TierMine MineOf(int act_id, int t) {
  const Value& entry = At(ActivityBrilliantData::GetActData(act_id)["mine_list"], t);
  return {entry["day_num"].AsInt(), entry["sign"].AsInt64()};
}

}  // namespace

// The result can be shorter than the list, because entries that are no record are skipped, so an
// index into it is not a configuration position. An award that reads with an error is logged but
// still added, with whatever the reader has filled in.
std::vector<Award> ActAwards(const Value& list) {
  std::vector<Award> awards;
  for (const Value* entry : EntriesOf(list)) {
    if (!entry->IsObject()) continue;
    std::string error;
    Award award;
    TableReader(*entry, error).Read(award);
    if (!error.empty()) Log("[activity] an award that does not read: {}", error);
    awards.push_back(award);
  }
  return awards;
}

// Equipment returns before the currency lookup, so its own id is used whatever that lookup holds
// for its type. Other types ask for a virtual item and fall back to the award's id when there is
// none.
int AwardIconItem(const Award& award) {
  if (award.type == tagAwardType::qatEquipment) return award.id;
  return ItemData::GetVirtualItemId(award.type).value_or(award.id);
}

namespace ActChargeQueries {

using namespace ActQuery;

// The day is counted by the server's clock, as `beg_time` is.
std::vector<ChargeDayTier> GetChargeList(int act_id) {
  std::vector<ChargeDayTier> rows;
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  if (!cfg) return rows;
  // Counts whole days since the start, so the first 24 hours are day 0: 90000 seconds after
  // `beg_time` gives 1.04 and therefore day 1. The floor matters before the start, where one hour
  // early gives -1, while a plain cast would already give day 0.
  const int day =
      static_cast<int>(std::floor((TimeCtrl::GetServerTime() - static_cast<double>(cfg->beg_time)) / kDaySeconds));
  const Value& data = ActivityBrilliantData::GetActData(act_id);
  const int64_t reached = data["day_charge_sign"].AsInt64();
  const int64_t claimed = data["day_charge_lq"].AsInt64();
  int k = 0;
  for (const Value* entry : EntriesOf(cfg->config["daypaycfg"])) {
    ++k;
    // The first day is entry 0, which a configuration may give.
    const Value& awards = (*entry)["awardlist"];
    // From day 1 the awards are looked up by position; day 0 and earlier go by the number as a
    // key. A day without an entry falls back to the first position, so with awards for three days,
    // day 5 shows those of day 1.
    const Value& of_day = day >= 1 ? At(awards, day) : awards[std::to_string(day)];
    const Value& today = of_day.IsNull() ? At(awards, 1) : of_day;
    rows.push_back({.index = k,
                    .paycount = (*entry)["paycount"].AsInt64(),
                    .awards = ActAwards(today),
                    .sign = Bit(reached, k),
                    .lq_sign = Bit(claimed, k)});
  }
  // Claimed tiers go last, and within each half the smaller amount comes first: an open 100, an
  // open 500, then a claimed 50. The `index` was set before the sort, so it still names the
  // configured tier in a claim.
  std::ranges::stable_sort(rows, [](const ChargeDayTier& a, const ChargeDayTier& b) {
    return std::tie(a.lq_sign, a.paycount) < std::tie(b.lq_sign, b.paycount);
  });
  return rows;
}

std::vector<ChargeMoneyTier> GetChargeMoneyList(int act_id) {
  std::vector<ChargeMoneyTier> rows;
  for (const Value* tier : EntriesOf(ConfigOf(act_id)["listTbl"])) {
    rows.push_back({(*tier)["paycount"].AsInt64(), (*tier)["awardlist"]["keepday"].AsInt()});
  }
  return rows;
}

// Each box carries the state of its own tier: the days that tier was reached and its claim word.
std::vector<ChargeAwardColumn> GetChargeAwardList(int act_id) {
  // Turns the tiers' award lists sideways. Keyed by award position, the map collects one box from
  // each tier and hands the columns back in ascending order. With tiers of 3 and 2 awards, columns
  // 1 and 2 hold two boxes and column 3 only that of tier 1, so a reader of `boxes` must expect
  // missing tiers.
  std::map<int, ChargeAwardColumn> columns;
  int t = 0;
  for (const Value* tier : EntriesOf(ConfigOf(act_id)["listTbl"])) {
    const auto [day_num, sign] = MineOf(act_id, ++t);
    int c = 0;
    for (const Value* entry : EntriesOf((*tier)["awardlist"])) {
      ++c;  // a column is the award's position, also after an entry that is no record
      if (!entry->IsObject()) continue;
      const int keepday = (*entry)["keepday"].AsInt();
      ChargeAwardColumn& column = columns[c];
      column.index = c;
      // `can_lq` says only that enough days were reached; it stays true after the claim, so a box
      // is open when `can_lq` is true and `sign` is 0. The mark is picked by the award's position
      // within its own tier's word.
      column.boxes[t] = {
          .award = ActAwards((*entry)["award"]), .day = keepday, .can_lq = keepday <= day_num, .sign = Bit(sign, c)};
    }
  }
  std::vector<ChargeAwardColumn> rows;
  for (auto& [c, column] : columns) rows.push_back(std::move(column));
  if (!rows.empty()) rows.back().is_last = true;
  return rows;
}

// A reward stays listed until it is claimed, and the tier's last always is.
std::pair<std::vector<ChargeDayAward>, int> GetChargeAwardList2(int act_id) {
  std::vector<ChargeDayAward> rows;
  int most = 0;
  int t = 0;
  for (const Value* tier : EntriesOf(ConfigOf(act_id)["listTbl"])) {
    const auto [day_num, sign] = MineOf(act_id, ++t);
    const std::vector<const Value*> awards = EntriesOf((*tier)["awardlist"]);
    for (size_t c = 1; c <= awards.size(); ++c) {
      const Value& entry = *awards[c - 1];
      const int keepday = entry["keepday"].AsInt();
      // Taken before the skip below, so that claimed rewards count as well and the maximum does
      // not shrink as the player claims.
      most = std::max(most, keepday);
      const int claimed = Bit(sign, static_cast<int>(c));
      // With 3 days reached and awards at 1, 3 and 7 days, of which the first is claimed, the
      // first is dropped, the second is listed as open and the third as not yet reached. The last
      // position is exempt, so a tier that has awards keeps at least one row after everything is
      // claimed.
      if (day_num >= keepday && claimed == 1 && c != awards.size()) continue;
      rows.push_back({.award = ActAwards(entry["award"]),
                      .tier = t,
                      .index = static_cast<int>(c),
                      .keepday = keepday,
                      .paycount = (*tier)["paycount"].AsInt64(),
                      .charge_day = day_num,
                      .sign = claimed});
    }
  }
  return {std::move(rows), most};
}

namespace {

// Shared by both cumulative lists. Here the configuration itself is the list of tiers, and `sign`
// is one word with a mark for each; without that word every tier counts as unclaimed.
// `money_from_numbers` lets an entry without `money` give its amount in `numbers`.
std::vector<ChargeTierRow> TierRows(int act_id, bool money_from_numbers) {
  std::vector<ChargeTierRow> rows;
  const Value& sign = ActivityBrilliantData::GetActData(act_id)["sign"];
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(act_id))) {
    ++i;
    const Value& money = (*entry)["money"];
    rows.push_back({.index = i,
                    .money = money.IsNull() && money_from_numbers ? (*entry)["numbers"].AsInt64() : money.AsInt64(),
                    .award = ActAwards((*entry)["award"]),
                    .ntype = (*entry)["ntype"].AsInt(),
                    .sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), i),
                    .act_id = act_id});
  }
  // Unclaimed tiers first, each half in configuration order. Claim marks go by `index`, so use
  // that field and not the row's place in the result.
  std::ranges::stable_sort(rows, [](const ChargeTierRow& a, const ChargeTierRow& b) {
    return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
  });
  return rows;
}

}  // namespace

std::optional<std::vector<ChargeTierRow>> GetLeiJiCommonRewardList(int act_id) {
  if (!ActivityBrilliantData::GetActCfgByIndex(act_id)) return std::nullopt;
  return TierRows(act_id, true);
}

// Differs from the common list in the fixed act and in reading the amount from `money` alone.
std::optional<std::vector<ChargeTierRow>> GetLeijiRewardList() {
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::LJ)) return std::nullopt;
  return TierRows(ActNum(ACT_ID::LJ), false);
}

int GetChargeOrder() {
  const int64_t word = ActivityBrilliantData::GetActData(ACT_ID::LCFL)["charge_count"].AsInt64();
  // The search stops at the first gap: with marks 1 and 2 set and 3 clear the answer is 3, even if
  // mark 4 is set.
  for (int i = 1; i <= 32; ++i) {
    if (Bit(word, i) == 0) return i;
  }
  return 33;
}

double GetChargeFanliGold(double pay) {
  for (const Value* band : EntriesOf(ConfigOf(ActNum(ACT_ID::CZFL)))) {
    const Value& most = (*band)["maxPayMoney"];
    // Both ends of a band belong to it, and a band without `maxPayMoney` has no upper end. The
    // first match wins, so a payment equal to the end of one band and the start of the next takes
    // the rate of the one listed earlier.
    if ((*band)["minPayMoney"].AsDouble() > pay || (!most.IsNull() && pay > most.AsDouble())) continue;
    // The rate is in ten-thousandths: a payment of 1000 at a rate of 500 gives 50. The result is
    // not rounded.
    return pay * (*band)["rebateRate"].AsDouble() / 10000;
  }
  return 0;
}

std::vector<ActRankRow> GetRankList(int act_id) {
  std::vector<ActRankRow> rows;
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  const Value& data = ActivityBrilliantData::GetActData(act_id);
  // Until the data has arrived the list is empty, rather than a full ranking of placeholders.
  if (!cfg || data.Members().empty()) return rows;
  const std::vector<const Value*> places = EntriesOf(cfg->config["rankings"]);
  for (size_t r = 1; r <= places.size(); ++r) {
    // `rank_list` is read from 0 while places count from 1, so place 1 is element 0. A record
    // holds rank, name and value in that order, and the place number is the default for its rank.
    const Value& ranked = data["rank_list"][r - 1];
    if (ranked.IsTable()) {
      rows.push_back({.rank = ranked[0].AsInt(static_cast<int>(r)),
                      .name = ranked[1].AsString(),
                      .value = ranked[2].AsInt64(),
                      .act_id = act_id});
    } else {
      // An unheld place still gets a row, so the list has one for every configured place. Its
      // `value` is the configured `count` of that place and not anyone's score; `placeholder`
      // tells the two apart.
      rows.push_back({.rank = static_cast<int>(r),
                      .name = Language::Common::XuWenYiDai,
                      .value = (*places[r - 1])["count"].AsInt64(),
                      .placeholder = true,
                      .act_id = act_id});
    }
  }
  // The join reward follows the places, with rank 11 after ten of them. Its `value` carries the
  // claim state `is_lingqu`, so test `is_jion` before treating `value` as an amount.
  if (cfg->config.Has("join_award")) {
    rows.push_back({.rank = static_cast<int>(places.size()) + 1,
                    .name = Language::Common::XuWenYiDai,
                    .value = data["is_lingqu"].AsInt64(),
                    .is_jion = true,
                    .act_id = act_id});
  }
  return rows;
}

std::optional<std::vector<ChargeTierRow>> GetXiaofeiSignList(int act_id) {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  if (!cfg) return std::nullopt;
  const Value& data = ActivityBrilliantData::GetActData(cfg->act_id);
  const Value& sign = data["sign"];
  std::vector<ChargeTierRow> rows;
  int i = 0;
  for (const Value* entry : EntriesOf(cfg->config)) {
    // The first entry is passed over but still counted, so `index` stays the configuration
    // position while the marks start one later: entry 2 reads mark 1 and entry 3 reads mark 2. The
    // rows keep configuration order.
    if (++i == 1) continue;
    const Value& money = (*entry)["money"];
    rows.push_back({.index = i,
                    .money = money.IsNull() ? (*entry)["numbers"].AsInt64() : money.AsInt64(),
                    .award = ActAwards((*entry)["award"]),
                    .ntype = (*entry)["ntype"].AsInt(),
                    .sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), i - 1),
                    .act_id = act_id});
  }
  return rows;
}

// Looks at the mark alone, so a row whose amount has not been reached is returned too. The order
// of the input is kept.
std::vector<ChargeTierRow> GetAutoLingquList(const std::vector<ChargeTierRow>& rows) {
  std::vector<ChargeTierRow> open;
  std::ranges::copy_if(rows, std::back_inserter(open), [](const ChargeTierRow& row) { return row.sign == 0; });
  return open;
}

std::optional<std::vector<SingleChargeRow>> GetSinglechargeItemList() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DBCZ);
  if (!cfg) return std::nullopt;
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::DBCZ);
  std::vector<SingleChargeRow> rows;
  int i = 0;
  for (const Value* entry : EntriesOf(cfg->config)) {
    ++i;
    // One entry that is no record discards the whole list, including the rows already built.
    if (!entry->IsObject()) return std::nullopt;
    SingleChargeRow row{.index = i,
                        .award = ActAwards((*entry)["award"]),
                        .times = (*entry)["times"].AsInt(),
                        .money_start = (*entry)["money"][0].AsInt64(),
                        .money_end = (*entry)["money"][1].AsInt64(),
                        .show_money = (*entry)["show_money"],
                        .lingqu_times = At(data["lingqu_times"], i)["index"].AsInt(),
                        .sign_times = At(data["sign_times"], i)["times"].AsInt()};
    // With `times` 3, two qualifying payments and one claim taken, `sign` is 1 and `is_lingqu` is
    // 0. When the third claim is taken, `is_lingqu` becomes 1.
    row.sign = row.lingqu_times > row.sign_times ? 1 : 0;
    row.is_lingqu = row.times == row.sign_times ? 1 : 0;
    rows.push_back(std::move(row));
  }
  // Used-up rewards go last whatever their `sign`, because `is_lingqu` is compared first. Negating
  // `sign` puts an open claim ahead of one still waiting for a payment, and `index` settles ties.
  std::ranges::stable_sort(rows, [](const SingleChargeRow& a, const SingleChargeRow& b) {
    return std::make_tuple(a.is_lingqu, -a.sign, a.index) < std::make_tuple(b.is_lingqu, -b.sign, b.index);
  });
  return rows;
}

std::vector<LimitChargeRow> GetLimitChargeList() {
  std::vector<LimitChargeRow> rows;
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::XSCZ);
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(ActNum(ACT_ID::XSCZ)))) {
    ++i;
    rows.push_back({.index = i,
                    .paymoney = (*entry)["paymoney"].AsInt64(),
                    .award = ActAwards((*entry)["award"]),
                    .charge_money = data["charge_money"].AsInt64(),
                    .sign = Bit(data["sign"].AsInt64(), i)});
  }
  return rows;
}

std::vector<ChargeGrade> GetChargeThreeList() {
  std::vector<ChargeGrade> grades;
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::CSFS);
  const int64_t today = data["cur_day"].AsInt64();
  int g = 0;
  for (const Value* grade : EntriesOf(ConfigOf(ActNum(ACT_ID::CSFS)))) {
    ++g;
    const Value& progress = At(data["charge_grad_list"], g);
    // Returning here drops the grades built so far too, so callers see either every grade or none,
    // and a grade number can be used as a position in the result.
    if (!progress.IsTable()) return {};
    const int days = progress["charge_day"].AsInt();
    const int64_t sign = progress["sign"].AsInt64();
    const int free_day = (*grade)["freeAwardDay"].AsInt();
    ChargeGrade& row = grades.emplace_back(ChargeGrade{.pay_money = (*grade)["paymoney"].AsInt64()});
    int j = 0;
    for (const Value* day : EntriesOf((*grade)["award"])) {
      ++j;
      // The grade's word keeps day j in bit j and leaves bit 0 to the free reward. A `sign` of 5,
      // binary 101, means that the free reward and day 2 are claimed.
      row.grade_list.push_back({.item_index = j,
                                .awards = ActAwards(*day),
                                .charge_day = days,
                                .grade = g,
                                .cur_day = Bit(today, g),
                                .sign = static_cast<int>((sign >> j) & 1),
                                .freeAwardDay = free_day});
    }
    // The free reward takes the position after the days. With three day awards it is item 4, the
    // one that ThreeGradeRow::Claimable opens at three charged days.
    row.grade_list.push_back({.item_index = j + 1,
                              .awards = ActAwards((*grade)["freeAward"]),
                              .charge_day = days,
                              .grade = g,
                              .cur_day = Bit(today, g),
                              .sign = static_cast<int>(sign & 1),
                              .freeAwardDay = free_day,
                              .free = true});
  }
  return grades;
}

std::vector<std::string> GetChargeTab() {
  std::vector<std::string> tabs;
  const double rate = ChongzhiData::GetRechargeRate();
  for (const Value* grade : EntriesOf(ConfigOf(ActNum(ACT_ID::CSFS)))) {
    // Turns gold into money: 60 gold at a rate of 10 shows as 6, and 65 as 6.5, since %g writes no
    // trailing zeros. A rate that is not positive gives 0 instead of a division by zero.
    const double money = rate > 0 ? (*grade)["paymoney"].AsDouble() / rate : 0;
    tabs.push_back(Format("%.14g%s", money, Language::ActivityBrilliant::MoneyUnit));
  }
  return tabs;
}

bool GetIndexIsReward(int grade) {
  const std::vector<ChargeGrade> grades = GetChargeThreeList();
  // Grades count from 1. This check also covers the empty list that GetChargeThreeList gives while
  // progress is missing, which would otherwise be indexed out of range.
  if (grade < 1 || grade > std::ssize(grades)) return false;
  return std::ranges::any_of(grades[static_cast<size_t>(grade - 1)].grade_list, &ThreeGradeRow::Claimable);
}

std::vector<LuckyBagRow> GetFudaiList() {
  std::vector<LuckyBagRow> rows;
  const int64_t sign = ActivityBrilliantData::GetActData(ACT_ID::LCFD)["sign"].AsInt64();
  int i = 0;
  for (const Value* bag : EntriesOf(ConfigOf(ActNum(ACT_ID::LCFD))["ChargeLevels"])) {
    ++i;
    // The charged days are one tally for the whole activity, repeated in each row so that
    // LuckyBagRow::Claimable can decide without looking further.
    rows.push_back({.awards = ActAwards((*bag)["award"]),
                    .paymoney = (*bag)["paymoney"].AsInt64(),
                    .payday = (*bag)["payday"].AsInt(),
                    .charge_days = GetChargeDays(),
                    .sign = Bit(sign, i)});
  }
  return rows;
}

int GetChargeDays() { return ActivityBrilliantData::GetActData(ACT_ID::LCFD)["charge_days"].AsInt(); }
int GetFDChargeCount() { return ActivityBrilliantData::GetActData(ACT_ID::LCFD)["charge_sign_count"].AsInt(); }
int64_t GetTotalCharge() { return ActivityBrilliantData::GetActData(ACT_ID::HHDL)["charge_total"].AsInt64(); }
int GetCurGrade() { return ActivityBrilliantData::GetActData(ACT_ID::HHDL)["cur_grade"].AsInt(); }

int GetChongZhiLQNum() {
  const Value& made = ActivityBrilliantData::GetActData(ACT_ID::XFGIFTFT)["lingqu_num_52"];
  // The stored number runs one ahead of the claims: 3 reads as two claims made. A missing number
  // is handled apart, so that it gives 0.
  return made.IsNull() ? 0 : made.AsInt() - 1;
}

int64_t GetChargeGrade() { return ActivityBrilliantData::GetActData(ACT_ID::LCFL)["charge_grade"].AsInt64(); }
int GetChargeDay() { return ActivityBrilliantData::GetActData(ACT_ID::LCFL)["charge_day"].AsInt(); }
int64_t GetChargeCount() { return ActivityBrilliantData::GetActData(ACT_ID::LCFL)["charge_count"].AsInt64(); }

namespace {

// The ranking records and the claim word of a contest's data.
struct ContestFields {
  const char* ranking;
  const char* claimed;
};
ContestFields FieldsOf(ACT_ID act_id) {
  // Any act other than CZZF gets the second pair of names. The legend contest keeps its claim word
  // under another key, which LegendAward reads directly.
  return act_id == ACT_ID::CZZF ? ContestFields{"topupRank_data", "Topup_tag"}
                                : ContestFields{"ranking_data", "get_tag"};
}

}  // namespace

std::vector<ContestPlace> GetContestPlaces(ACT_ID act_id) {
  std::vector<ContestPlace> places;
  const Value& ranking = ActivityBrilliantData::GetActData(act_id)[FieldsOf(act_id).ranking];
  int r = 0;
  for (const Value* place : EntriesOf(ConfigOf(ActNum(act_id))["rankings"])) {
    ++r;
    const Value& holder = At(ranking, r);
    // A place without a holder is still listed with its award, and `role_info` is empty then;
    // check it before reading a name.
    places.push_back({.role_index = r,
                      .count = (*place)["count"].AsInt64(),
                      .award = ActAwards((*place)["award"]),
                      .role_info = holder.IsTable() ? std::optional<Value>(holder) : std::nullopt});
  }
  return places;
}

std::optional<ContestPlace> GetContestFirst(ACT_ID act_id) {
  std::vector<ContestPlace> places = GetContestPlaces(act_id);
  if (places.empty()) return std::nullopt;
  ContestPlace first = places.front();
  // Being ranked first is not enough: if the place needs 1000 and the leader has 800, the place is
  // returned without a holder. GetContestPlaces applies no such test, so its first row can still
  // name that role. An empty `role_info` is tested first because it has nothing to compare.
  if (first.role_info && (*first.role_info)["rank_count"].AsInt64() < first.count) first.role_info.reset();
  return first;
}

std::vector<ContestJoinRow> GetContestJoinRewards(ACT_ID act_id) {
  std::vector<ContestJoinRow> rows;
  const int64_t word = ActivityBrilliantData::GetActData(act_id)[FieldsOf(act_id).claimed].AsInt64();
  int i = 0;
  for (const Value* entry : EntriesOf(ConfigOf(ActNum(act_id))["join_award"])) {
    ++i;
    // Grade i is bit i of the word, so grade 1 is bit 1 and bit 0 is not used here.
    rows.push_back({.grade = i,
                    .count = (*entry)["count"].AsInt64(),
                    .award = ActAwards((*entry)["award"]),
                    .sign = static_cast<int>((word >> i) & 1)});
  }
  // Only the mark is compared; the stable sort is what keeps the grades ascending within the
  // unclaimed and the claimed rows.
  std::ranges::stable_sort(rows, {}, &ContestJoinRow::sign);
  return rows;
}

// --- Acts 107 and 14

std::vector<ThresholdTier> GetAct107List() {
  std::vector<ThresholdTier> rows;
  const int act_id = ActNum(ACT_ID::ACT_107);
  const Value& data = ActivityBrilliantData::GetActData(act_id);
  const int64_t paid = data["pay_money"].AsInt64();
  int i = 0;
  for (const Value* tier : EntriesOf(ConfigOf(act_id))) {
    ++i;
    rows.push_back({.index = i,
                    .paycount = (*tier)["paycount"].AsInt64(),
                    .awards = ActAwards((*tier)["awards"]),
                    .sign = ActivityBrilliantData::FlagOf(data["sign"], i),
                    .pay_money = paid});
  }
  // Stability matters here too: tiers with the same mark stay in configuration order.
  std::ranges::stable_sort(rows, {}, &ThresholdTier::sign);
  return rows;
}

// `params` holds the step first and the number of claims allowed second. The result is filled in
// even without a configuration, so RepeatChargeRemind checks for one itself.
RepeatCharge GetRepeatCharge() {
  const Value& config = ConfigOf(ActNum(ACT_ID::CFCZ));
  return {.step = config["params"][0].AsInt64(),
          .allowed = config["params"][1].AsInt(),
          .award = ActAwards(config["award"]),
          .claimed = ActivityBrilliantData::GetActData(ACT_ID::CFCZ)["lingqu_num"].AsInt(),
          .today = ActivityBrilliantData::GetTodayRecharge()};
}

// The flags hold 32 tiers: a later tier, or one whose flag is missing, counts nothing.
int Act107Remind() {
  const Value& flags = ActivityBrilliantData::GetActData(ACT_ID::ACT_107)["sign"];
  const std::vector<ThresholdTier> tiers = GetAct107List();
  return std::ranges::any_of(tiers,
                             [&flags](const ThresholdTier& tier) {
                               // The flags run backwards: tier 1 is at element 31 and tier 32 at
                               // element 0. The limit must be tested first, because for tier 33
                               // the subscript would be -1, which becomes a huge number as size_t.
                               return tier.index <= 32 && !flags[static_cast<size_t>(32 - tier.index)].IsNull() &&
                                      tier.sign == 0 && tier.Reached();
                             })
             ? 1
             : 0;
}

// A step of 0 would be reached without end: it counts nothing.
int RepeatChargeRemind() {
  const RepeatCharge state = GetRepeatCharge();
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CFCZ) || state.step <= 0) return 0;
  // Sets aside the gold already used by earlier claims and asks whether another full step is left.
  // With a step of 1000 and two claims, 2999 charged today leaves 999 and gives 0, while 3000
  // gives 1. The saturating arithmetic keeps extreme server values from overflowing.
  return state.claimed < state.allowed && SatSub(state.today, SatMul(state.step, state.claimed)) >= state.step ? 1 : 0;
}

// --- Further charge and consumption lists

std::optional<std::vector<ConsecutiveTier>> GetLXchargeItemList(int act_id) {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  if (!cfg) return std::nullopt;
  const Value& data = ActivityBrilliantData::GetActData(act_id);
  const Value& sign = data["sign"];
  std::vector<ConsecutiveTier> rows;
  int t = 0;
  for (const Value* tier : EntriesOf(cfg->config["listTbl"])) {
    ++t;
    // A malformed tier voids the whole list, so a caller cannot tell it from a missing
    // configuration.
    if (!tier->IsObject()) return std::nullopt;
    rows.push_back({.award = ActAwards((*tier)["award"]),
                    .keepday = (*tier)["keepday"].AsInt(),
                    .payday = data["mine_num"].AsInt(),
                    .index = t,
                    .sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), t),
                    .act_id = act_id});
  }
  std::ranges::stable_sort(rows, [](const ConsecutiveTier& a, const ConsecutiveTier& b) {
    return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
  });
  return rows;
}

std::optional<std::vector<std::vector<Award>>> GetXiaofeiRewardList() {
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::XF)) return std::nullopt;
  std::vector<std::vector<Award>> awards;
  // One inner list for each tier, even when it has no awards, so that position n - 1 of the result
  // remains tier n.
  for (const Value* tier : EntriesOf(ConfigOf(ActNum(ACT_ID::XF)))) awards.push_back(ActAwards((*tier)["award"]));
  return awards;
}

std::optional<std::vector<MarkedRow>> GetBaozanSignList() {
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::BZ)) return std::nullopt;
  const Value& sign = ActivityBrilliantData::GetActData(ACT_ID::BZ)["sign"];
  std::vector<MarkedRow> rows;
  int i = 0;
  for (const Value* row : EntriesOf(ConfigOf(ActNum(ACT_ID::BZ)))) {
    ++i;
    rows.push_back({.cfg = *row, .index = i, .sign = sign.IsNull() ? 0 : Bit(sign.AsInt64(), i)});
  }
  return rows;
}

std::vector<ChargeGrade> GetLianxuFanliList() {
  std::vector<ChargeGrade> grades;
  const Value& progress = ActivityBrilliantData::GetActData(ACT_ID::LXFL)["fanli_list"];
  int g = 0;
  for (const Value* grade : EntriesOf(ConfigOf(ActNum(ACT_ID::LXFL)))) {
    ++g;
    const Value& entry = At(progress, g);
    // As with the three-grade charge, one grade without progress empties the whole result.
    if (!entry.IsTable()) return {};
    const int days = entry["charge_day"].AsInt();
    const int64_t sign = entry["sign"].AsInt64();
    const int64_t pay = (*grade)["paymoney"].AsInt64();
    const int free_day = (*grade)["freeAwardDay"].AsInt();
    ChargeGrade& row = grades.emplace_back(ChargeGrade{.pay_money = pay});
    int j = 0;
    // The day rebates and the free one are amounts of gold.
    for (const Value* day : EntriesOf((*grade)["award"])) {
      ++j;
      // Bit j marks day j, and bit 0 is kept for the free rebate. `awards` stays empty in these
      // rows: the reward is `rebate`, and RebateReached, not Claimable, tells whether the days are
      // enough.
      row.grade_list.push_back({.item_index = j,
                                .charge_day = days,
                                .grade = g,
                                .sign = BitN(sign, j),
                                .freeAwardDay = free_day,
                                .rebate = day->AsInt64(),
                                .pay_money = pay});
    }
    // The free row is the last, at days + 1, whatever `freeAwardDay` says.
    row.grade_list.push_back({.item_index = j + 1,
                              .charge_day = days,
                              .grade = g,
                              .sign = BitN(sign, 0),
                              .freeAwardDay = free_day,
                              .free = true,
                              .rebate = (*grade)["freeAward"].AsInt64(),
                              .pay_money = pay});
  }
  return grades;
}

SuperValueCharge GetChaozhiInfo() {
  const Value& info = ActivityBrilliantData::GetActData(ACT_ID::CZLC)["act_71_info"];
  // The values are matched to the fields by position and all have the same type, so a changed
  // order in the struct or here would compile and show the wrong numbers.
  return {info["cur_day_charge"].AsInt64(), info["everyday_sign"].AsInt64(), info["cumulative_charge"].AsInt64(),
          info["cumulative_sign"].AsInt64()};
}

ContestStanding RoleInformation() {
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::XFZF);
  // Positional as well: place, value earned, value today. The two contests below fill the same
  // struct from their own keys.
  return {data["ranktoday_num"].AsInt(), data["today_getvalue"].AsInt64(), data["today_value"].AsInt64()};
}

ContestStanding ToproleMation() {
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::CZZF);
  return {data["todayRank_num"].AsInt(), data["Topup_getvalue"].AsInt64(), data["Topup_value"].AsInt64()};
}

// The legend contest's standing comes with its data record.
ContestStanding LegendMation() {
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::CQZF);
  return {data["legendRank_num"].AsInt(), data["Legend_getvalue"].AsInt64(), data["Legend_value"].AsInt64()};
}

std::optional<ContestJoinRow> LegendAward() {
  const int64_t word = ActivityBrilliantData::GetActData(ACT_ID::CQZF)["Legend_tag"].AsInt64();
  const std::vector<const Value*> rows = EntriesOf(ConfigOf(ActNum(ACT_ID::CQZF))["join_award"]);
  // Needed before the fallback at the end, which takes the last row of the list.
  if (rows.empty()) return std::nullopt;
  for (int i = 1; i <= std::ssize(rows); ++i) {
    const Value& row = *rows[static_cast<size_t>(i - 1)];
    // Stops at the first clear mark, so the rewards are offered one at a time. With bits 1 and 2
    // set the result is grade 3; if only three grades exist and bit 3 is set too, the loop ends
    // and the last one is returned with `sign` 1.
    if (BitN(word, i) == 0) {
      return ContestJoinRow{.grade = i, .count = row["count"].AsInt64(), .award = ActAwards(row["award"]), .sign = 0};
    }
  }
  const Value& last = *rows.back();
  return ContestJoinRow{.grade = static_cast<int>(rows.size()),
                        .count = last["count"].AsInt64(),
                        .award = ActAwards(last["award"]),
                        .sign = 1};
}

// The consumption rewards' marks and today's consumption come with the activity's data record.
std::vector<MarkedRow> GetGoldPayList() {
  const int64_t word = ActivityBrilliantData::GetActData(ACT_ID::XFJL)["act_pay_tag"].AsInt64();
  std::vector<MarkedRow> rows;
  int i = 0;
  for (const Value* row : EntriesOf(ConfigOf(ActNum(ACT_ID::XFJL)))) {
    ++i;
    rows.push_back({.cfg = *row, .index = i, .sign = BitN(word, i)});
  }
  // Claimed rewards sink to the end, while `index` keeps the position whose bit was read.
  std::ranges::stable_sort(rows, [](const MarkedRow& a, const MarkedRow& b) {
    return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
  });
  return rows;
}

int64_t GetActDaily() { return ActivityBrilliantData::GetActData(ACT_ID::XFJL)["act_pay_num"].AsInt64(); }
int64_t GetGoldConsume() { return ActivityBrilliantData::GetActData(ACT_ID::YBFS)["gold_consume"].AsInt64(); }
double GetChargeFanli() { return ActivityBrilliantData::GetActData(ACT_ID::CZFL)["charge_fanli"].AsDouble(); }

// --- The free first charge

namespace {
constexpr int ADD_MAX_NAME_NUM = 25;
// The store's, which goes with it at a restart.
std::optional<std::vector<std::string>>& AddNameList() {
  static std::optional<std::vector<std::string>> none;
  ActDrawState* state = ActDrawState::Find();
  // The reference leads into the draw state, so assigning through it stores the names there.
  // Without a state it leads to the static fallback, which has to stay empty; test
  // ActDrawState::Find before writing.
  return state ? state->add_name_list : none;
}
int FirstSetFlag(int64_t word) {
  // Looks through the low 32 bits from the top and numbers them from 1: bit 31 is position 1, bit
  // 29 is position 3 and bit 0 is position 32. That leaves 0 free to mean that no flag is set.
  for (int n = 31; n >= 0; --n) {
    if (BitN(word, n)) return 32 - n;
  }
  return 0;
}
}  // namespace

std::optional<std::vector<std::string>> GetQMDJQList() {
  const std::string text = ActivityBrilliantData::GetActData(ACT_ID::QMDJQ)["sz_play_name"].AsString();
  // Empty text means no claimants are known, which is reported as no list rather than an empty
  // one.
  if (text.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const ActRecord& record : ActivityBrilliantData::ParseRewardRecord(text)) names.push_back(record.Field(0));
  return names;
}

void GetAddRoleName() {
  // Each test has its reason. Without a draw state the names would end up in the static fallback;
  // an existing list is kept, so the ticker's names do not change between calls; and the other two
  // provide the server number and the name endings. If one is absent nothing is stored, and a
  // later call can try again.
  if (!ActDrawState::Find() || AddNameList() || !ChatFilter::Find() || !GameVoManager::Find()) return;
  std::vector<std::string> names;
  const int server = GameVoManager::Instance().GetUserVo().plat_server_id;
  // Each made-up claimant is another player: a name drawn twice is drawn again, a few times at most.
  constexpr int kDrawsAName = 200;
  for (int i = 0; i < ADD_MAX_NAME_NUM; ++i) {
    std::string name;
    // An empty name counts as not drawn, which lets the first draw through. After 200 draws the
    // last name is kept even if it is a repeat, so the list reaches its full 25 entries, on which
    // GetNeedAddInfo relies when it indexes it.
    for (int draw = 0; draw < kDrawsAName && (name.empty() || std::ranges::find(names, name) != names.end()); ++draw) {
      name = Format("s%s.%s", server, ChatFilter::Instance().GetSensitiveTheSuffix());
    }
    names.push_back(std::move(name));
  }
  AddNameList() = std::move(names);
}

std::vector<std::string> GetNeedAddInfo() {
  // Real claimants are held back as well until GetAddRoleName has filled the list, so call that
  // first.
  if (!AddNameList()) return {};
  const std::vector<std::string> real = GetQMDJQList().value_or(std::vector<std::string>{});
  // With enough real names no made-up ones are mixed in, and the list may then be longer than 25.
  if (std::ssize(real) >= ADD_MAX_NAME_NUM) return real;
  std::vector<std::string> names;
  for (int i = 0; i < ADD_MAX_NAME_NUM; ++i) {
    // Real names come first and made-up ones fill the rest from the same position: with 10 real
    // names, entries 10 to 24 are made up. Each new claimant thus replaces one made-up name and
    // the others stay where they are.
    names.push_back(i < std::ssize(real) ? real[static_cast<size_t>(i)] : (*AddNameList())[static_cast<size_t>(i)]);
  }
  return names;
}

std::optional<int> GetDjjIndex() {
  // If several flags are set, the most significant one decides.
  const int position = FirstSetFlag(ActivityBrilliantData::GetActData(ACT_ID::QMDJQ)["sign"].AsInt64());
  if (position == 0) return std::nullopt;
  return position;
}

std::optional<int> DjjIsReward() {
  const std::optional<int> position = GetDjjIndex();
  if (!position) return std::nullopt;
  // Turns the position back into its bit number, so the claim is read from the same bit of
  // `sign_2` that was found in `sign`: position 3 is bit 29 in both. No result means there is no
  // voucher, as distinct from 0, an unclaimed one.
  return BitN(ActivityBrilliantData::GetActData(ACT_ID::QMDJQ)["sign_2"].AsInt64(), 32 - *position);
}

}  // namespace ActChargeQueries
}  // namespace tavo
