// The client and the sandbox's world together.
#include "sandbox/world.h"

#include <fmt/core.h>

#include "game/common/scene_requests.h"
#include "game/common/session_keys.h"
#include "game/scene/scene_area.h"
#include "platform/platform.h"
#include "sandbox/accounts.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"

namespace tavo {
namespace {

using sandbox::Entity;
using sandbox::World;

class WorldTest : public PlayingTest {
 protected:
  World& world() { return World::Of(server()); }
  const sandbox::Place& MyPlace() { return World::PlaceOf(role()); }

  bool WalkTo(Tile tile) {
    bool ended = false;
    return Me().DoMoveByPos(tile, 0, [&] { ended = true; }) && RunUntil([&] { return ended; }, 60);
  }

  static std::set<ObjId> ServerIds() {
    std::set<ObjId> ids;
    for (const SceneObj* obj : Scene::Instance().GetObjList()) {
      if (obj->GetObjId() > 0) ids.insert(obj->GetObjId());
    }
    return ids;
  }

  // The client holds what it held before, less a monster that went while it was away, and can walk on.
  void ExpectBackInTheWorld(const std::function<void()>& reconnect) {
    Gm("@teleport 1 52 30");
    const std::set<ObjId> ids = ServerIds();
    const Tile tile = Me().GetLogicPos();
    const ObjId stale = world().SpawnMonster(MyPlace(), 1)->id;
    Wait(0.2);
    ASSERT_TRUE(ServerIds().contains(stale));
    const ObjRef<> old_me = &Me();

    server().DropConnections();
    world().Remove(stale);
    reconnect();
    ASSERT_TRUE(RunUntil([&] { return !old_me && HasRole() && Scene::Instance().GetSceneId() == 1; }, 60));
    Wait(2);
    EXPECT_EQ(ServerIds(), ids);
    EXPECT_EQ(Me().GetLogicPos(), tile);
    EXPECT_TRUE(WalkTo(tile + Tile{0, -3}));
    EXPECT_EQ(MyPlace().tile, Me().GetLogicPos());
  }
};

TEST_F(WorldTest, TheRoleWalksFromTheTownThroughADoorToAField) {
  EXPECT_EQ(Scene::Instance().GetSceneName(), "龙城");
  EXPECT_EQ(Me().GetLogicPos(), (Tile{108, 87}));
  EXPECT_TRUE(Scene::Instance().GetNpcByNpcId(1));
  Wait(1);
  Shot("world_town");

  ASSERT_TRUE(WalkTo({108, 113}));
  EXPECT_EQ(MyPlace().tile, (Tile{108, 113}));
  EXPECT_FALSE(Scene::Instance().GetNpcByNpcId(93)) << "it has left the view";
  EXPECT_THAT(Texts(), Has("青竹林"));
  Shot("world_door");

  Me().DoMoveByPos({108, 117});
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 1; }));
  Wait(1);
  EXPECT_EQ(Me().GetLogicPos(), (Tile{56, 14}));
  EXPECT_EQ(MyPlace().tile, Me().GetLogicPos());

  SceneRequests::SendQuicklyTransportReqByNpcId(1);
  Me().DoAttack();
  Wait(1);
  EXPECT_EQ(Scene::Instance().GetSceneId(), 2);
  Push(SCRestPos{.pos_x = 104, .pos_y = 87});
  Me().DoMoveByDir(GameMath::DirLeft);
  Wait(1);
  EXPECT_EQ(Me().GetLogicPos(), MyPlace().tile) << "a step from the wrong tile is taken back";
}

TEST_F(WorldTest, OthersAreSeenToComeWalkFallAndGo) {
  Gm("@teleport 1 52 30");
  sandbox::Role& other = sandbox::CreateAccountRole(server(), "other", "s1.青鸾", 2, 1);
  other.State<sandbox::RoleFacts>().guild_name = "青云门";
  ASSERT_TRUE(world().Teleport(other, {{1}, {49, 28}}));
  world().Move(*world().Find(other), {50, 28});
  other.Set(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, 20);
  Gm("@dropitem 7001");
  Wait(1);
  const ObjRef<Role> seen = Scene::Instance().GetObjectByRoleId(other.id);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->GetLogicPos(), (Tile{50, 28}));
  EXPECT_EQ(seen->GetWuQiResId(), 20);
  EXPECT_EQ(Scene::Instance().GetFallItemList().size(), 1u);
  Shot("world_field");

  const size_t monsters = Scene::Instance().GetMonsterList().size();
  const ObjRef<Monster> victim = Scene::Instance().GetMonsterList().at(0);
  EXPECT_FALSE(world().Hurt(*world().Find(victim->GetObjId()), 1));
  EXPECT_TRUE(world().Hurt(*world().Find(victim->GetObjId()), 99999));
  Wait(1);
  EXPECT_TRUE(victim->IsDead());
  world().Teleport(other, {});
  Wait(10);
  EXPECT_FALSE(victim || seen);
  EXPECT_EQ(Scene::Instance().GetMonsterList().size(), monsters);
}

// A boss's drops lie each on a tile of its own, and two on one row stand at least two tiles apart, so that their names
// on the ground do not run together: those of the kill and those that the boss hall names for it alike.
TEST_F(WorldTest, ABossesDropsLieApartSoTheirNamesDoNotRunTogether) {
  Gm("@teleport 1 52 30");
  Wait(0.5);
  for (int kill = 0; kill < 3; ++kill) {
    for (const FallItem* drop : Scene::Instance().GetFallItemList()) world().Remove(drop->GetObjId());
    Wait(0.5);
    Entity* boss = world().SpawnMonster({MyPlace().map, MyPlace().tile + Tile{0, -4}}, 102);
    ASSERT_TRUE(boss);
    boss->home = boss->place.tile;  // The field boss that lives here, whose hall drops fall too.
    const Tile at = boss->place.tile;
    EXPECT_TRUE(world().Hurt(*boss, 99999999, world().Find(role())));
    Wait(1);
    std::vector<Tile> tiles;
    for (const FallItem* drop : Scene::Instance().GetFallItemList()) tiles.push_back(drop->GetLogicPos());
    EXPECT_GT(tiles.size(), 2u);
    for (size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_LE(std::abs(tiles[i].x - at.x), 2);
      EXPECT_LE(std::abs(tiles[i].y - at.y), 2);
      for (size_t j = i + 1; j < tiles.size(); ++j) {
        EXPECT_NE(tiles[i], tiles[j]) << "two drops on one tile";
        if (tiles[i].y == tiles[j].y) {
          EXPECT_GE(std::abs(tiles[i].x - tiles[j].x), 2) << "neighbours on a row";
        }
      }
    }
  }
  Shot("world_boss_drops");
}

// A hall's boss that falls waits for its refresh before it stands again, so that the player who picks up its drops is
// not in the fight again; @bossback brings it back at once.
TEST_F(WorldTest, AFallenHallBossWaitsForItsRefresh) {
  Gm("@teleport 1 70 60");  // 青竹林, where 野猪王 lives
  Wait(0.5);
  const auto boars = [this] {
    int alive = 0;
    for (Entity* entity : world().Near(MyPlace(), 999)) {
      const auto* creature = entity->AsCreature();
      alive += creature && creature->monster_id == 101 && entity->Hp() > 0;
    }
    return alive;
  };
  ASSERT_EQ(boars(), 1);
  for (Entity* entity : world().Near(MyPlace(), 999)) {
    if (const auto* creature = entity->AsCreature(); creature && creature->monster_id == 101) {
      ASSERT_TRUE(world().Hurt(*entity, entity->Hp(), world().Find(role())));
    }
  }
  Wait(World::kRespawnSeconds + 20);
  EXPECT_EQ(boars(), 0) << "not back after a common monster's wait";
  Gm("@bossback 0");
  EXPECT_TRUE(RunUntil([&] { return boars() == 1; }, 3)) << "back when its refresh time comes";
}

// A dungeon names no area of its own: it is open ground, so coming in from a field's open ground says nothing of a safe
// area, and coming in from the town says that the role has left it.
TEST_F(WorldTest, ADungeonIsOpenGround) {
  const auto area = [] { return Scene::Instance().GetCurAreaInfo(); };
  const auto enter = [this](int scene_id) {
    Gm(fmt::format("@teleport {}", scene_id));
    ASSERT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() == scene_id; }));
    Wait(0.5);
  };
  Gm("@teleport 3 66 42");
  Wait(0.5);
  ASSERT_TRUE(area().is_danger);
  enter(904);
  EXPECT_TRUE(area().is_danger);
  EXPECT_EQ(area().area_name, "危险区");
  EXPECT_THAT(Texts(), testing::Not(Has("您已经进入安全区域")));

  enter(2);
  EXPECT_FALSE(area().is_danger) << "the town";
  Wait(5);  // for the earlier words to go
  EXPECT_THAT(Texts(), testing::Not(Has("您已经离开安全区域")));
  enter(904);
  EXPECT_THAT(Texts(), Has("您已经离开安全区域"));
}

TEST_F(WorldTest, AQuickReconnectLeavesNothingOver) {
  ExpectBackInTheWorld([] {});
}

TEST_F(WorldTest, AReconnectByRestartLeavesNothingOver) {
  ExpectBackInTheWorld([this] {
    SessionKey::IS_RECONNECT_ING.SetFlag(true);
    ReStart();
    Frame();
    ASSERT_TRUE(RunUntilPlaying());
  });
}

}  // namespace
}  // namespace tavo
