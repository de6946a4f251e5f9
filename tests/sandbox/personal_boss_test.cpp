// The personal boss dungeons: each leads into a copy of a scene of its own server with its boss at the door, and is
// won with that boss.
#include <gtest/gtest.h>

#include "config/boss_cfg.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "sandbox/world.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using PersonalBoss = PlayedRole;

TEST_F(PersonalBoss, EachDungeonLeadsIntoASceneOfItsServersWithItsBossAndIsWonWithIt) {
  const auto& dungeons = server.Tables().Keep(GameFubenCfg).fubenList;
  ASSERT_GE(dungeons.size(), 2u);
  World& world = World::Of(server);
  for (const PersonalBossFuben& dungeon : dungeons) {
    SCOPED_TRACE(dungeon.fubenName);
    Gm(fmt::format("@additem {} 5", dungeon.needItem ? dungeon.needItem->id : 0));
    const std::vector<Bytes> got = Ask(CSEnterFubenReq{.fuben_id = dungeon.fubenId});
    const auto scenes = OfType<SCChangeScene>(got);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].fb_id, dungeon.fubenId);
    // "(合服)" marks a map of merged servers: only their dungeons lead into one.
    EXPECT_EQ(scenes[0].scene_name.find("合服") != std::string::npos, dungeon.Exclusivetype == 2)
        << scenes[0].scene_name;

    std::vector<int> monsters;
    for (const SCVisibleObjEnter& seen : OfType<SCVisibleObjEnter>(got)) monsters.push_back(seen.monster_id);
    EXPECT_EQ(monsters, std::vector{dungeon.BossId}) << "the dungeon's boss, and no other";

    Entity* boss = nullptr;
    for (Entity* near : world.Near(World::PlaceOf(role), 10)) {
      if (near->AsCreature() && near->AsCreature()->monster_id == dungeon.BossId) boss = near;
    }
    ASSERT_TRUE(boss);
    world.Hurt(*boss, boss->Hp(), world.Find(role));
    const auto won = OfType<SCFinishFuBen>(Step());
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].fuben_id, dungeon.fubenId);
    Ask(CSOutFubenReq{});
    EXPECT_EQ(World::PlaceOf(role).map.fb_id, 0);
  }
}

}  // namespace
}  // namespace tavo::sandbox
