#include <gmock/gmock.h>

#include <bit>
#include <map>

#include "base/random.h"
#include "base/server_table.h"
#include "protocolcommon/protocol/protocol_216_ranking.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

// The shop, draw and event pages' rules, on activities that a GM line opens.
struct ActPagesTest : PlayedRole {
  void Open(int act_id) { Gm("@actopen " + std::to_string(act_id) + " 3"); }

  // The result of an operation (its code, index and fields), and the record that the role gets next.
  struct Outcome {
    int result = -1;
    int index = 0;
    Value fields;
    Value record;
  };
  Value Record(int act_id) {
    const auto records = AskFor<SCActivityBrilliant>(CSSendActivityBrillantReq{.type = 3, .act_id = act_id});
    if (records.empty()) ADD_FAILURE() << "no record";
    return records.empty() ? Value() : ParseServerTable(records[0].act_data, "test").value_or(Value());
  }
  Outcome Operate(int act_id, int index, int tag = 0, int op = 0) {
    client.Send(
        CSSendActivityBrillantReq{.type = 4, .act_id = act_id, .activity_index = index, .act_tag = tag, .op_type = op});
    const auto results = OfType<SCActivityBrilliant>(Step());
    client.Send(CSSendActivityBrillantReq{.type = 3, .act_id = act_id});
    const auto records = OfType<SCActivityBrilliant>(Step());
    if (results.empty() || records.empty()) {
      ADD_FAILURE() << "no answer";
      return {};
    }
    return {results[0].result, results[0].activity_index,
            ParseServerTable(results[0].act_result, "test").value_or(Value()),
            ParseServerTable(records[0].act_data, "test").value_or(Value())};
  }
};

TEST_F(ActPagesTest, PurchasesCheckTheSoldMarkTheLimitAndTheMoney) {
  // The special offers' shelf is three of five offers drawn at random; this seed's shelf holds the one that costs
  // charge points (offer 2), and the test finds where.
  Random::Seed(2);
  for (const int act : {44, 65, 56, 48}) Open(act);
  Gm("@addmoney 3 1000");
  const Value shelf = Record(44)["thlb_buy_times_list"];
  int for_money = 0, for_points = 0;
  for (size_t k = 0; k < shelf.Items().size(); ++k) (shelf[k].AsInt() == 2 ? for_points : for_money) = int(k) + 1;
  ASSERT_TRUE(for_money && for_points) << "the seed's shelf has no charge-point offer";
  Outcome bought = Operate(44, for_money);
  EXPECT_EQ(bought.result, 0);
  EXPECT_EQ(bought.record["sign"].AsInt(), 1 << (for_money - 1));
  EXPECT_EQ(Operate(44, for_money).result, 1) << "sold";
  EXPECT_EQ(Operate(44, for_points).result, 1) << "30 charge points are not charged";
  Gm("@charge 300");
  EXPECT_EQ(Operate(44, for_points).result, 0);
  EXPECT_EQ(Operate(44, 9).result, 1) << "no such offer";

  // The super exchange: an item price, then the player's limit of 2.
  Gm("@additem 5937 10");
  EXPECT_EQ(Operate(65, 1).result, 0);
  Outcome second = Operate(65, 1);
  EXPECT_EQ(second.result, 0);
  EXPECT_EQ(second.record["super_exc_list"][0]["gr_num"].AsInt(), 2);
  EXPECT_EQ(Operate(65, 1).result, 1) << "the player's limit";

  // Levels in turn.
  EXPECT_EQ(Operate(56, 2).result, 1) << "level 1 comes first";
  EXPECT_EQ(Operate(56, 1).result, 0);
  EXPECT_EQ(Operate(56, 2).record["sign"].AsInt(), 3);
  EXPECT_EQ(Operate(48, 1, 2).result, 1);
  EXPECT_EQ(Operate(48, 2, 1).record["buy_level"].AsInt(), 1 << 4);
  Gm("@addmoney 3 -100000");
  EXPECT_EQ(Operate(48, 1, 1).result, 1) << "no money: nothing is taken or given";
  EXPECT_EQ(Operate(65, 2).result, 1) << "the yuanbao price is not held";
}

TEST_F(ActPagesTest, DrawsPayWithTheScoreAndTheChargeAndFlipsTurnOneCardAtATime) {
  for (const int act : {57, 54, 93}) Open(act);
  EXPECT_EQ(Operate(57, 0).result, 1) << "no score";
  EXPECT_EQ(Operate(54, 0).result, 1) << "1000 gold a draw";
  Gm("@charge 2000");
  Outcome wheel = Operate(54, 0);
  EXPECT_EQ(wheel.result, 0);
  EXPECT_THAT(wheel.record["record_54"].AsString(), testing::HasSubstr("#"));
  EXPECT_EQ(Operate(54, 0).result, 0) << "two draws for 2000 gold";
  EXPECT_EQ(Operate(54, 0).result, 1);

  Gm("@charge 1000");  // 3000 in all: the score wheel's charge task gives 100 a step of 1000
  Outcome drawn = Operate(57, 0);
  EXPECT_EQ(drawn.result, 0);
  EXPECT_GE(drawn.index, 1);
  EXPECT_EQ(drawn.record["mine_num"].AsInt(), 200);
  EXPECT_EQ(std::popcount(static_cast<uint64_t>(Operate(57, 0).record["sign"].AsInt64())), 2)
      << "a score equal to the cost of 200 pays";
  EXPECT_EQ(Operate(57, 0).result, 1);

  Gm("@addmoney 3 1000");
  Outcome flip = Operate(93, 3, 0, 1);
  EXPECT_EQ(flip.result, 0);
  EXPECT_EQ(flip.fields["opt_type"].AsInt(), 1);
  EXPECT_GE(flip.fields["cards"][2][0].AsInt(), 1) << "card 3 shows its prize";
  EXPECT_EQ(flip.fields["cards"][0][0].AsInt(), 0);
  EXPECT_EQ(Operate(93, 3, 0, 1).result, 1) << "turned already";
  Outcome records = Operate(93, 0, 0, 3);
  EXPECT_THAT(records.fields["record_str"].AsString(), testing::HasSubstr("#1#"));
  EXPECT_EQ(Operate(93, 0, 0, 2).record["cards"].Items().size(), 0u) << "the deal is over";
}

// A wheel's record is the server's: the scripted players' draws are in it beside the role's own.
TEST_F(ActPagesTest, TheWheelRecordsNameTheScriptedPlayersWhoDrewThere) {
  Gm("@bots");
  const struct {
    int act_id;
    const char* record;
  } kWheels[] = {{54, "record_54"}, {78, "cz_draw_record"}, {38, "gold_draw_record"}, {85, "tsmb_list"}};
  for (const auto& wheel : kWheels) {
    SCOPED_TRACE(wheel.act_id);
    Open(wheel.act_id);
    const auto text = [&] {
      const Value record = Record(wheel.act_id);
      return wheel.act_id == 85 ? record["tsmb_list"]["record_list"].AsString() : record[wheel.record].AsString();
    };
    EXPECT_EQ(text(), "");
    Gm("@bot s1.青锋 wheeldraw " + std::to_string(wheel.act_id));
    Gm("@bot s1.紫烟 wheeldraw " + std::to_string(wheel.act_id));
    const std::string drawn = text();
    EXPECT_TRUE(drawn.starts_with("s1.青锋#")) << drawn;
    EXPECT_THAT(drawn, testing::HasSubstr(";s1.紫烟#"));
  }
  EXPECT_THAT(Gm("@bot s1.青锋 wheeldraw 57"), testing::IsEmpty()) << "a wheel without a record";
}

TEST_F(ActPagesTest, TheMoneyTreeCountsTheOnlineTimeFromTheLoginUntilTheFirstShake) {
  Open(95);
  Step(20 * 60);  // online for 20 minutes before the page is first opened
  const int64_t login = server.UnixTime() - 20 * 60;
  EXPECT_EQ(Record(95)["last_yaoqian_time"].AsInt64(), login) << "the page counts from the login";
  Step(5 * 60);
  EXPECT_EQ(Record(95)["last_yaoqian_time"].AsInt64(), login) << "a later record counts from the same moment";
  EXPECT_EQ(Operate(95, 0).result, 1) << "25 minutes online: no shake is due yet";
  Step(5 * 60);
  const Outcome shaken = Operate(95, 0);
  EXPECT_EQ(shaken.result, 0) << "30 minutes online since the login";
  EXPECT_EQ(shaken.record["last_yaoqian_time"].AsInt64(), server.UnixTime()) << "then from the shake";
  EXPECT_EQ(shaken.record["yaoqian_num"].AsInt(), 1);
}

TEST_F(ActPagesTest, EventDaysAreClaimedOnceWhenTheyHaveCome) {
  for (const int act : {22, 23, 26}) Open(act);
  EXPECT_EQ(Operate(22, 2).result, 1) << "day 2 has not come";
  EXPECT_EQ(Operate(22, 1).record["sign"].AsInt(), 1);
  EXPECT_EQ(Operate(22, 1).result, 1) << "claimed";
  EXPECT_EQ(Operate(23, 1).record["dl_day"].AsInt(), 1);
  EXPECT_EQ(Operate(26, 1).result, 0);
  EXPECT_EQ(Operate(26, 1).result, 1) << "once a day";
  Gm("@passday");
  EXPECT_EQ(Operate(22, 2).result, 0);
  EXPECT_EQ(Operate(26, 2).result, 0);
}

// The level competition ranks the role by the circle and level that its gear rows compare, from its entry condition
// (2转80级) on, and the scripted players by theirs against the same condition: the highest of them, s1.玄机, stands at
// 2转78级, as the level ranking shows, so none is ranked there.
TEST_F(ActPagesTest, TheLevelCompetitionRanksTheRoleByItsCircleAndLevel) {
  Open(8);
  const auto rank_of = [&](int circle, int level) {
    Gm("@circle " + std::to_string(circle));
    Gm("@level " + std::to_string(level));
    return Record(8)["mine_rank"].AsInt();
  };
  EXPECT_EQ(rank_of(1, 80), 0) << "short of the entry condition";
  EXPECT_EQ(Record(8)["rank_list"].Items().size(), 0u) << "the cast is short of it";
  EXPECT_EQ(rank_of(2, 80), 1);
  EXPECT_EQ(Record(8)["rank_list"][0][1].AsString(), role.name);
}

// The notice names the siege's days as its calendar holds them: the special first siege of open-server day 3, then
// Tuesday, Thursday and Saturday at 20:00.
TEST_F(ActPagesTest, TheNoticeNamesTheSiegesDaysOfItsCalendar) {
  Open(120);
  const std::string notice = Record(120)["hggg_record"].AsString();
  EXPECT_THAT(notice, testing::HasSubstr("王城争霸开服第3天 20:00首战，此后每周二、四、六 20:00开启。"));
  EXPECT_THAT(notice, testing::Not(testing::HasSubstr("每周六晚八点")));
  // The world boss comes at the hour of the daily list; the all-server boss, as its page says, at none named.
  EXPECT_THAT(notice, testing::HasSubstr("全民BOSS降临野外"));
  EXPECT_THAT(notice, testing::Not(testing::HasSubstr("中午十二点")));
}

// The growth competitions rank the scripted players of the server with the values that the rankings show for the same
// growth: the wing, office and war-pet competitions list the players of those rankings, each with its value there.
TEST_F(ActPagesTest, TheGrowthCompetitionsRankTheScriptedPlayersAsTheRankingsDo) {
  const std::pair<int, int> kinds[] = {{5, 2}, {75, 5}, {98, 8}};  // competition, ranking
  for (const auto& [act, ranking] : kinds) {
    SCOPED_TRACE(act);
    Open(act);
    std::map<std::string, int64_t> listed;
    const Value record = Record(act);
    for (const Value& row : record["rank_list"].Items()) listed[row[1].AsString()] = row[2].AsInt64();
    std::map<std::string, int64_t> ranked;
    const auto rows = OfType<SCReturnRankinglistData>(Ask(CSRankingListDataReq{.rankinglist_type = ranking}));
    ASSERT_FALSE(rows.empty());
    for (const RankingRowInfo& row : rows[0].rankinglist_list) {
      if (row.role_name != role.name) ranked[row.role_name] = row.ranking_value;  // the role's own value is its own
    }
    EXPECT_GE(listed.size(), 3u);
    EXPECT_EQ(listed, ranked);
  }
  for (const int act : {2, 40, 41, 70}) {
    Open(act);
    const Value list = Record(act)["rank_list"];
    EXPECT_GE(list.Items().size(), 3u) << act;
    for (const Value& row : list.Items()) EXPECT_TRUE(row[1].AsString().starts_with("s1.")) << act;
  }
}

}  // namespace
}  // namespace tavo::sandbox
