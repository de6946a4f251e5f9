// A boss that the role kills in the world counts on every page that counts the day's boss kills: the bounty, the
// boss investment and its plan, and the welfare turntable's boss task.
#include <gtest/gtest.h>

#include "base/server_table.h"
#include "protocolcommon/protocol/protocol_220_investment.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/activity_points.h"
#include "sandbox/world.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

struct BossKills : PlayedRole {
  Value Record(int act_id) {
    client.Send(CSSendActivityBrillantReq{.type = 3, .act_id = act_id});
    const auto records = OfType<SCActivityBrilliant>(Step());
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? Value() : ParseServerTable(records[0].act_data, "test").value_or(Value());
  }
  int64_t TurntableKills() {
    client.Send(CSWelfareTurnbelReq{.idx = 5});
    const auto info = OfType<SCWelfareTurnbelInfo>(Step());
    EXPECT_EQ(info.size(), 1u);
    return info.empty() ? -1 : info[0].state.kill_boss_num;
  }
};

constexpr int kWolfKing = 102;  // a boss of level 45

TEST_F(BossKills, ABossKilledInTheWorldCountsForTheInvestmentAndTheTurntable) {
  World& world = World::Of(server);
  Entity* boss = world.SpawnMonster(World::PlaceOf(role), kWolfKing);
  ASSERT_TRUE(boss);
  Entity* monster = world.SpawnMonster(World::PlaceOf(role), 1);
  ASSERT_TRUE(monster);
  world.Hurt(*monster, monster->Hp(), world.Find(role));
  EXPECT_TRUE(OfType<SCBossInvestmentInfo>(Step()).empty()) << "a monster that is no boss counts nowhere";

  world.Hurt(*boss, boss->Hp(), world.Find(role));
  const std::vector<Bytes> got = Step();
  const auto investment = OfType<SCBossInvestmentInfo>(got);
  ASSERT_EQ(investment.size(), 1u);
  ASSERT_GE(investment[0].list.size(), 2u);
  EXPECT_EQ(investment[0].list[0].count, 0) << "type 1 asks for bosses of level 60";
  const auto plan = OfType<SCInvestmentResult>(got);
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].boss_count, 1);
  const auto turntable = OfType<SCWelfareTurnbelChange>(got);
  ASSERT_EQ(turntable.size(), 1u);
  EXPECT_EQ(turntable[0].state.kill_boss_num, 1);

  // A boss of a type's level counts for that type.
  Entity* stronger = world.SpawnMonster(World::PlaceOf(role), kWolfKing);
  ASSERT_TRUE(stronger);
  stronger->Attr()->Set(OBJ_ATTR::CREATURE_LEVEL, 60);
  world.Hurt(*stronger, stronger->Hp(), world.Find(role));
  const auto after = OfType<SCBossInvestmentInfo>(Step());
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].list[0].count, 1);
  EXPECT_EQ(after[0].list[1].count, 0) << "type 2 asks for bosses of level 80";
}

// One record of the day's kills: the turntable's task, the boss activity by kind, the egg's task and the two score
// pages' tasks, the plain and the one of a level and above, read the same kills, which the day's kill task counts
// too; a new day starts them again, while the investment keeps what it counted.
TEST_F(BossKills, EveryPageReadsTheDaysKillsOfOneRecord) {
  for (const int act : {35, 36, 49, 57}) Gm("@actopen " + std::to_string(act));
  Gm("@bosskills 3 60 1");
  Gm("@bosskills 2 85 2");
  World& world = World::Of(server);
  Entity* boss = world.SpawnMonster(World::PlaceOf(role), kWolfKing);
  ASSERT_TRUE(boss);
  world.Hurt(*boss, boss->Hp(), world.Find(role));
  Step();

  EXPECT_EQ(TurntableKills(), 6);
  const Value by_kind = Record(36)["boss_list"];
  EXPECT_EQ(by_kind[size_t{0}]["kill_num"].AsInt64(), 4) << "field bosses";
  EXPECT_EQ(by_kind[size_t{1}]["kill_num"].AsInt64(), 2) << "rebirth bosses";
  EXPECT_EQ(Record(35)["task_list"][size_t{0}]["task_mine"].AsInt64(), 50) << "ten a kill, up to its most of 50";
  // Act 49's tasks by type: its type 5 asks for level 80.
  const Value tasks = Record(49)["rank_list"];
  EXPECT_EQ(tasks["4"][size_t{0}].AsInt64(), 6);
  EXPECT_EQ(tasks["5"][size_t{0}].AsInt64(), 2);
  // Act 57's fourth task counts every kill, its fifth those of level 60 and above.
  const Value wheel = Record(57)["rank_list"];
  EXPECT_EQ(wheel[size_t{3}][size_t{0}].AsInt64(), 6);
  EXPECT_EQ(wheel[size_t{4}][size_t{0}].AsInt64(), 5);
  EXPECT_EQ(ActivityTaskTimes(role, ActivityTask::kKills), 6) << "the day's kill task, by the GM line as in the world";

  const auto kept = OfType<SCInvestmentResult>(Gm("@passday"));
  EXPECT_EQ(TurntableKills(), 0);
  EXPECT_EQ(Record(36)["boss_list"][size_t{0}]["kill_num"].AsInt64(), 0);
  EXPECT_EQ(Record(57)["rank_list"][size_t{3}][size_t{0}].AsInt64(), 0);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back().boss_count, 6) << "the plan counts over its span";
}

}  // namespace
}  // namespace tavo::sandbox
