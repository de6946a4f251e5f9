#include <map>
#include <vector>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/server_table.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/recharge.h"
#include "sandbox/scripted.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

struct ActChargePagesTest : PlayedRole {
  // The result of an operation, and the record that the role gets next.
  std::pair<int, Value> Claim(int act_id, int index) {
    client.Send(CSSendActivityBrillantReq{.type = 4, .act_id = act_id, .activity_index = index});
    const auto results = OfType<SCActivityBrilliant>(Step());
    EXPECT_EQ(results.size(), 1u);
    client.Send(CSSendActivityBrillantReq{.type = 3, .act_id = act_id});
    const auto records = OfType<SCActivityBrilliant>(Step());
    EXPECT_EQ(records.size(), 1u);
    if (results.empty() || records.empty()) return {-1, {}};
    return {results[0].result, ParseServerTable(records[0].act_data, "test").value_or(Value())};
  }
  Value Record(int act_id) {
    client.Send(CSSendActivityBrillantReq{.type = 3, .act_id = act_id});
    const auto records = OfType<SCActivityBrilliant>(Step());
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? Value() : ParseServerTable(records[0].act_data, "test").value_or(Value());
  }
};

// The page would read "今日充值: 200/5元" beside "已充值天数: 0/1天".
TEST_F(ActChargePagesTest, TodaysChargeCountsADayOfARebateThatOpensAfterIt) {
  for (const int act : {59, 61}) Gm("@actclose " + std::to_string(act));
  Gm("@charge 3000");
  for (const int act : {59, 61}) Gm("@actopen " + std::to_string(act));
  EXPECT_EQ(Record(59)["charge_day"].AsInt(), 1);
  EXPECT_EQ(Record(59)["charge_day"].AsInt(), 1) << "once a day";
  EXPECT_EQ(Record(61)["fanli_list"][0]["charge_day"].AsInt(), 1);
}

// On the server's second day, after 100元 charged yesterday and 18元 today: an activity opened today counts today
// alone, one opened as of the server's first day counts both days of the charge record, and each tier the days whose
// charge reached it.
TEST_F(ActChargePagesTest, AnActivityOpenedAsOfTheFirstDayCountsTheEarlierDaysOfTheChargeRecord) {
  SetOpenDay(server, 2);
  SetChargeTotal(server, role, 20000);
  Gm("@charge 3600");
  ASSERT_EQ(ChargeDays(role), 2);
  Gm("@actopen 59");
  EXPECT_EQ(ActivityConfig(server, 59)["beg_time"].AsInt64(), DayStart(server.UnixTime()));
  EXPECT_EQ(Record(59)["charge_day"].AsInt(), 1) << "opened today, it holds today's charge alone";
  Gm("@actsince 1");
  for (const int act : {72, 108}) Gm("@actopen " + std::to_string(act) + " 3");
  EXPECT_EQ(ActivityConfig(server, 72)["beg_time"].AsInt64(), DayStart(server.UnixTime()) - 86400);
  EXPECT_EQ(Record(72)["charge_days"].AsInt(), 2);
  EXPECT_EQ(Record(72)["charge_days"].AsInt(), 2) << "counted once";
  const Value groups = Record(108)["hhlc_data"];
  const Value config = ActivityOwnConfig(server, 108);
  ASSERT_GE(ActivityEntries(config).size(), 1u);
  for (size_t g = 0; g < ActivityEntries(config).size(); ++g) {
    const int64_t need = ActivityEntries(config)[g]["paycount"].AsInt64();
    const int days = (need <= 20000 ? 1 : 0) + (need <= 3600 ? 1 : 0);
    EXPECT_EQ(groups[g]["day_num"].AsInt(), days) << "a group of " << need;
  }
}

// The same day, with the single charge and the charge rebate opened as of the server's first day: each counts the
// charges of the charge record that its period holds, yesterday's one charge of 100元 and today's of 18元, by the tier
// or band that holds each. Each rebate was paid at its charge, and a charge made while the rebate runs pays its share
// into the purse as it is made: a look at the page pays nothing.
TEST_F(ActChargePagesTest, AnActivityOpenedAsOfTheFirstDayCountsYesterdaysSingleChargeAndItsRebate) {
  SetOpenDay(server, 2);
  SetLoginDays(role, 2);
  SetChargeTotal(server, role, 20000);
  Gm("@charge 3600");
  const auto earned = [](const Value& record) {
    std::vector<int> claims;
    for (const Value& tier : record["lingqu_times"].Items()) claims.push_back(tier["index"].AsInt());
    return claims;
  };
  Gm("@actsince 1");
  Gm("@actopen 47");
  EXPECT_EQ(earned(Record(47)), (std::vector<int>{1, 0, 1})) << "6-29元 today, 100-648元 yesterday";
  auto [result, record] = Claim(47, 3);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(record["sign_times"][2]["times"].AsInt(), 1);
  EXPECT_EQ(Claim(47, 3).first, 1) << "the tier's one claim is taken";
  EXPECT_EQ(Claim(47, 2).first, 1) << "no charge of 30-99元";

  const int64_t gold = role.Get(OBJ_ATTR::ACTOR_GOLD);
  Gm("@actopen 9");
  EXPECT_EQ(Record(9)["charge_fanli"].AsInt64(), 3000 + 360) << "15 % of 20000 and 10 % of 3600";
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD), gold) << "both were paid at their charges";
  Gm("@charge 1000");
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD), gold + 1000 + 100) << "10 % of 1000, at the charge";
  EXPECT_EQ(Record(9)["charge_fanli"].AsInt64(), 3460);
  EXPECT_EQ(Record(9)["charge_fanli"].AsInt64(), 3460);
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD), gold + 1000 + 100) << "the looks paid nothing";
  Gm("@actclose 9");
  Gm("@charge 1000");
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD), gold + 2000 + 100) << "no rebate while the activity is closed";
}

// On the server's second day, after 23000 gold consumed yesterday and 3600 today: the pages that count the
// consumption of their period count both days when the period began yesterday, today's alone when it began today,
// and the pages of the day's consumption count today's whatever their period.
TEST_F(ActChargePagesTest, ThePagesOfAPeriodsConsumptionCountTheEarlierDaysThatItHolds) {
  SetOpenDay(server, 2);
  SetLoginDays(role, 2);
  Gm("@consumed 23000");
  role.Add(OBJ_ATTR::ACTOR_GOLD, 3600);
  Gm("@consume 3600");
  Gm("@actopen 28");
  EXPECT_EQ(Record(28)["consum_gold"].AsInt64(), 3600) << "opened today, it holds today's consumption alone";
  Gm("@actsince 1");
  // Each page's sum, by the field that its record gives it.
  const std::vector<std::pair<int, std::string>> of_the_period = {
      {29, "consum_gold"}, {52, "mine_num"},     {87, "mine_num"},   {88, "mine_num"},
      {89, "act_pay_num"}, {94, "gold_consume"}, {46, "gold_46_num"}};
  std::map<int, int64_t> sums, both_days;
  for (const auto& [act, field] : of_the_period) {
    Gm("@actopen " + std::to_string(act));
    sums[act] = Record(act)[field].AsInt64();
    both_days[act] = 23000 + 3600;
  }
  EXPECT_EQ(sums, both_days) << "opened as of the server's first day";
  Gm("@actopen 45");
  const int64_t per_draw = ActivityOwnConfig(server, 45)["money"].AsInt64();
  ASSERT_GT(per_draw, 0);
  EXPECT_EQ(Record(45)["lk_draw_num"].AsInt64(), (23000 + 3600) / per_draw);
  for (const int act : {27, 90}) Gm("@actopen " + std::to_string(act));
  EXPECT_EQ(Record(27)["consum_gold"].AsInt64(), 3600) << "the consumption wheel's day";
  EXPECT_EQ(Record(90)["today_value"].AsInt64(), 3600) << "the contest's day";
  EXPECT_EQ(role.State<SCChargeInfoData>().day_consume_gold_num, 3600);
  // A tier that only the earlier days reach is claimed.
  const std::vector<Value> tiers = ActivityEntries(ActivityOwnConfig(server, 29));
  ASSERT_FALSE(tiers.empty());
  const int last = static_cast<int>(tiers.size());
  ASSERT_GT(tiers.back()["money"].AsInt64(), 3600);
  ASSERT_LE(tiers.back()["money"].AsInt64(), 23000 + 3600);
  EXPECT_EQ(Claim(29, last).first, 0);
}

TEST_F(ActChargePagesTest, AThresholdTierIsClaimedOnceWhenTheChargeTotalReachesIt) {
  const auto charged = OfType<SCActivityBrilliant>(Gm("@charge 3550"));
  ASSERT_EQ(charged.size(), 2u) << "the records that count charges go out again";
  auto [result, record] = Claim(107, 3);
  EXPECT_EQ(result, 1) << "6000 is not reached";
  EXPECT_EQ(record["pay_money"].AsInt(), 3550);
  std::tie(result, record) = Claim(107, 2);
  EXPECT_EQ(result, 0);
  ASSERT_EQ(record["sign"].Items().size(), 32u);
  EXPECT_EQ(record["sign"][30].AsInt(), 1) << "tier 2 at entry 33 - 2";
  EXPECT_EQ(record["sign"][31].AsInt(), 0);
  std::tie(result, record) = Claim(107, 2);
  EXPECT_EQ(result, 1) << "claimed before";
  EXPECT_EQ(Claim(107, 40).first, 1) << "no such tier";
}

TEST_F(ActChargePagesTest, TheRepeatChargeClaimsOncePerStepOfTodayUntilANewDay) {
  Gm("@charge 20000");
  EXPECT_EQ(Claim(14, 0).first, 0);
  auto [result, record] = Claim(14, 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(record["lingqu_num"].AsInt(), 2);
  EXPECT_EQ(Claim(14, 0).first, 1) << "a third step is not charged";
  Gm("@passday");
  std::tie(result, record) = Claim(14, 0);
  EXPECT_EQ(result, 1) << "today's charge starts anew";
  EXPECT_EQ(record["lingqu_num"].AsInt(), 0);
}

// Every ranking reads one record of the players' sums: a player stands with one sum wherever one thing is counted,
// what it charged or consumed today is part of what it did over the span, charged sums are whole 元, and the charge
// rankings are not the consumption rankings.
TEST_F(ActChargePagesTest, EveryRankingReadsOneRecordOfThePlayersSums) {
  enum Kind { kCharged, kChargedToday, kConsumed, kConsumedToday };
  const std::pair<int, Kind> acts[] = {{11, kCharged}, {17, kCharged},  {30, kCharged},       {18, kChargedToday},
                                       {87, kConsumed}, {88, kConsumed}, {90, kConsumedToday}};
  std::map<Kind, std::map<std::string, int64_t>> sums;
  std::map<int, std::vector<std::pair<std::string, int64_t>>> listed;
  for (const auto& [act, kind] : acts) {
    SCOPED_TRACE(act);
    Gm("@actopen " + std::to_string(act));
    const Value record = Record(act);
    auto& rows = listed[act];
    for (const Value& row : record["rank_list"].Items())
      if (!row.IsNull()) rows.emplace_back(row[1].AsString(), row[2].AsInt64());
    for (const char* key : {"topupRank_data", "ranking_data"}) {
      for (const Value& row : record[key].Items())
        if (!row.IsNull()) rows.emplace_back(row["role_name"].AsString(), row["rank_count"].AsInt64());
    }
    ASSERT_GE(rows.size(), 3u);
    for (const auto& [name, amount] : rows) {
      EXPECT_TRUE(name.starts_with("s1.")) << name;
      EXPECT_TRUE((kind != kCharged && kind != kChargedToday) || amount % 200 == 0) << name << " " << amount;
      const auto [held, fresh] = sums[kind].emplace(name, amount);
      EXPECT_EQ(held->second, amount) << name << " holds another sum on another ranking of the same count";
    }
  }
  for (const auto& [today, span] : {std::pair{kChargedToday, kCharged}, std::pair{kConsumedToday, kConsumed}}) {
    for (const auto& [name, amount] : sums[today]) {
      ASSERT_TRUE(sums[span].contains(name)) << name << " did today what the span does not count";
      EXPECT_LE(amount, sums[span][name]) << name;
    }
  }
  EXPECT_NE(listed[17], listed[87]) << "the charge ranking lists the consumption ranking's players and sums";
}

// No scripted player spends more than it charged and its charges gave back. The span holds the server's two days, and
// a player's charges are one of yesterday's and one of today's, each given back at the charge rebate's band for it.
TEST_F(ActChargePagesTest, NoPlayerSpendsMoreThanItsChargesAndTheirRebates) {
  EnsureCast(server);
  const std::vector<Value> bands = ActivityEntries(ActivityOwnConfig(server, 9));
  ASSERT_GE(bands.size(), 3u);
  const auto rebate = [&bands](int64_t pay) -> int64_t {
    for (const Value& band : bands) {
      if (pay >= band["minPayMoney"].AsInt64() && (!band.Has("maxPayMoney") || pay <= band["maxPayMoney"].AsInt64()))
        return pay * band["rebateRate"].AsInt64() / 10000;
    }
    return 0;
  };
  int spenders = 0;
  for (Role* other : server.Roles()) {
    if (!IsScripted(*other)) continue;
    const CastSums sums = CastSumsOf(*other);
    spenders += sums.consumed > 0;
    const int64_t yesterday = sums.charged - sums.charged_today;
    ASSERT_GE(yesterday, 0) << other->name;
    const int64_t had = sums.charged + rebate(yesterday) + rebate(sums.charged_today);
    EXPECT_LE(sums.consumed, had) << other->name << " charged " << sums.charged << " and spent " << sums.consumed;
    EXPECT_LE(sums.consumed_today, sums.consumed) << other->name;
  }
  EXPECT_GE(spenders, 3);
}

// A player short of one place's amount who meets a lower one's takes the best place he meets, and the places above
// him that nobody meets stand vacant: the consumption ranking read 未上榜 for 3600 diamonds beside a place asking 2000.
TEST(RankingPlaces, EachAmountTakesTheBestPlaceItMeetsBelowTheOneBefore) {
  const std::vector<int64_t> least = {10000, 8000, 6000, 4000, 2000};
  const struct {
    std::vector<int64_t> amounts;
    std::vector<int> places;
  } cases[] = {
      {{3600}, {5}},
      {{12000, 3600}, {1, 5}},
      {{9000, 8500, 3600}, {2, 3, 5}},
      {{5000, 5000, 5000}, {4, 5, 0}},
      {{10000, 10000, 10000, 10000, 10000, 10000}, {1, 2, 3, 4, 5, 0}},
      {{1999, 100}, {0, 0}},
      {{}, {}},
  };
  for (const auto& [amounts, places] : cases) {
    EXPECT_EQ(PlacesByAmount(least, amounts), places) << testing::PrintToString(amounts);
  }
  EXPECT_EQ(PlacesByAmount({}, {500}), std::vector<int>{0});
}

// Every ranking and contest lists each holder at his own place, vacant places as nothing, and the role's place is the
// one that holds its amount.
TEST_F(ActChargePagesTest, TheRankingsHoldTheRoleAtThePlaceItsAmountMeets) {
  Gm("@charge 3600");
  Gm("@consume 3600");
  for (const int act : {11, 17, 18, 30, 87, 88, 90}) {
    SCOPED_TRACE(act);
    Gm("@actopen " + std::to_string(act));
    const Value record = Record(act);
    const bool contest = act == 18 || act == 90;
    const Value& list = record[act == 18 ? "topupRank_data" : act == 90 ? "ranking_data" : "rank_list"];
    const int mine = (act == 18 ? record["todayRank_num"] : act == 90 ? record["ranktoday_num"] : record["mine_rank"]).AsInt();
    for (size_t p = 0; p < list.Items().size(); ++p) {
      const Value& row = list.Items()[p];
      if (row.IsNull()) continue;
      EXPECT_EQ((contest ? row["rank_num"] : row[0]).AsInt64(), static_cast<int64_t>(p + 1));
    }
    if (act == 87 || act == 88 || act == 90) {
      ASSERT_GT(mine, 0) << "3600 consumed meets a place";
      ASSERT_GE(std::ssize(list.Items()), mine);
      const Value& own = list.Items()[static_cast<size_t>(mine - 1)];
      EXPECT_EQ((contest ? own["rank_count"] : own[2]).AsInt64(), 3600);
    }
  }
}

}  // namespace
}  // namespace tavo::sandbox
