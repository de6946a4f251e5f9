/*
 * Plays the main role against a sandbox server and checks that client and server agree on where it
 * stands, what it may do and what it keeps across maps. Input goes in through the role's own
 * methods, fired events or pushed server messages; frames then run until a condition holds or a
 * time has passed. Results are read from the role, the server's record, the events heard and the
 * animations playing. A map change replaces the main role object, so the tests fetch it anew
 * through me().
 */
#include "base/clock.h"
#include "core/game_map_helper.h"
#include "game/common/common_strings.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/diamond_pet.h"
#include "game/scene/fall_item.h"
#include "protocolcommon/scene_enums.h"
#include "sandbox/world.h"
#include "tests/game/scene/actors.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
using testing::ElementsAre;

// Remembers where the role began and counts its MAIN_ROLE_MOVE_END events, so that a test can tell
// one unbroken walk from several.
class MainRoleTest : public ActorsTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the next line already reads the main role's
    // position.
    ActorsTest::SetUp();
    start_ = me().GetLogicPos();
    heard_ = GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { ++walks_; });
  }
  void TearDown() override {
    // Both caches are globals that outlive a test; a pending move left in them could steer the
    // next one.
    MoveCache = {};
    GuajiCache = {};
  }

  static GameMap& map() { return *HandleGameMapHandler().GetGameMap(); }
  Tile OnServer() { return sandbox::World::PlaceOf(role()).tile; }
  bool RunUntilStanding() {
    // Standing is not enough: an action still queued would set the role moving again.
    return RunUntil([] { return me().IsStand() && me().GetActionCount() == 0; });
  }
  void ChangeMap() {
    // The reference turns null when the old role is deleted, which shows that the change has
    // really begun. Scenes 1 and 3 alternate, so the target always differs from the current scene.
    const ObjRef<MainRole> old = &me();
    sandbox::World::Of(server()).Teleport(role(), {{scene().GetSceneId() == 1 ? 3 : 1}, {}});
    ASSERT_TRUE(RunUntil([&] { return !old; }));
    Wait(3);
  }

  Tile start_;
  int walks_ = 0;
  Handle heard_;
};

TEST_F(MainRoleTest, WalksAroundObstaclesWithTheServerAndTheCamera) {
  // A wall three tiles high stands halfway between start and goal, so the straight line is closed
  // and the path has to bend.
  for (int y = -1; y <= 1; ++y) map().setZoneInfo(start_ + Tile{2, y}, ZONE_TYPE_BLOCK);
  const Tile goal = start_ + Tile{4, 0};
  std::vector<Tile> passed;
  const Handle heard = GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [&](int x, int y) {
    passed.push_back({x, y});
  });
  int ends = 0;

  EXPECT_FALSE(me().DoMoveByPos(start_));
  ASSERT_TRUE(me().DoMoveByPos(goal, 0, [&] { ++ends; }));
  const std::vector<Tile> path = me().GetPathPosList();
  // The server is told of a step before the client has walked it, so its position is already the
  // first tile of the path.
  EXPECT_EQ(me().GetServerPos(), path.front());
  const LogCapture log;
  // A failed search must leave the walk under way alone: the role still reaches the goal below,
  // and its end function runs once.
  EXPECT_FALSE(me().DoMoveByPos({-5, -5}));
  EXPECT_TRUE(log.Contains("寻路失败"));

  ASSERT_TRUE(RunUntilStanding());
  EXPECT_THAT(passed, testing::IsSupersetOf(path));
  EXPECT_EQ(std::tuple(me().GetLogicPos(), OnServer(), ends, walks_), std::tuple(goal, goal, 1, 1));
  EXPECT_EQ(HandleGameMapHandler().GetViewCenterPoint(),
            RenderUnit::LogicToWorld(goal) + Vec2(0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));

  // Slow frames do not break a walk up, and an end function may begin the next.
  ASSERT_TRUE(me().DoMoveByPos(start_, 0, [&] { EXPECT_TRUE(me().DoMoveByPos(goal, 1, [&] { ++ends; })); }));
  // 80 frames of 0.11 s make 8.8 s, enough for both walks. The second has a range of 1 and so ends
  // one tile short of the goal.
  for (int frame = 0; frame < 80; ++frame) Frame(0.11);
  EXPECT_EQ(GameMath::GetStepDistance(me().GetLogicPos(), goal), 1);
  // The inner walk raises ends from 1 to 2, while the two walks raise walks_ from 1 to 3.
  EXPECT_EQ(std::tuple(OnServer(), ends, walks_), std::tuple(me().GetLogicPos(), 2, 3));
}

TEST_F(MainRoleTest, StepsByDirectionUnlessBlockedOrHeld) {
  // A held joystick walks without a pause.
  for (int push = 0; push < 10; ++push) {
    EXPECT_TRUE(me().DoMoveByDir(GameMath::DirLeft));
    Wait(0.1);
  }
  // Ten pushes 0.1 s apart span a second of walking, and no step in between may count as the end
  // of a walk.
  EXPECT_EQ(walks_, 0);
  me().StopMove();
  // The step under way is finished after StopMove, so the tile the server already knows is where
  // the role will rest. Read it before waiting.
  const Tile stop = me().GetServerPos();
  ASSERT_TRUE(RunUntilStanding());
  EXPECT_LT(stop.x, start_.x - 1);
  EXPECT_EQ(std::pair(me().GetLogicPos(), OnServer()), std::pair(stop, stop));

  map().setZoneInfo(stop + Tile{0, 1}, ZONE_TYPE_BLOCK);
  EXPECT_FALSE(me().DoMoveByDir(GameMath::DirUp));
  // The last number of the animation is the heading: 0 after turning up here, 2 when attacking to
  // the right in a later test.
  EXPECT_EQ(Playing(me()), "role_10_stand_0") << "it only turns";

  me().AddBuff({.buff_group = BUFF_GROUP::PARALYSIS});
  // The chain is false only if all three refuse: a step, a walk and a skill.
  EXPECT_FALSE(me().DoMoveByDir(GameMath::DirRight) || me().DoMoveByPos(start_) || me().PerformSkill(0, 0));
  me().DelBuff({}, BUFF_GROUP::PARALYSIS);

  ASSERT_TRUE(me().DoMoveByPos(start_ + Tile{3, 0}));
  Wait(0.1);
  // The server's correction cuts the walk short and puts the role on the given tile. It also
  // counts as the end of a walk: one from the joystick and one from here make 2.
  Push(SCRestPos{.pos_x = stop.x, .pos_y = stop.y - 2});
  ASSERT_TRUE(RunUntilStanding());
  EXPECT_EQ(me().GetRealPos(), RenderUnit::LogicToWorld(stop + Tile{0, -2}));
  EXPECT_EQ(std::pair(me().GetServerPos(), walks_), std::pair(stop + Tile{0, -2}, 2));
}

TEST_F(MainRoleTest, ShowsWhatItDoesByItselfAndYieldsToInsistence) {
  const auto show_task_move = [] {
    // Builds the state a task would leave behind. The auto type is cleared first, so that what
    // UpdateAutoState sets comes from the cache.
    MoveCache.is_valid = true;
    MoveCache.end_type = MoveEndType::NpcTask;
    MoveCache.task_id = PendingMove::kToNpcTask;
    MoveCache.param1 = 75;
    me().SetAutoType(AutoType::None);
    me().UpdateAutoState();
  };
  show_task_move();
  EXPECT_EQ(me().GetAutoType(), AutoType::FindPath);
  EXPECT_FALSE(Shows(Language::Common::FreeFly)) << "not for a novice";

  // The first push against an automatic walk is refused and answered with a hint; a second one
  // soon after cancels the walk. Here over five seconds pass, so the next push counts as a first
  // one again and the one right after it gets through.
  EXPECT_FALSE(me().DoMoveByDir(GameMath::DirLeft));
  Wait(0.2);
  EXPECT_TRUE(Shows(Language::Common::CancelAutoFindWay));
  Wait(5);
  EXPECT_FALSE(me().DoMoveByDir(GameMath::DirLeft)) << "too late to count as insisting";
  EXPECT_TRUE(me().DoMoveByDir(GameMath::DirLeft));
  ASSERT_TRUE(RunUntilStanding());
  EXPECT_EQ(me().GetAutoType(), AutoType::None);

  Gm("@level 50");
  Wait(3);
  show_task_move();
  Wait(0.1);
  Shot("auto_find_path");
  Tap("fly_shoe");
  EXPECT_TRUE(RunUntil([&] { return GameMath::GetStepDistance(me().GetLogicPos(), start_) > 10; }, 2));

  // Any other task is flown to where it is done.
  Gm("@task 3");
  Wait(1);
  show_task_move();
  // Set after the helper has run, since the helper writes its own task id; the tap then uses what
  // the cache holds.
  MoveCache.task_id = 3;
  Wait(0.1);
  Tap("fly_shoe");
  EXPECT_TRUE(RunUntil([] { return scene().GetSceneId() == 1; }, 5));
  EXPECT_TRUE(RunUntil([] { return me().GetLogicPos() == Tile{52, 32}; }, 2));

  // An emptied cache leaves nothing to resume, so the next map must not show the state again.
  MoveCache = {};
  ChangeMap();
  EXPECT_EQ(Find("auto_state_part"), nullptr);
}

TEST_F(MainRoleTest, AttacksAtItsSpeedDiesAndRevives) {
  std::vector<std::string> events;
  HandleSet heard;
  heard.Add(GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_USE_SKILL,
                                     [&](int skill_id) { events.push_back(std::to_string(skill_id)); }));
  heard.Add(GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_DEAD, [&] { events.push_back("dead"); }));
  heard.Add(GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_REALIVE, [&] { events.push_back("alive"); }));

  me().SetAttr(CREATURE_ATTACK_SPEED, 1000);
  EXPECT_FALSE(me().PerformSkill(250, 0)) << "not learned";
  const double began = NOW_TIME;
  ASSERT_TRUE(me().PerformSkill(0, 0, {}, GameMath::DirRight));
  EXPECT_FALSE(me().IsAtkEnd());
  Frame();
  EXPECT_EQ(Playing(me()), "role_10_atk1_2");
  EXPECT_FALSE(me().DoMoveByDir(GameMath::DirUp));
  ASSERT_TRUE(RunUntil([] { return me().CanDoAtk() && me().IsCanNextAtk(); }));
  // With the speed at 1000, the next attack is allowed between 1.02 and 1.08 s after the last.
  EXPECT_NEAR(NOW_TIME - began, 1.05, 0.03);

  // Drops what the first attack recorded, so the final list starts with the skills the server
  // reports.
  events.clear();
  me().ServerOnMainRolePerformSkill(0);
  EXPECT_EQ(Find("special_skill_flourish"), nullptr);
  me().ServerOnMainRolePerformSkill(122);
  EXPECT_NE(Find("special_skill_flourish"), nullptr);

  const int64_t full = me().GetHp();
  AttrChange change;
  heard.Add(RoleData::Instance().AddEventListener(RoleData::ATTR_CHANGE(CREATURE_HP_L),
                                                  [&](const AttrChange& each) { change = each; }));
  me().SetHp(0);
  // The listener sits on RoleData, so this also proves that the role's health reaches the player's
  // data, along with its old value.
  EXPECT_EQ(std::pair(change.old_value, change.value), std::pair(full, int64_t{0}));
  Wait(1.5);
  EXPECT_EQ(Find("special_skill_flourish"), nullptr);
  me().SetHp(full);
  Frame();
  EXPECT_THAT(events, ElementsAre("0", "122", "dead", "alive"));
}

TEST_F(MainRoleTest, TakesOnlyItsContinuingEffectsToTheNextMap) {
  me().AddEffect(8, EffectType::Continue, 10);
  me().AddEffect(8, EffectType::Continue, 20);
  me().AddEffect(9, EffectType::Continue, 0);
  ChangeMap();
  // Adding effect 8 twice leaves one entry with the later time, 20 rather than 10. Effect 9 has no
  // time left and is not carried over.
  ASSERT_EQ(me().GetVo().effect_list.size(), 1u);
  EXPECT_EQ(me().GetVo().effect_list[0].remain_time, 20u);
  EXPECT_NE(me().GetEffectNodeByIdAndType(8, EffectType::Continue), nullptr);

  me().RemoveEffect(8, EffectType::Continue);
  ASSERT_TRUE(me().PerformSkill(0, 0));
  // Its request is still to be sent.
  scene().ChangeScene(3, 0, 0);
  Wait(3);
  // An effect removed before the change must not come back with the new role.
  EXPECT_EQ(me().GetEffectNodeByIdAndType(8, EffectType::Continue), nullptr);
}

TEST_F(MainRoleTest, AimGuideTintsTheEnemiesAhead) {
  ChangeMap();
  // Out of the safe area, and past the protection of novices.
  const ZoneGrid& zones = map().getZones();
  Tile place = me().GetLogicPos();
  while (zones.isSafe(place)) ++place.y;
  // The loop stops at the first unsafe tile above; one more step keeps the role off the border.
  me().SetLogicPos(place + Tile{0, 1});
  // The level and the attack mode make other roles valid targets; without them nobody would be
  // tinted.
  me().SetAttr(CREATURE_LEVEL, 100);
  me().SetAttr(ACTOR_PK_MODE, GameEnum::ATTACK_MODE_ALL);
  me().SetDirNumber(GameMath::DirRight);
  me().RefreshAnimation();
  Role& near = AddRole({3, 0}, {{CREATURE_LEVEL, 100}});
  Role& far = AddRole({5, 0}, {{CREATURE_LEVEL, 100}});
  const auto is_red = [](const Role& role) {
    return role.GetModel().GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Main)->getColor() == Rgb(0xff0000);
  };
  const auto guide = [] {
    return me().GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->getChildByTag<AnimateSprite>(InnerLayerType::Shadow);
  };

  GlobalEventSystem().Fire(OtherEventType::USER_TOUCH_SKILL_ICON, 1, 5);
  Wait(1.2);
  EXPECT_TRUE(is_red(near) && !is_red(far));
  EXPECT_EQ(guide()->getAnimateName(), "effect_30022");
  Shot("aim_guide");

  // A turn must move the tint and the guide together: the near role stands to the right and is no
  // longer ahead.
  me().SetDirNumber(GameMath::DirUp);
  Frame();
  EXPECT_FALSE(is_red(near));
  EXPECT_EQ(guide()->getAnimateName(), "effect_30010");

  // Turning back makes the near role a target again, so the check after the touch ends does not
  // pass merely because nobody was ahead.
  me().SetDirNumber(GameMath::DirRight);
  Frame();
  GlobalEventSystem().Fire(OtherEventType::USER_TOUCH_SKILL_ICON, 2, 5);
  Frame();
  EXPECT_FALSE(is_red(near) || guide()->isPlaying());
}

TEST_F(MainRoleTest, DiamondPetFollowsAndFetchesOnALeash) {
  const auto add_pet = [](ObjId owner, Tile offset) -> DiamondPet& {
    auto vo = Record<MonsterVo>(EntityType::DiamondPet, offset, {{ENTITY_MODEL_ID, 2302}});
    vo->owner_obj_id = owner;
    return *scene().CreateDiamondPet(vo);
  };
  const auto add_drop = [](Tile offset) -> FallItem& {
    auto vo = Record<FallItemVo>(EntityType::FallItem, offset, {});
    vo->item_num = 1;
    return *scene().CreateFallItem(vo);
  };
  // The stranger's pet is created first, so the scene must tell the own pet by its owner, not by
  // order. It also stays put while the own pet walks from eight tiles away up to three.
  DiamondPet& stranger = add_pet(12345, {7, -2});
  DiamondPet& pet = add_pet(me().GetObjId(), {-8, 0});
  EXPECT_EQ(scene().GetDiamondPetObj(), &pet);
  EXPECT_FALSE(pet.CanClick() || pet.DoAttack(0, 0, 0));

  Wait(4);
  EXPECT_EQ(GameMath::GetStepDistance(pet.GetLogicPos(), start_), 3);
  EXPECT_EQ(stranger.GetLogicPos(), (start_ + Tile{7, -2}));
  EXPECT_EQ(Playing(pet, InnerLayerType::ZsPetUp), "effect_ui_2303");
  Shot("diamond_pet");

  FallItem& drop = add_drop({5, 0});
  pet.PickUpItem(drop);
  EXPECT_FALSE(pet.IsReadyToPick());
  // Reaching the drop marks it as ignored, so that the pet does not try again at once; the mark
  // has gone two seconds later.
  ASSERT_TRUE(RunUntil([&] { return drop.IsPetIgnore(); }, 5));
  EXPECT_EQ(pet.GetLogicPos(), drop.GetLogicPos());
  Wait(2);
  EXPECT_FALSE(drop.IsPetIgnore()) << "still there, so it may be tried again";
  EXPECT_EQ(GameMath::GetStepDistance(pet.GetLogicPos(), start_), 3);

  FallItem& far_drop = add_drop({16, 0});
  // Five tiles away was within reach, sixteen is not: the pet gives up, marks the drop and goes
  // idle.
  pet.PickUpItem(far_drop);
  Wait(2);
  EXPECT_TRUE(far_drop.IsPetIgnore());
  EXPECT_EQ(pet.GetActionType(), DiamondPet::Errand::Idle);

  // The server walks other characters, but the client leads its own pet; it only puts it back.
  const Tile before = pet.GetLogicPos();
  Push(SCObjMove{.obj_id = pet.GetObjId(), .pos_x = before.x + 4, .pos_y = before.y});
  Wait(1.5);
  EXPECT_EQ(pet.GetLogicPos(), before) << "a walk of the own pet is ignored";
  const Tile back = me().GetLogicPos();
  Push(SCDiamondPetPos{.pos_x = back.x, .pos_y = back.y});
  EXPECT_EQ(pet.GetLogicPos(), back) << "put back, even where the main role stands";
}

}  // namespace
}  // namespace tavo
