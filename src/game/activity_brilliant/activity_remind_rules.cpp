/*
 * Works out, activity by activity, how much is waiting for the player, and gives the number out
 * under a remind name. One table pairs each name with an act and a counting function;
 * GetRemindNumByType finds the row, checks that the act is configured and runs the count. The
 * counts read the activity's data beside its configuration, or ask the charge, draw, shop and
 * event queries, and nothing but the table itself is kept between calls. Some counts give the
 * number of open rewards, others just 0 or 1. The functions after the table are mostly entries of
 * it, while a few answer for a single numbered reward.
 */
#include "game/activity_brilliant/activity_remind_rules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/format.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/bag/bag_consumes.h"
#include "game/time/time_ctrl.h"

namespace tavo::ActRemindRules {
namespace {

using namespace ActQuery;

constexpr int kDaySeconds = 86400;

const Value& DataOf(ACT_ID act_id) { return ActivityBrilliantData::GetActData(act_id); }
const Value& CfgOf(ACT_ID act_id) { return ActQuery::ConfigOf(ActNum(act_id)); }
// GetRemindNumByType makes this test before it runs a rule. GetHHDLREMIND and GetSVZPREMINd make
// it again because they can also be called directly, without the table.
bool Configured(ACT_ID act_id) { return ActivityBrilliantData::GetActCfgByIndex(act_id) != nullptr; }
// An amount of recharge, not a date, despite the short name; the rules compare it with tier
// prices.
int64_t Today() { return ActivityBrilliantData::GetTodayRecharge(); }
int Flag(bool set) { return set ? 1 : 0; }

// The rows of a list marked for an act that are unclaimed and pass `reached`; a row stays unmarked, and counts
// nothing, while the act's data has no `sign`.
template <typename Reached>
int CountOpen(const Value& list, ACT_ID act_id, Reached reached) {
  const Value& sign = DataOf(act_id)["sign"];
  // A missing word is told apart from a word of 0: null means that the claims are unknown and
  // gives 0, while 0 means that nothing is claimed yet and leaves each reached row counted.
  if (sign.IsNull()) return 0;
  int count = 0;
  int i = 0;
  for (const Value* row : EntriesOf(list)) {
    // Rows are numbered from 1 and the number goes up before the test, so it stays in step with
    // the claim bits even for rows that do not count. With a word of 5 (binary 101) and four rows,
    // rows 1 and 3 are claimed, and rows 2 and 4 count if they are reached.
    ++i;
    if (Bit(sign.AsInt64(), i) == 0 && reached(*row)) ++count;
  }
  return count;
}

// A count that the data keeps by act id, or as one number.
int64_t KeyedByAct(const Value& value, ACT_ID act_id) {
  // In the table form the key is the act's number written as decimal text, so the number must be
  // turned into a string before the lookup.
  return value.IsTable() ? value[std::to_string(ActNum(act_id))].AsInt64() : value.AsInt64();
}

// The join reward of a ranking is reached and not taken.
int RankJoin(ACT_ID act_id) {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  // The data is looked up under the id that the configuration carries; the number of the enum
  // serves when there is no configuration.
  const Value& data = ActivityBrilliantData::GetActData(cfg ? cfg->act_id : ActNum(act_id));
  const Value& join = CfgOf(act_id)["join_award"];
  // Reaching the count exactly is enough: with a join count of 100, a mine_num of 100 gives 1 and
  // 99 gives 0. The table test comes before the comparison, so a ranking without a join reward
  // does not light up on a count that is not there.
  return Flag(data["is_lingqu"].AsInt() == 0 && join.IsTable() &&
              data["mine_num"].AsInt64() >= join["count"].AsInt64());
}

// The consecutive charges: a day reward due, else a daily tier reached and not claimed.
int Consecutive(ACT_ID act_id) {
  const Value& data = DataOf(act_id);
  const int64_t days = data["mine_num"].AsInt64();
  // A tier that lacks `keepday` is left out before its days are compared, but it still takes up
  // its row number, so the claim bits of the tiers after it do not shift.
  const int due = CountOpen(CfgOf(act_id)["listTbl"], act_id, [days](const Value& tier) {
    return tier.Has("keepday") && tier["keepday"].AsInt64() <= days;
  });
  if (due > 0) return 1;
  // Keeps the bits that are set in the charged word and clear in the claimed word. Charged 6
  // (binary 110) with claimed 2 (binary 010) leaves 4, so one tier is still open and the result is
  // 1. Unlike the day rewards above, this needs no `sign` in the data.
  return Flag((data["day_charge_sign"].AsInt64() & ~data["day_charge_lq"].AsInt64()) != 0);
}

// The consumption tiers count from the rows that their pages show: tier i at bit i - 1. The marks of the consumption
// sign list (tier 1 by `sign_2`, tier i by bit i - 2) would light a tier that the page shows claimed. Without a claim
// word the rows are unmarked and count nothing.
int ConsumeTiers(ACT_ID act_id) {
  const auto rows = ActChargeQueries::GetLeiJiCommonRewardList(ActNum(act_id));
  if (!rows || !DataOf(act_id).Has("sign")) return 0;
  const int64_t spent = DataOf(act_id)["consum_gold"].AsInt64();
  // The answer is 0 or 1 however many tiers are open, and a tier whose price equals the amount
  // spent is reached.
  return Flag(
      std::ranges::any_of(*rows, [spent](const ChargeTierRow& row) { return row.sign == 0 && row.money <= spent; }));
}

int Competition(ACT_ID act_id) {
  int count = 0;
  // Each claimable row adds 1, so the result is a true count. The competitions of the table share
  // this function and differ in the act they pass.
  for (const CompetitionRow& row : ActEventQueries::GetJingJiGearList(ActNum(act_id), false)) count += row.Claimable();
  return count;
}

int MultiDayCharge(ACT_ID act_id) {
  const Value& records = DataOf(act_id)["hhlc_data"];
  int i = 0;
  for (const Value* group : EntriesOf(CfgOf(act_id))) {
    // Group i of the configuration belongs to record i of the data. The number goes up here, once
    // for each group, whatever its grades turn out to be.
    const Value& record = At(records, ++i);
    int j = 0;
    for (const Value* grade : EntriesOf((*group)["grade"])) {
      // The flags are stored back to front: grade 1 reads entry 32, grade 2 entry 31, and so on. A
      // missing flag is skipped just like a claimed one, so a group without a record lights
      // nothing.
      const Value& flag = At(record["sign"], 33 - ++j);
      if (flag.IsNull() || flag.AsInt() != 0) continue;
      // All grades of a group are measured against the one day count of its record, and the first
      // open grade that is reached ends the search.
      if (record["day_num"].AsInt64() >= (*grade)["adddays"].AsInt64()) return 1;
    }
  }
  return 0;
}

// Tiers of a crystal count that the activity's data keeps.
int CrystalTiers(ACT_ID act_id) {
  // The crystal count may come as a table by act or as a single number, hence KeyedByAct; the two
  // acts that use this function are told apart by the act passed in.
  const int64_t crystals = KeyedByAct(DataOf(act_id)["jiejing_num"], act_id);
  return CountOpen(CfgOf(act_id), act_id, [crystals](const Value& row) { return row["count"].AsInt64() <= crystals; });
}

// Whether the bag holds a price, currency counted by its type.
bool Holds(const Consume& price) { return BagConsumes::GetConsumesCount(price) >= price.count.value_or(0); }

const std::vector<ActRemindRule>& MakeRules() {
  // Built once, on the first call, and shared by all later ones. The counting functions capture
  // nothing and read the data when they are run, so the table does not go stale as the data
  // changes. Names are matched letter for letter and their spelling varies, as in
  // "ActivityBrillian_33" beside "ActivityBrilliantEgg", so copy a name as it stands. If a name
  // were listed twice, the first row would answer.
  static const std::vector<ActRemindRule> rules = {
      // --- Charge
      // Tiers reached by today's charge alone; a tier without `money` has its amount in `numbers`, as on the page.
      // The page also counts the activity's `mine_num`, so every tier that lights the dot can be claimed there.
      {"ActivityBrilliantLeichong", ACT_ID::LC,
       [] {
         const int64_t today = Today();
         return CountOpen(CfgOf(ACT_ID::LC), ACT_ID::LC, [today](const Value& r) {
           return (r.Has("money") ? r["money"] : r["numbers"]).AsInt64() <= today;
         });
       }},
      {"ActivityBrilliantLeiji", ACT_ID::LJ,
       [] {
         const int64_t all = DataOf(ACT_ID::LJ)["all_charge"].AsInt64();
         return CountOpen(CfgOf(ACT_ID::LJ), ACT_ID::LJ, [all](const Value& r) { return r["money"].AsInt64() <= all; });
       }},
      {"ActivityBrilliantCfcharge", ACT_ID::CFCZ, ActChargeQueries::RepeatChargeRemind},
      {"ActivityBrilliantLXcharge", ACT_ID::LXCZ, [] { return Consecutive(ACT_ID::LXCZ); }},
      {"ActivityBrilliantLXCZ2", ACT_ID::LXCZ2, [] { return Consecutive(ACT_ID::LXCZ2); }},
      {"ActivityBrilliantSingleCharge", ACT_ID::DBCZ,
       [] {
         const Value& data = DataOf(ACT_ID::DBCZ);
         int count = 0;
         int i = 0;
         for (const Value* entry : EntriesOf(CfgOf(ACT_ID::DBCZ))) {
           // Both lists are read at the same position: the number goes up in this line and is used
           // again in the next, so the two lines must keep their order. It also goes up for
           // entries skipped below.
           const Value& taken = At(data["sign_times"], ++i);
           const Value& paid = At(data["lingqu_times"], i);
           if (!taken.IsTable() || !paid.IsTable()) continue;
           const int64_t claims = taken["times"].AsInt64();
           // An entry counts once while its claims are below both its own limit and the number
           // paid for. With a limit of 3, an index of 2 and 1 claim it adds 1; after the second
           // claim it adds 0 until the index rises.
           count += (*entry)["times"].AsInt64() > claims && paid["index"].AsInt64() > claims;
         }
         return count;
       }},
      // The window's own test, the gold charged during the activity: today's charge may hold gold charged before the
      // activity began, which lights a tier that the window still asks to charge for.
      {"ActivityBrilliantXSCZ", ACT_ID::XSCZ,
       [] {
         if (!DataOf(ACT_ID::XSCZ).Has("sign")) return 0;  // unmarked tiers
         return static_cast<int>(std::ranges::count_if(ActChargeQueries::GetLimitChargeList(), [](const auto& r) {
           return r.sign == 0 && r.paymoney <= r.charge_money;
         }));
       }},
      {"ActivityBrilliantCZfudai", ACT_ID::FD,
       [] {
         const int64_t bought = DataOf(ACT_ID::FD)["mine_num"].AsInt64();
         return CountOpen(CfgOf(ACT_ID::FD)["awardList"], ACT_ID::FD,
                          [bought](const Value& r) { return r["buytime"].AsInt64() <= bought; });
       }},
      {"ActivityBrillianHHDL", ACT_ID::HHDL, GetHHDLREMIND},
      {"ActivityBrillianLCFL", ACT_ID::LCFL, GetLCFLREMIND},
      {"ActivityBrillianCZLC", ACT_ID::CZLC, GetCZLCREMIND},
      {"ActivityBrillianLCFD", ACT_ID::LCFD, GetLCFDREMIND},
      {"ActivityBrilliantCSFS", ACT_ID::CSFS, GetCSFSREMINd},
      {"ActivityBrilliantLXFL", ACT_ID::LXFL,
       [] {
         for (const ChargeGrade& grade : ActChargeQueries::GetLianxuFanliList()) {
           for (const ThreeGradeRow& row : grade.grade_list) {
             if (row.RebateReached() && row.sign == 0) return 1;
           }
         }
         return 0;
       }},
      {"ActivityBrillianHHLC", ACT_ID::HHLC, [] { return MultiDayCharge(ACT_ID::HHLC); }},
      {"ActivityBrillianHHLC2", ACT_ID::HHLC2, [] { return MultiDayCharge(ACT_ID::HHLC2); }},
      {"ActivityBrillian_107", ACT_ID::ACT_107, ActChargeQueries::Act107Remind},
      {"ActivityBrilliantCZZF", ACT_ID::CZZF,
       [] {
         // Getawake gives the first unclaimed reward and nothing once all are claimed, so an empty
         // row means no dot.
         const auto row = Getawake();
         return Flag(row && row->sign == 0 && row->count <= ActChargeQueries::ToproleMation().value);
       }},
      {"ActivityBrilliantChargeGF", ACT_ID::CZGIFT, [] { return RankJoin(ACT_ID::CZGIFT); }},
      {"ActivityBrilliantCZrank", ACT_ID::CZRANK, [] { return RankJoin(ACT_ID::CZRANK); }},
      // --- Consumption
      {"ActivityBrilliantQmXiaofei", ACT_ID::QMXF, [] { return ConsumeTiers(ACT_ID::QMXF); }},
      {"ActivityBrilliantXiaofeiHK", ACT_ID::XFHK, [] { return ConsumeTiers(ACT_ID::XFHK); }},
      {"ActivityBrilliantXiaofeiGF", ACT_ID::XFGIFT, [] { return RankJoin(ACT_ID::XFGIFT); }},
      {"ActivityBrilliantXFgift", ACT_ID::XF, [] { return RankJoin(ACT_ID::XF); }},
      {"ActivityBrilliantXFZF", ACT_ID::XFZF,
       [] {
         // Here the sign has to be tested: when all rewards are claimed GetRewardCell still
         // returns the last row, marked 1, and its count may well be reached.
         const auto row = GetRewardCell();
         return Flag(row && row->sign == 0 && row->count <= ActChargeQueries::RoleInformation().value);
       }},
      {"ActivityBrilliantXFJL", ACT_ID::XFJL,
       [] {
         const int64_t today = ActChargeQueries::GetActDaily();
         return Flag(std::ranges::any_of(ActChargeQueries::GetGoldPayList(), [today](const MarkedRow& r) {
           return r.sign == 0 && r.cfg["numbers"].AsInt64() <= today;
         }));
       }},
      {"ActivityBrilliantXFGIFTFT", ACT_ID::XFGIFTFT,
       [] {
         const int64_t step = CfgOf(ACT_ID::XFGIFTFT)["money"].AsInt64();
         // Keeps the division below from dividing by zero when the act has no amount set.
         if (step <= 0) return 0;
         // Each full step spent earns one reward, and a part of a step is dropped by the integer
         // division. With a step of 100, 350 spent and 2 taken, 3 - 2 leaves one to take.
         return Flag(DataOf(ACT_ID::XFGIFTFT)["mine_num"].AsInt64() / step - ActChargeQueries::GetChongZhiLQNum() > 0);
       }},
      {"ActivityBrilliantDuihuan", ACT_ID::DH,
       [] {
         // No claim word is consulted: the dot stays lit as long as the points can pay for at
         // least one row.
         const int64_t points = DataOf(ACT_ID::DH)["mine_num"].AsInt64();
         const auto rows = EntriesOf(CfgOf(ACT_ID::DH));
         return Flag(std::ranges::any_of(rows, [points](const Value* r) { return (*r)["cost"].AsInt64() <= points; }));
       }},
      {"ActivityBrilliantJQPD", ACT_ID::JQPD,
       [] {
         // The list may be absent, and `rows` is tested before it is dereferenced. A row marked in
         // `sign` is passed over even if the score covers it.
         const auto rows = ActShopQueries::GetJQPDLeftItemList();
         const int64_t score = DataOf(ACT_ID::JQPD)["mine_num"].AsInt64();
         return Flag(rows && std::ranges::any_of(
                                 *rows, [score](const ScoreShopRow& r) { return r.sign == 0 && r.score <= score; }));
       }},
      // --- Draws and hunts
      {"ActivityBrilliantYaoqian", ACT_ID::YQ,
       [] {
         const Value& data = DataOf(ACT_ID::YQ);
         const Value& params = CfgOf(ACT_ID::YQ)["params"];
         const int64_t shakes = data["yaoqian_num"].AsInt64();
         // Once the number of shakes equals the second parameter there is nothing left to wait
         // for, whatever time has gathered.
         if (shakes == params[1].AsInt64()) return 0;
         const int64_t step = params[0].AsInt64() * 60;
         if (step <= 0 || !data.Has("yaoqian_time")) return 0;
         // Each shake uses up one step of the gathered time, and more than a full step must
         // remain. With a first parameter of 5 the step is 300; after 2 shakes a time of 901
         // leaves 301 and lights the dot, while 900 leaves exactly 300 and does not.
         return Flag(data["yaoqian_time"].AsInt64() - shakes * step > step);
       }},
      {"ActivityBrilliantXunbao", ACT_ID::XB,
       [] {
         const int64_t hunts = DataOf(ACT_ID::XB)["xunbao_num"].AsInt64();
         return CountOpen(CfgOf(ACT_ID::XB), ACT_ID::XB,
                          [hunts](const Value& r) { return r["count"].AsInt64() <= hunts; });
       }},
      {"ActivityBrilliantZhuanpan", ACT_ID::ZP, [] { return Flag(IsZPLingqu().value_or(false)); }},
      {"ActivityBrilliantShizhuang", ACT_ID::SHIZ,
       [] {
         // The first parameter is the size of one purchase from the spare amount. The test for a
         // positive step stands first in the condition, so the division is not reached with 0.
         const int64_t step = CfgOf(ACT_ID::SHIZ)["params"][0].AsInt64();
         return Flag(step > 0 && DataOf(ACT_ID::SHIZ)["spare_szxb_num"].AsInt64() / step > 0);
       }},
      {"ActivityBrilliantCJXunbao", ACT_ID::CJXB,
       [] {
         const int64_t step = CfgOf(ACT_ID::CJXB)["params"][0].AsInt64();
         return Flag(step > 0 && DataOf(ACT_ID::CJXB)["spare_xb_num"].AsInt64() / step > 0);
       }},
      {"ActivityBrilliantBaozan", ACT_ID::BZ,
       [] {
         const int64_t hunts = DataOf(ACT_ID::BZ)["baozan_num"].AsInt64();
         return CountOpen(CfgOf(ACT_ID::BZ), ACT_ID::BZ,
                          [hunts](const Value& r) { return r["times"].AsInt64() <= hunts; });
       }},
      {"ActivityBrilliantLCgift", ACT_ID::LKGIFT,
       [] {
         const Value& data = DataOf(ACT_ID::LKGIFT);
         // The entries here are separate signs, one for each shop item, rather than bits of one
         // word. Those at 0 are counted, and an available draw adds one more, so 3 open items and
         // 5 draws give 4.
         const auto open = EntriesOf(data["shop_sign"]);
         return static_cast<int>(std::ranges::count_if(open, [](const Value* s) { return s->AsInt() == 0; })) +
                Flag(data["draw_num"].AsInt64() > 0);
       }},
      {"ActivityBrilliantXFZhuanpan", ACT_ID::XFZP,
       [] {
         // Draws already made are the total less those left, and they must stay below the second
         // parameter. With 10 in total and 4 left, 6 are made: a limit of 7 lights the dot, a
         // limit of 6 does not, even though draws are left.
         const int64_t left = ActDrawQueries::GetXFZPDrawNum();
         return Flag(left > 0 &&
                     ActDrawQueries::GetXFZPAllDrawNum() - left < CfgOf(ACT_ID::XFZP)["params"][1].AsInt64());
       }},
      {"Goldturntable", ACT_ID::GOLDTT,
       [] {
         const int64_t draws = DataOf(ACT_ID::GOLDTT)["gold_draw_num"].AsInt64();
         return CountOpen(CfgOf(ACT_ID::GOLDTT)["backs"], ACT_ID::GOLDTT,
                          [draws](const Value& r) { return r["count"].AsInt64() <= draws; });
       }},
      {"ActivityBrillian_33", ACT_ID::GOLDZP,
       [] {
         // Two things light this dot: a bag that can pay for a draw, or a reached draw count not
         // yet claimed. The bag is asked first, and an empty price is not taken as one that can be
         // paid.
         const std::vector<Consume> cost = ActConsumes(CfgOf(ACT_ID::GOLDZP)["draw_consume"]["consumes"]);
         if (!cost.empty() && BagConsumes::CheckConsumesCount(cost)) return 1;
         const auto rows = ActDrawQueries::GetTurntableRewardList();
         return Flag(rows && std::ranges::any_of(*rows, [](const ActCountRow& r) {
                       return r.sign == 0 && r.cfg["count"].AsInt64() <= r.draw_num;
                     }));
       }},
      {"ActivityBrilliantDegree", ACT_ID::DEGREE,
       [] {
         // The degree may be kept by act or as one number; it is resolved once here, before the
         // rows are compared with it.
         const int64_t mine = KeyedByAct(DataOf(ACT_ID::DEGREE)["mine_num"], ACT_ID::DEGREE);
         return CountOpen(CfgOf(ACT_ID::DEGREE), ACT_ID::DEGREE,
                          [mine](const Value& r) { return r["numbers"].AsInt64() <= mine; });
       }},
      {"ActivityBrilliantEgg", ACT_ID::EGG,
       [] {
         const Value& data = DataOf(ACT_ID::EGG);
         if (data["mine_num"].AsInt64() > 0) return 1;
         const int64_t today = Today();
         const auto eggs = EntriesOf(CfgOf(ACT_ID::EGG)["egg_award"]);
         const auto open =
             std::ranges::count_if(eggs, [today](const Value* e) { return (*e)["money"].AsInt64() <= today; });
         int smashed = 0;
         for (const EggRow& egg : ActDrawQueries::GetDestorList()) smashed += egg.sign;
         // Without a claim word no egg is marked smashed.
         return Flag(open - smashed == 9);
       }},
      {"ActivityBrilliantLKDraw", ACT_ID::LKDRAW, [] { return DataOf(ACT_ID::LKDRAW)["lk_draw_num"].AsInt(); }},
      {"ActivityBrilliantDrawFL", ACT_ID::DRAWFL,
       [] { return static_cast<int>(std::max<int64_t>(ActDrawQueries::GetFanliNum().value_or(0), 0)); }},
      {"ActivityBrilliantCZZP", ACT_ID::CZZP, [] { return Flag(ActDrawQueries::GetCZZPData().draw_num > 0); }},
      {"ActivityBrilliantXYC", ACT_ID::XYC,
       [] { return Flag(ActDrawQueries::Get57RewCount(ActNum(ACT_ID::XYC)) > 0); }},
      {"ActivityBrilliantYSJD", ACT_ID::YSJD,
       [] {
         const int made = ActDrawQueries::GetMationList().All_open_count;
         const std::vector<int> tags = GetGiftTag();
         const Value& counts = CfgOf(ACT_ID::YSJD)["openCount"];
         // Boxes count from 1 in the configuration and from 0 in the vector of tags, hence i
         // beside i - 1. The number of tags sets the length of the loop.
         for (int i = 1; i <= std::ssize(tags); ++i) {
           if (At(counts, i).AsInt64() <= made && tags[static_cast<size_t>(i - 1)] == 0) return 1;
         }
         return 0;
       }},
      {"ActivityBrilliantZPHL", ACT_ID::ZPHL,
       [] {
         const auto cost = ActDrawQueries::GetIndexCostScore();
         return Flag(cost && ActDrawQueries::GetZPHLScore() > *cost);
       }},
      {"ActivityBrilliantSLLB", ACT_ID::SLLB,
       [] {
         const int64_t claimed = ActDrawState::GetTreasureReward();
         const int64_t score = ActDrawState::GetTreasureScore();
         int count = 0;
         int i = 0;
         // 32 flags: a later reward has none and counts nothing.
         for (const Value* row : EntriesOf(CfgOf(ACT_ID::SLLB)["integralAward"])) {
           // The number goes up first in the condition, so it advances for each row even when the
           // rest is not evaluated, and the claim bit is not read for a row past 32.
           count += ++i <= 32 && Bit(claimed, i) == 0 && (*row)["needIntegral"].AsInt64() <= score;
         }
         return count;
       }},
      {"ActivityBrilliantLZMB", ACT_ID::LZMB, GetDragonTreasureRemind},
      {"ActivityBrilliantGZP", ACT_ID::GZP, GetZhuanPanRemindNum},
      {"ActivityBrillianSVZP", ACT_ID::SVZP, GetSVZPREMINd},
      {"ActivityBrillianXYFP", ACT_ID::XYFP, ActDrawState::GetBrandTimes},
      {"ActivityBrilliantTSMB", ACT_ID::TSMB, [] { return Flag(ActDrawQueries::GetTSMBData().draw_num == 0); }},
      {"ActivityBrilliantACT_49", ACT_ID::ACT_49,
       [] {
         return Flag(std::ranges::any_of(ActivityBrilliantData::GetTaskDataList(), [](const Value& task) {
           return task["sign"].AsInt() == 0 && task["can_receive"].AsBool();
         }));
       }},
      // --- Shops, exchanges and events
      {"ActivityBrilliantDenglu", ACT_ID::DL,
       [] {
         // The days passed are turned into a row number from 1: with 0 days passed, row 1 and its
         // claim bit are read. Only that day's row is looked at, so an earlier day left unclaimed
         // does not light the dot.
         const int day = ActivityBrilliantData::GetActPassDay(ActNum(ACT_ID::DL)) + 1;
         const Value& sign = DataOf(ACT_ID::DL)["sign"];
         const Value& row = At(CfgOf(ACT_ID::DL)["award"], day);
         return Flag(!sign.IsNull() && !row.IsNull() && Bit(sign.AsInt64(), day) == 0);
       }},
      {"ActivityBrilliantGGAward", ACT_ID::GG, GetNoticeActRemindNum},
      {"ActivityBrillianDLJS", ACT_ID::DLJS,
       [] {
         int k = 0;
         for (const SignInDay& day : ActEventQueries::GetDLJSData()) {
           // In contrast to the daily login rule above, any day up to `dl_day` that is still
           // unclaimed counts, not just the latest one.
           if (++k <= day.dl_day && day.is_lq == 0) return 1;
         }
         return 0;
       }},
      {"ActivityBrilliantBoss", ACT_ID::BOSS,
       [] {
         // Boss k's kills are entry k of the data's list, whatever its `indx`.
         int count = 0;
         const Value& list = DataOf(ACT_ID::BOSS)["boss_list"];
         // Adds to the outer count by reference, so the grades due of all bosses end up in one
         // sum. A boss with several grades due adds more than 1.
         const auto grades_due = [&count](const Value& row, const Value& kills) {
           int j = 0;
           for (const Value* grade : EntriesOf(row["grades"])) {
             count += (*grade)["killcount"].AsInt64() <= kills["kill_num"].AsInt64() &&
                      BitN(kills["sign"].AsInt64(), ++j) == 0;
           }
         };
         const Value& rows = CfgOf(ACT_ID::BOSS)["bosscfg"];
         // The configuration may be a plain list or a table with keys. This loop serves the list
         // form, by position from 0, and the next one the keyed form, by key; in both, the kills
         // are looked up in the data in the same way as the boss.
         for (size_t k = 0; k < rows.Items().size(); ++k) grades_due(rows.Items()[k], list[k]);
         for (const Value::Member& row : rows.Members()) grades_due(row.value, list[row.key]);
         return count;
       }},
      {"ActivityBrilliantJDBS", ACT_ID::JDBS,
       [] {
         for (const BossGroup& group : ActEventQueries::GetBossKillList()) {
           if (group.awake_sign == 0 && std::ranges::all_of(group.killed, [](int k) { return k == 1; })) return 1;
         }
         return 0;
       }},
      {"ActivityBrilliantDJJJ", ACT_ID::DJJJ, [] { return Competition(ACT_ID::DJJJ); }},
      {"ActivityBrilliantCBJJ", ACT_ID::CBJJ, [] { return Competition(ACT_ID::CBJJ); }},
      {"ActivityBrilliantZCJJ", ACT_ID::ZCJJ, [] { return Competition(ACT_ID::ZCJJ); }},
      {"ActivityBrilliantBSJJ", ACT_ID::BSJJ, [] { return Competition(ACT_ID::BSJJ); }},
      {"ActivityBrilliantHZJJ", ACT_ID::HZJJ, [] { return Competition(ACT_ID::HZJJ); }},
      {"ActivityBrilliantRXJJ", ACT_ID::RXJJ, [] { return Competition(ACT_ID::RXJJ); }},
      {"ActivityBrilliantZLJJ", ACT_ID::ZLJJ, [] { return Competition(ACT_ID::ZLJJ); }},
      {"ActivityBrilliantJBJJ", ACT_ID::JBJJ, [] { return Competition(ACT_ID::JBJJ); }},
      {"ActivityBrilliantSHJJ", ACT_ID::SHJJ, [] { return Competition(ACT_ID::SHJJ); }},
      {"ActivityBrillianZGHD", ACT_ID::ZGHD,
       [] {
         const auto records = EntriesOf(ActEventQueries::GetJingJiRankingList(ActNum(ACT_ID::ZGHD)));
         return Flag(std::ranges::any_of(records, [](const Value* r) { return (*r)["state"].AsInt() == 2; }));
       }},
      // The day of the rush purchase is the activity's own, which its data counts.
      {"ActivityBrilliantQMQG", ACT_ID::QMQG,
       [] {
         const Value& day = At(CfgOf(ACT_ID::QMQG)["items"], DataOf(ACT_ID::QMQG)["act_day"].AsInt());
         if (day.IsNull()) return 0;
         // These rows have no threshold: any unclaimed row of the day counts. The claim bits are
         // numbered by the rows of this one day, not across all days.
         return CountOpen(day, ACT_ID::QMQG, [](const Value&) { return true; });
       }},
      {"ActivityBrilliantJieri", ACT_ID::JR,
       [] {
         const auto rows = ActShopQueries::GetJieriItemList();
         // Without a list the result is 0, the same as for a list with nothing to claim.
         return rows ? static_cast<int>(std::ranges::count_if(*rows, &JieriRow::can_lingqu)) : 0;
       }},
      // The purchases made of each offer, which no message counts, are counted from the record the client holds:
      // its shelf names the offer at each position, and its `sign` marks the positions bought.
      {"ActivityBrilliantTHlibao", ACT_ID::THLB,
       [] {
         const Value& config = CfgOf(ACT_ID::THLB);
         const Value& data = DataOf(ACT_ID::THLB);
         const std::vector<const Value*> shelf = EntriesOf(data["thlb_buy_times_list"]);
         const int64_t sign = data["sign"].AsInt64();
         std::map<int, int> bought;
         for (int n = 1; n <= std::ssize(shelf); ++n) {
           // Turns positions into purchases for each offer. With a shelf of offers 3, 1, 3 and a
           // sign of 5 (binary 101), positions 1 and 3 are bought, so offer 3 has 2 purchases and
           // offer 1 has none.
           if (Bit(sign, n) == 1) ++bought[shelf[static_cast<size_t>(n - 1)]->AsInt()];
         }
         int count = 0;
         int i = 0;
         // The offers stand under `items` in some configurations and directly at the top in
         // others.
         for (const Value* row : EntriesOf(config.Has("items") ? config["items"] : config)) {
           // Counts the offers that can still be bought, not the purchases left. An offer not seen
           // above gets an entry of 0 from the map, so it counts as soon as its limit is positive.
           count += (*row)["buyCount"].AsInt() > bought[++i];
         }
         return count;
       }},
      {"ActivityBrilliantMsGift", ACT_ID::MSGIFT, [] { return Flag(ActShopQueries::GetMSGIFTLevel() > 0); }},
      {"ActivityBrilliantJPDH", ACT_ID::JPDH,
       [] {
         const auto rows = ActShopQueries::GetSuperExchangeList();
         return Flag(rows && std::ranges::any_of(*rows, [](const SuperExchangeRow& r) {
                       // A limit of 0 or less means no limit, and a missing count of exchanges
                       // stands for none made. All prices of the row have to be held, not just
                       // one.
                       return (r.personLimit <= 0 || r.personLimit > r.gr_num.value_or(0)) &&
                              std::ranges::all_of(r.consume, Holds);
                     }));
       }},
      {"ActCanbaoge", ACT_ID::CBG,
       [] {
         const auto step = ActShopQueries::CheckAndGetStepCanLingquIdx();
         const auto floor = ActShopQueries::CheckAndGetFloorCanLingquIdx();
         // Either kind of reward is enough. Both queries may give nothing, so each is tested
         // before its `claimable` is read.
         return Flag((step && step->claimable) || (floor && floor->claimable));
       }},
      {"ActivityBrilliantZBG", ACT_ID::ZBG, [] { return 0; }},
      {"ActivityBrilliantKHHD", ACT_ID::KHHD,
       [] {
         const Value& data = DataOf(ACT_ID::KHHD);
         const Value& award = CfgOf(ACT_ID::KHHD)["commitaward"];
         // A need of 0 is an empty bar that claims nothing, as the page has it.
         const int64_t need = award["needhappiness"].AsInt64();
         // In this act `sign` is an amount measured against the need, not a word of claim bits,
         // and `mine_num` is what counts towards the limit of `daytimes`. With a need of 100 and 3
         // times, a sign of 100 and a mine_num of 2 light the dot; a mine_num of 3 does not.
         return Flag(data["mine_num"].AsInt64() < award["daytimes"].AsInt64() && need > 0 &&
                     need <= data["sign"].AsInt64());
       }},
      {"ActivityBrilliantBaoshi", ACT_ID::BAOSHI, [] { return CrystalTiers(ACT_ID::BAOSHI); }},
      {"ActivityBrilliantshengzhuHK", ACT_ID::SZHK, [] { return CrystalTiers(ACT_ID::SZHK); }},
      {"ActivityBrilliantFHB", ACT_ID::FHB, GetRemindRedNum},
  };
  return rules;
}

}  // namespace

// The reference is to the table's static vector, so callers may hold on to it.
const std::vector<ActRemindRule>& All() { return MakeRules(); }

int GetRemindNumByType(std::string_view name) {
  const auto& rules = All();
  const auto rule = std::ranges::find_if(rules, [name](const ActRemindRule& r) { return name == r.name; });
  // An unknown name and an act without configuration both give 0, so the caller cannot tell them
  // from an act with nothing open. Whether the act is open is not asked here;
  // GetNoticeActRemindNum asks that for itself.
  if (rule == rules.end() || !Configured(rule->act_id)) return 0;
  return rule->count();
}

// --- Rule functions

bool IsFDLingqu(int n) {
  const Value& sign = DataOf(ACT_ID::FD)["sign"];
  const Value& row = At(CfgOf(ACT_ID::FD)["awardList"], n);
  // The same test that the table's rule makes row by row, for bag n counted from 1. An n without a
  // row fails at IsTable, before its price is read.
  return !sign.IsNull() && row.IsTable() && Bit(sign.AsInt64(), n) == 0 &&
         DataOf(ACT_ID::FD)["mine_num"].AsInt64() >= row["buytime"].AsInt64();
}

bool IsBzLingqu(int n) {
  const Value& data = DataOf(ACT_ID::BZ);
  const Value& row = At(CfgOf(ACT_ID::BZ), n);
  // Answers for reward n, from 1, by the test of this act's rule in the table: the claim word
  // exists, the row exists, the bit is clear and the hunts are enough.
  return data.Has("sign") && row.IsTable() && Bit(data["sign"].AsInt64(), n) == 0 &&
         data["baozan_num"].AsInt64() >= row["times"].AsInt64();
}

// A draw takes params[2] charge tickets and params[3] consumption tickets, a ticket being `yb` gold.
std::optional<bool> IsZPLingqu() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::ZP);
  // No value means that the act is not configured, which differs from false, a draw that cannot be
  // paid. The table treats both as 0.
  if (!cfg) return std::nullopt;
  const Value& config = cfg->config;
  const Value& data = DataOf(ACT_ID::ZP);
  const double draws = data["use_num"].AsDouble();
  const double charge_step = config["tickets"][0]["yb"].AsDouble();
  const double consume_step = config["tickets"][1]["yb"].AsDouble();
  // Both steps are divisors below, so an act with an unusable ticket price ends here with false.
  if (!Divides(charge_step) || !Divides(consume_step)) return false;
  // The brackets count from 0, the comment above from 1: params[1] here is the params[2] named
  // there.
  const double need_charge = config["params"][1].AsDouble();
  const double need_consume = config["params"][2].AsDouble();
  // When the consumption is kept by act, the key comes from the id in the configuration, and from
  // ZP itself if that id names no known act.
  const double consumed =
      static_cast<double>(KeyedByAct(data["consum_gold"], ToActId(cfg->act_id).value_or(ACT_ID::ZP)));
  // Tickets earned less those used by earlier draws, rounded down after the subtraction. With 500
  // charged, 100 a ticket and 2 tickets a draw, 1 draw made leaves 3, enough for another; 2 draws
  // leave 1, which is too few.
  const double charge_tickets = std::floor(static_cast<double>(Today()) / charge_step - draws * need_charge);
  const double consume_tickets = std::floor(consumed / consume_step - draws * need_consume);
  // Both kinds of ticket must cover the next draw; a surplus of one does not make up for the
  // other.
  return !(charge_tickets < need_charge || consume_tickets < need_consume);
}

int GetNoticeActRemindNum() {
  if (!ActivityBrilliantData::CheckActOpen(ActNum(ACT_ID::GG))) return 0;
  // Adds 1 to the days passed, as the login rule does, and lights the dot while the reward of that
  // day is not recorded as received.
  return Flag(!ActEventQueries::GetNoticeActRecSign(ActivityBrilliantData::GetActPassDay(ActNum(ACT_ID::GG)) + 1));
}

std::vector<int> GetGiftTag() {
  std::vector<int> tags;
  const int64_t word = DataOf(ACT_ID::YSJD)["Grif_get_tag"].AsInt64();
  const int boxes = static_cast<int>(EntriesOf(CfgOf(ACT_ID::YSJD)["giftBox"]).size());
  // One tag for each configured box, in order, so box i is at tags[i - 1]. The YSJD rule relies on
  // that, and without boxes the result is empty.
  for (int i = 1; i <= boxes; ++i) tags.push_back(BitN(word, i));
  return tags;
}

std::optional<ContestJoinRow> Getawake() {
  const int64_t word = DataOf(ACT_ID::CZZF)["Topup_tag"].AsInt64();
  int i = 0;
  for (const Value* row : EntriesOf(CfgOf(ACT_ID::CZZF)["join_award"])) {
    // Finds the first unclaimed reward: with rows 1 and 2 claimed the result is grade 3. Whether
    // it is reached is left to the caller, which compares `count`.
    if (BitN(word, ++i) == 0) {
      return ContestJoinRow{
          .grade = i, .count = (*row)["count"].AsInt64(), .award = ActAwards((*row)["award"]), .sign = 0};
    }
  }
  return std::nullopt;
}

std::optional<ContestJoinRow> GetRewardCell() {
  const int64_t word = DataOf(ACT_ID::XFZF)["get_tag"].AsInt64();
  const auto rows = EntriesOf(CfgOf(ACT_ID::XFZF)["join_award"]);
  // The search is that of Getawake, for the first unclaimed row, but the end differs: a fully
  // claimed list still yields a row.
  for (int i = 1; i <= std::ssize(rows); ++i) {
    const Value& row = *rows[static_cast<size_t>(i - 1)];
    if (BitN(word, i) == 0) {
      return ContestJoinRow{.grade = i, .count = row["count"].AsInt64(), .award = ActAwards(row["award"]), .sign = 0};
    }
  }
  // Has to come before the return below, since back() must not be called on an empty vector.
  if (rows.empty()) return std::nullopt;
  return ContestJoinRow{.grade = static_cast<int>(rows.size()),
                        .count = (*rows.back())["count"].AsInt64(),
                        .award = ActAwards((*rows.back())["award"]),
                        .sign = 1};
}

int GetDragonTreasureRemind() {
  ActDrawState* state = ActDrawState::Find();
  if (!state) return 0;
  const Value& treasure = ActDrawState::GetDragonTreasureData();
  const std::vector<int>& claimed = state->GetDragonTreasureTimesAward();
  int k = 0;
  for (const Value* reward : EntriesOf(CfgOf(ACT_ID::LZMB)["timesAward"])) {
    ++k;
    // The claims are stored back to front: reward 1 at index 31, reward 32 at index 0. The limit
    // must be tested first, because a k of 33 would make the index negative and, once cast, huge.
    if (k > 32 || claimed[static_cast<size_t>(32 - k)] != 0) continue;
    // Only the first unclaimed reward is weighed. If the purchases do not reach it, the loop stops
    // without looking at later rewards.
    if (treasure["buy_times"].AsInt64() >= (*reward)["times"].AsInt64()) return 1;
    break;
  }
  const int things = static_cast<int>(EntriesOf(CfgOf(ACT_ID::LZMB)["things"]).size());
  for (int i = 1; i <= things; ++i) {
    // The treasure data holds numbered entries beside its named fields, one for each configured
    // thing, and an entry above 0 lights the dot.
    if (At(treasure, i).AsInt64() > 0) return 1;
  }
  return 0;
}

int GetRemindRedNum() { return Flag(ActivityBrilliantData::GetRobNum() > 0); }
// The raw count, not reduced to 0 or 1. The table's rule for the same act does not use it but asks
// Get57RewCount.
int GetRedHopeNum() { return DataOf(ACT_ID::XYC)["red_rope_count"].AsInt(); }

// Lit while the unlocked grade is ahead of the one being drawn, by however much; the difference
// itself is not passed on.
int GetZhuanPanRemindNum() { return Flag(ActDrawQueries::GetUnlockGrade() - ActDrawQueries::GetCurDrawGrade() > 0); }

int GetHHDLREMIND() {
  if (!Configured(ACT_ID::HHDL)) return 0;
  const auto levels = EntriesOf(CfgOf(ACT_ID::HHDL)["ChargeLevels"]);
  const int current = ActChargeQueries::GetCurGrade();
  // The current grade may lie past the last level, so it is capped before it serves as an index.
  // The test for less than 1 below covers an empty list and a grade of 0.
  const int level = std::min(current, static_cast<int>(levels.size()));
  if (level < 1 ||
      ActChargeQueries::GetTotalCharge() < (*levels[static_cast<size_t>(level - 1)])["paymoney"].AsInt64()) {
    return 0;
  }
  // False exactly when the cap took effect. With 5 levels and a current grade of 6, level is 5 and
  // the result is 0 although the charge covers level 5; with a grade of 3 it is 1.
  return Flag(level >= current);
}

int GetLCFLREMIND() {
  const Value& config = CfgOf(ACT_ID::LCFL);
  // Just the reward whose turn it is gets looked at. It needs both its days, measured by the
  // charge days, and the act's `pay`, measured by the charge grade.
  const Value& reward = At(config["listTbl"], ActChargeQueries::GetChargeOrder());
  // A reward without its days counts nothing.
  return Flag(reward.Has("keepday") && reward["keepday"].AsInt() <= ActChargeQueries::GetChargeDay() &&
              config["pay"].AsInt64() <= ActChargeQueries::GetChargeGrade());
}

int GetCZLCREMIND() {
  const SuperValueCharge info = ActChargeQueries::GetChaozhiInfo();
  const Value& config = CfgOf(ACT_ID::CZLC);
  // Serves both lists, each with its own amount and claim word: the daily list goes with today's
  // charge, the other with the cumulative charge. With 60 charged, prices 30 and 60 and only the
  // first bit set, row 2 makes it true.
  const auto due = [](const Value& list, int64_t charged, int64_t word) {
    int i = 0;
    for (const Value* row : EntriesOf(list)) {
      ++i;
      if ((*row)["paymoney"].AsInt64() <= charged && Bit(word, i) == 0) return true;
    }
    return false;
  };
  return Flag(due(config["everyday"], info.cur_day_charge, info.everyday_sign) ||
              due(config["manyday"], info.cumulative_charge, info.cumulative_sign));
}

// Without a claim word the bags are unmarked and count nothing.
int GetLCFDREMIND() {
  return Flag(DataOf(ACT_ID::LCFD).Has("sign") &&
              std::ranges::any_of(ActChargeQueries::GetFudaiList(), &LuckyBagRow::Claimable));
}

int GetCSFSREMINd() {
  for (const ChargeGrade& grade : ActChargeQueries::GetChargeThreeList()) {
    // Stops at the first grade with a claimable row, so the result does not tell how many there
    // are.
    if (std::ranges::any_of(grade.grade_list, &ThreeGradeRow::Claimable)) return 1;
  }
  return 0;
}

int GetSVZPREMINd() {
  if (!Configured(ACT_ID::SVZP)) return 0;
  const int64_t step = CfgOf(ACT_ID::SVZP)["lotteryIntegral"].AsInt64();
  // The number of draws that the points pay for, not a flag: 250 points at 100 a draw give 2. A
  // price of 0 or less gives 0 and keeps the division from being reached.
  return step > 0 ? static_cast<int>(ActDrawQueries::GetDrawIntegral() / step) : 0;
}

}  // namespace tavo::ActRemindRules
