// A boss that the role kills in the world counts on every page that counts the day's boss kills: the bounty, the
// boss investment and its plan, and the welfare turntable's boss task.
#include <gtest/gtest.h>

#include "protocolcommon/protocol/protocol_220_investment.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "sandbox/world.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using BossKills = PlayedRole;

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

}  // namespace
}  // namespace tavo::sandbox
