#include "core/game_map_helper.h"
#include "game/bag/bag_data.h"
#include "game/guaji/auto_skills.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "protocolcommon/protocol/protocol_211_fight.h"
#include "sandbox/inventory.h"
#include "sandbox/skills.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;

TEST(GuajiRanges, TheSmallestFailingRangeIsWalkedInto) {
  const auto needed = [](Tile to, SkillRange conds) { return GuajiCtrl::CheckAtkRange({}, to, conds); };
  EXPECT_EQ(needed({50, 3}, {}), std::nullopt);
  EXPECT_EQ(needed({2, -2}, {2, 2}), std::nullopt);
  EXPECT_EQ(needed({2, 1}, {6, 2}), 2);
  EXPECT_EQ(needed({7, 0}, {6, 8}), 6);
  EXPECT_EQ(needed({9, 1}, {3, 5}), 3);
}

class AutoPlay : public LoginTest {
 protected:
  static constexpr int kField = 1;

  // Beside the weakest pack.
  void PlayInField(int prof = 1) {
    ASSERT_TRUE(Play({.prof = prof}));
    Gm("@teleport 1 52 26");
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kField; }));
    Wait(2);
  }

  sandbox::World& world() { return sandbox::World::Of(server()); }
  int64_t Exp() { return role().attr.GetWide(ACTOR_EXP_L) + 1'000'000 * (role().Get(CREATURE_LEVEL) - 1); }
  bool RunUntilKill(double limit = 20) {
    return RunUntil([&, before = Exp()] { return Exp() > before; }, limit);
  }
  int64_t ItemCount() {
    int64_t count = 0;
    for (const auto& [series, stack] : sandbox::BagStacks(role())) count += stack.num;
    return count;
  }
  static void WallIn(Tile tile) {
    for (int dir = 0; dir < 8; ++dir)
      HandleGameMapHandler().GetGameMap()->setZoneInfo(tile + GameMath::DirOffset(dir), ZONE_TYPE_BLOCK);
  }
};

TEST_F(AutoPlay, TenMinutesOfBattleBringLevelsAndItems) {
  PlayInField();
  // The monsters hit back: the automatic protection keeps the role alive with the potion it is set to drink. The role
  // goes into battle hurt, since the monsters of the field, met one at a time, seldom bring a new role that low.
  Gm("@additem 5938 200");
  role().SetWide(CREATURE_HP_L, role().attr.GetWide(CREATURE_MAX_HP_L) / 4);
  Wait(0.5);
  // What the fights bring, without the potions that they cost.
  const auto loot = [&] { return ItemCount() - sandbox::CountItem(role(), 5938); };
  const int64_t items = loot();
  int kills = 0;
  world().OnKilled([&](sandbox::Entity&, sandbox::Entity*) { ++kills; });
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
  ASSERT_TRUE(RunUntilKill());
  ASSERT_TRUE(RunUntil([] { return Me().IsAtk(); }));
  Wait(0.25);
  Shot("fight");

  // In the equipment it starts with: the pop-ups that offer better drops are turned down before they wear them.
  for (int minute = 0; minute < 10; ++minute) {
    kills = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      Frame(1.0 / 20);
      if (frame % 20 == 0) DismissItemOffers();
    }
    EXPECT_GE(kills, 5) << "in minute " << minute;
  }
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
  EXPECT_GE(RoleData::Instance().GetLevel(), 5);
  EXPECT_GT(loot(), items + 10);
  EXPECT_FALSE(Me().IsRealDead());
  EXPECT_LT(BagData::Instance().GetItemNumInBagById(5938), 200) << "some were drunk";
}

TEST_F(AutoPlay, MovesActOnArrivalAndAreCleared) {
  PlayInField();
  const Tile start = Me().GetServerPos(), goal = start + Tile{0, 6};
  int arrivals = 0;
  const auto walk = [&](Tile tile, int range) {
    MoveCache.end_type = MoveEndType::OtherOpt;
    MoveCache.other_opt = [&] { ++arrivals; };
    GuajiCtrl::MoveToPos(kField, tile.x, tile.y, range);
  };
  walk(goal, 6);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(Me().IsMove());
  walk(goal, 2);
  ASSERT_TRUE(RunUntil([&] { return arrivals == 2; }));
  EXPECT_EQ(GameMath::GetStepDistance(Me().GetServerPos(), goal), 2);
  EXPECT_EQ(MoveCache.end_type, MoveEndType::Normal);

  GuajiCtrl::MoveToPos(9999, 1, 1);
  EXPECT_FALSE(MoveCache.is_valid || MoveCache.cross_scene);

  // An escort outlasts a scene change; any other move ends there, with the mode.
  std::vector<MoveEndType> cleared;
  MoveCache.be_clear_callback = [&](ClearGuajiCacheReason, MoveEndType type) { cleared.push_back(type); };
  MoveCache.end_type = MoveEndType::Yabiao;
  GuajiCtrl::ClearAllOperate(ClearGuajiCacheReason::SceneChange);
  EXPECT_TRUE(cleared.empty());
  walk(goal + Tile{0, 8}, 0);
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
  GuajiCtrl::FlyBySceneId(2, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return !cleared.empty(); }));
  Wait(2);
  EXPECT_EQ(cleared, std::vector{MoveEndType::OtherOpt});
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::None);
  EXPECT_TRUE(GuajiCtrl::CheckRoleIsFree());

  // From the town, back through the door.
  walk({56, 18}, 1);
  ASSERT_TRUE(RunUntil([&] { return arrivals == 3; }));
  EXPECT_EQ(Scene::Instance().GetSceneId(), kField);
}

TEST_F(AutoPlay, AMoveInsideTheSceneLeavesNoSceneChangeToOutlast) {
  PlayInField();
  GuajiCtrl::MoveToPos(2, 10, 10);
  ASSERT_TRUE(MoveCache.is_valid && MoveCache.cross_scene);
  const Tile goal = Me().GetServerPos() + Tile{0, 8};
  MoveCache.end_type = MoveEndType::Normal;
  GuajiCtrl::MoveToPos(kField, goal.x, goal.y);
  EXPECT_TRUE(MoveCache.is_valid);
  EXPECT_FALSE(MoveCache.cross_scene);
  // So the next scene change ends this move, rather than keeping it for a scene it does not lead to.
  GuajiCtrl::ClearAllOperate(ClearGuajiCacheReason::SceneChange);
  EXPECT_FALSE(MoveCache.is_valid);

  // A hunt cleared while auto-play was off is over too: turned on later, auto-play hunts no stale monster.
  GuajiCtrl::SetGuajiType(GuajiType::None);
  GuajiCache.monster_id = 7;
  GuajiCtrl::SetGuajiType(GuajiType::None);
  EXPECT_EQ(GuajiCache.monster_id, 0);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::None);
}

TEST_F(AutoPlay, AWalkToTheFirstExperienceFire) {
  PlayInField();
  EXPECT_FALSE(GuajiCtrl::IsHaveSoakPoint());
  GuajiCtrl::SoakPoint();
  EXPECT_FALSE(MoveCache.is_valid) << "no fire, no walk";

  auto lamp = VoNearMe<SpecialVo>({-3, 0});
  lamp->model_id = 1;
  Scene::Instance().CreateSpecialObj(std::move(lamp));
  EXPECT_FALSE(GuajiCtrl::IsHaveSoakPoint()) << "a special object of another model is no fire";
  auto fire = VoNearMe<SpecialVo>({0, 6});
  fire->model_id = 301;
  const Tile at{fire->pos_x, fire->pos_y};
  Scene::Instance().CreateSpecialObj(std::move(fire));
  ASSERT_TRUE(GuajiCtrl::IsHaveSoakPoint());
  GuajiCtrl::SoakPoint();
  ASSERT_TRUE(RunUntil([&] { return !MoveCache.is_valid && !Me().IsMove(); }));
  EXPECT_EQ(GameMath::GetStepDistance(Me().GetServerPos(), at), 1);
}

TEST_F(AutoPlay, ATapFightsOneMonsterAndAnotherGathers) {
  PlayInField();
  SceneObj* target = GuajiCtrl::SelectAtkTarget(false);
  ASSERT_TRUE(target);
  GuajiCtrl::OnSelectObj(target, SelectSource::Scene);
  ASSERT_TRUE(RunUntil([] { return GuajiCache.guaji_type == GuajiType::HalfAuto; }));
  ASSERT_TRUE(RunUntilKill());
  Wait(2);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::None);

  const ObjId herb = world().SpawnMonster(sandbox::World::PlaceOf(role()), 31)->id;
  Wait(0.5);
  GuajiCtrl::OnSelectObj(Scene::Instance().GetObjectByObjId(herb), SelectSource::Scene);
  Wait(4);
  EXPECT_GT(world().Find(herb)->Hp(), 0);
  EXPECT_TRUE(RunUntil([&] { return world().Find(herb)->Hp() == 0; }, 2));
}

TEST_F(AutoPlay, ThePlayersAttackComesFirstAndOutlastsAClear) {
  PlayInField();
  Monster& far = AddMonsterNearMe({0, 6});
  GuajiCtrl::SetPlayerOptState(true);
  EXPECT_TRUE(GuajiCtrl::DoAtkOperate(ATK_SOURCE::AUTO, 0, {}, {}, &far));
  EXPECT_TRUE(GuajiCtrl::DoAtkOperate(ATK_SOURCE::PLAYER, 3, {}, {}, &far));
  EXPECT_FALSE(GuajiCtrl::DoAtkOperate(ATK_SOURCE::PROF_AUTO, 16));
  GuajiCtrl::ClearAllOperate();
  Wait(0.5);
  EXPECT_TRUE(AtkInfo.is_valid && !Me().IsMove());
  GuajiCtrl::SetPlayerOptState(false);
  EXPECT_FALSE(AtkInfo.is_valid);

  // A target that leaves on the way is not struck at.
  TestNet net;
  GuajiCtrl::DoAtkOperate(ATK_SOURCE::PLAYER, 0, {}, {}, &far);
  Wait(0.4);
  Scene::Instance().DeleteObj(far.GetObjId());
  Wait(3);
  EXPECT_TRUE(GuajiCtrl::CheckRoleIsFree());
  EXPECT_TRUE(net.Take<CSNearAttackReq>().empty());
}

TEST_F(AutoPlay, WhatCannotBeReachedOrCarriedDoesNotStopTheBattle) {
  PlayInField();
  Monster& walled = AddMonsterNearMe({-4, 0});
  WallIn(walled.GetLogicPos());
  WallIn(AddDropNearMe({4, 0}).GetLogicPos());
  while (sandbox::FreeCells(server(), role()) > 0) sandbox::GiveItem(server(), role(), 7011);
  world().DropItem(sandbox::World::PlaceOf(role()), 7001);
  Wait(0.5);

  GuajiCtrl::SetGuajiType(GuajiType::Auto);
  for (int kill = 0; kill < 4; ++kill) ASSERT_TRUE(RunUntilKill());
  EXPECT_EQ(sandbox::FreeCells(server(), role()), 0);
}

// A drop on a tile that a figure holds, as a dungeon's next wave stands where the last one fell, has no way onto it;
// the pick-up reaches a tile further, so the role picks it from beside it rather than leaving it: at once when it lies
// beside the role, after a walk when it lies further.
TEST_F(AutoPlay, ADropUnderAFigureIsPickedFromBesideIt) {
  PlayInField();
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
  for (const auto& [stone, offset] : {std::pair{5001, Tile{1, 0}}, std::pair{5002, Tile{0, 3}}}) {
    const sandbox::Place& at = sandbox::World::PlaceOf(role());
    world().DropItem({at.map, at.tile + offset}, stone);
    ASSERT_TRUE(RunUntil([] { return !Scene::Instance().GetFallItemList().empty(); }, 2));
    const Tile under = Scene::Instance().GetFallItemList().front()->GetLogicPos();
    HandleGameMapHandler().GetGameMap()->setZoneInfo(under, ZONE_TYPE_BLOCK);
    EXPECT_TRUE(RunUntil([stone] { return BagData::Instance().GetItemNumInBagById(stone) > 0; }, 4)) << stone;
    HandleGameMapHandler().GetGameMap()->resetZoneInfo(under);
  }
}

TEST_F(AutoPlay, AMageKillsFromAfarAndSavesGroupSkillsForGroups) {
  PlayInField(2);
  Monster& alone = AddMonsterNearMe({-5, -2});
  EXPECT_EQ(AutoSkills::ChooseAttack(alone), 12);
  Monster& beside = AddMonsterNearMe({-6, -2});
  EXPECT_EQ(AutoSkills::ChooseAttack(alone), 17);
  Gm("@level 40");
  sandbox::LearnSkill(server(), role(), 32);
  Wait(0.5);
  EXPECT_EQ(AutoSkills::ChooseAttack(alone), 32);

  for (const ObjId id : {alone.GetObjId(), beside.GetObjId()}) Scene::Instance().DeleteObj(id);
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
  EXPECT_TRUE(RunUntilKill());
}

TEST_F(AutoPlay, ATaoistShieldsHimselfAndSummonsUnasked) {
  PlayInField(3);
  Gm("@level 40");
  for (const int skill_id : {25, 26}) sandbox::LearnSkill(server(), role(), skill_id);
  ASSERT_TRUE(RunUntil([] { return Me().HasBuffByGroup(BUFF_GROUP::HUTISHU) && Me().GetVo().pet_obj_id != 0; }, 10));
  Wait(1);
  EXPECT_EQ(AutoSkills::ChooseBuff(), std::nullopt);
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
  EXPECT_TRUE(RunUntilKill());
}

}  // namespace
}  // namespace tavo
