/*
 * Creates effects, drops, gathers, decorations and a fire beside the main role and checks how long
 * they live, where they stand, what they show and when they react. The helpers fill a record, hand
 * it to the scene and return the object made from it, which the tests then watch as time passes.
 * Further tests cover the map helper, which holds back camera moves while a scene loads, and
 * particles, which end by position or by age.
 */
#include "config/client_global_cfg.h"
#include "config/scenery_cfg.h"
#include "core/game_map_helper.h"
#include "core/particle.h"
#include "game/scene/board/gather_name_board.h"
#include "engine/particle_system_common.h"
#include "game/scene/decoration.h"
#include "game/scene/draw_obj.h"
#include "game/scene/effect_obj.h"
#include "game/scene/fire_obj.h"
#include "game/scene/gather.h"
#include "game/setting/setting_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/board/name_board.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"

namespace tavo {
namespace {

const KnownTables kTables{kDecorationTable, kGatherTable, kBonfireTable};

using PropsTest = PlayingTest;

// Layers are children of the core node tagged with their layer number, and a missing one gives
// null, which some checks rely on.
NodePtr Layer(const SceneObj& obj, int layer) {
  return obj.GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->getChildByTag(layer);
}
std::string BodyAnimation(const SceneObj& obj) {
  // The cast is unchecked, so this suits only objects whose main layer exists and is an
  // AnimateSprite.
  return static_cast<AnimateSprite&>(*Layer(obj, InnerLayerType::Main)).getAnimateName();
}

// It starts two tiles to the left of the main role, and is aimed ten to its right.
ObjRef<EffectObj> AddEffect(int type, bool delivered, uint32_t remain_time, int effect_id = 104) {
  auto vo = VoNearMe<EffectObjVo>({-2, 0});
  // An id of 0 stands for no deliverer, which changes both the start and the lifetime below.
  vo->deliverer_obj_id = delivered ? Me().GetObjId() : 0;
  vo->effect_type = type;
  vo->effect_id = effect_id;
  vo->remain_time = remain_time;
  vo->target_pos_x = Me().GetLogicPos().x + 10;
  vo->target_pos_y = Me().GetLogicPos().y;
  return Scene::Instance().CreateEffectObj(std::move(vo));
}

TEST_F(PropsTest, EffectsLiveAsLongAsTheirKindSays) {
  using namespace EffectType;
  const ObjRef<EffectObj> bolt = AddEffect(Fly, true, 500);
  // A delivered bolt leaves from above its deliverer, not from the tile in its record.
  EXPECT_EQ(bolt->GetRealPos(), Me().GetRealPos() + Vec2(0, 60));
  // The flight runs from (0, 60) to (480, 40) relative to the role. A fall of 20 over 480 is 2.4
  // degrees, and 90 points level to the right, hence 92.4.
  EXPECT_NEAR(bolt->GetModel().GetRotation(), 92.4, 0.1);
  Wait(0.25);
  // After 0.25 of its 0.5 s the bolt is halfway, at (240, 50). It covers 960 a second, so the
  // tolerance of 17 is less than 0.02 s of flight.
  EXPECT_NEAR((bolt->GetRealPos() - Me().GetRealPos() - Vec2(240, 50)).Length(), 0, 17);

  Me().SetDirNumber(6);
  // The deliverer's heading picks the picture: facing 6, effect 10010 plays the animation ending
  // in 10012.
  EXPECT_THAT(BodyAnimation(*AddEffect(Spray, true, 0, 10010).get()), testing::EndsWith("10012"));

  const auto lifetime = [&](int type, bool delivered, uint32_t remain_time) {
    const double start = NOW_TIME;
    // The reference turns null when the scene drops the effect, so the time until then is its
    // life.
    RunUntil([effect = AddEffect(type, delivered, remain_time)] { return !effect; });
    return NOW_TIME - start;
  };
  const double one_play = 4 * FrameTime::Effect;
  // A remaining time is in milliseconds, so 900 lasts 0.9 s, except for a delivered Explode, which
  // plays once regardless. Without a time, an undelivered effect plays once, a delivered Continue
  // ends at once and a delivered Throw lasts as long as its flight.
  const std::tuple<int, bool, uint32_t, double> cases[] = {
      {Throw, true, 0, 0.48},         {Fly, true, 900, 0.9},          {Throw, false, 900, 0.9},
      {Throw, false, 0, one_play},    {Continue, true, 0, 0},         {FootContinue, true, 900, 0.9},
      {Continue, false, 0, one_play}, {Explode, true, 900, one_play}, {Explode, false, 900, 0.9}};
  for (const auto& [type, delivered, remain_time, seconds] : cases) {
    EXPECT_NEAR(lifetime(type, delivered, remain_time), seconds, 0.06)
        << type << ' ' << delivered << ' ' << remain_time;
  }
}

FallItem& AddDrop(Tile offset, int item_id, const std::string& name,
                  const std::function<void(FallItemVo&)>& change = {}) {
  auto vo = VoNearMe<FallItemVo>(offset);
  vo->item_id = vo->icon_id = item_id;
  vo->name = name;
  vo->color = 0xff00c0ff;
  vo->dir = 0;
  // Runs last, so a test can override any default before the record is moved into the scene.
  if (change) change(*vo);
  return *Scene::Instance().CreateFallItem(std::move(vo));
}

TEST_F(PropsTest, DropsSayWhenTheyMayBePickedAndNamed) {
  const double now = TimeCtrl::GetServerTime();
  FallItem& locked = AddDrop({2, 0}, 4, "屠龙刀", [&](FallItemVo& vo) {
    // Times are in seconds on the server's clock. A drop takes two seconds to land: at 1.9 it
    // still hangs 80 above its tile, at 2.1 it lies on it.
    vo.lock_time = now + 10;
    vo.fall_time = now - 1.9;
  });
  FallItem& thrown = AddDrop({3, 2}, 7001, "木剑", [&](FallItemVo& vo) {
    // Here dir carries the role id of whoever dropped the item. For the main role's own drop
    // CanPick() refuses while CanPick(true) allows it; a lock refuses both.
    vo.dir = static_cast<int>(Me().GetVo().role_id);
    vo.fall_time = now - 2.1;
  });
  EXPECT_EQ(Layer(locked, InnerLayerType::Main)->getPosition(), Vec2(0, 80));
  EXPECT_EQ(Layer(thrown, InnerLayerType::Main)->getPosition(), Vec2());
  EXPECT_FALSE(locked.CanPick(true) || thrown.CanPick());
  locked.SetLockTime(0);
  EXPECT_TRUE(locked.CanPick() && thrown.CanPick(true));
  locked.ResetPickTime();
  // A try blocks the next one for half a second, even for CanPick(true): refused after 0.45 s,
  // allowed after 0.65 s.
  Wait(0.45);
  EXPECT_FALSE(locked.CanPick(true));
  Wait(0.2);
  EXPECT_TRUE(locked.CanPick());
  // Every try is followed by the same half second, however many came before.
  for (int tried = 0; tried < 3; ++tried) {
    locked.ResetPickTime();
    Wait(0.5);
    EXPECT_FALSE(locked.CanPick()) << "not at exactly half a second";
    Wait(0.05);
    EXPECT_TRUE(locked.CanPick()) << tried;
  }
  EXPECT_TRUE(locked.IsClick(locked.GetRealPos() + Vec2(30, -30)));
  EXPECT_FALSE(locked.IsClick(locked.GetRealPos() + Vec2(0, 31)));

  // The glow is a child of the body sprite, not of the name, yet it has to hide and return with
  // the name.
  const NodePtr glow = Layer(locked, InnerLayerType::Main)->getChildren().at(0);
  locked.SetNameLayerVisible(false);
  EXPECT_FALSE(Shows("屠龙刀") || glow->isVisible());
  locked.SetNameLayerVisible(true);
  EXPECT_TRUE(Shows("屠龙刀") && glow->isVisible());

  SettingData& settings = SettingData::Instance();
  // Each call toggles, and an item that was not listed first becomes shown.
  do {
    // Repeats until the entry reads false, whatever it was before: an unlisted item goes to true,
    // then to false.
    settings.ChangeSettingList({}, std::array{7002}, FilterColumn::Name);
  } while (SettingData::GetItemNameShowList().by_item_id.at(7002));
  settings.ChangeVirtualSettingList({}, 0, 10000, FilterColumn::Name);
  EXPECT_FALSE(AddDrop({-2, 0}, 7002, "布衣").GetNameBoard());
  // Item 0 is money, filtered by amount: 9999 is under the limit of 10000 set above and gets no
  // name. At 10000 the colour comes from the amount and replaces the one in the record.
  EXPECT_FALSE(AddDrop({-3, 2}, 0, "少许金币", [](FallItemVo& vo) { vo.item_num = 9999; }).GetNameBoard());
  EXPECT_EQ(AddDrop({-4, 0}, 0, "金币", [](FallItemVo& vo) { vo.item_num = 10000; }).GetVo().color, 0x1eff00u);
  Wait(0.1);
  Shot("scene_drops");

  thrown.SetPetIgnore(true);
  EXPECT_THAT(FallItem::GetPetIgnoreList(), testing::ElementsAre(thrown.GetObjId()));
  // The ignore list is shared by all drops and holds ids, so deleting a drop has to take its id
  // out.
  Scene::Instance().DeleteObj(thrown.GetObjId());
  EXPECT_TRUE(FallItem::GetPetIgnoreList().empty());
}

TEST_F(PropsTest, GathersAndDecorationsFollowTheirTables) {
  // The helpers place objects relative to the main role, so it has to be moved before any are
  // created.
  Gm("@teleport 3 66 42");
  const auto add_gather = [](Tile offset, int gather_id, int fire = 0) -> Gather& {
    auto vo = VoNearMe<GatherVo>(offset);
    vo->gather_id = gather_id;
    vo->param = fire;
    vo->param2 = "龙帮";
    return *Scene::Instance().CreateGather(std::move(vo));
  };
  Gather& hidden = add_gather({-4, -5}, 2);
  // The body is transparent rather than absent: the layer above it exists and the click area still
  // works, starting at the feet.
  EXPECT_EQ(Layer(hidden, InnerLayerType::Main)->getOpacity(), 0);
  EXPECT_TRUE(Layer(hidden, InnerLayerType::Main + 1));
  EXPECT_TRUE(hidden.IsClick(hidden.GetRealPos() + Vec2(36, 72)));
  EXPECT_FALSE(hidden.IsClick(hidden.GetRealPos() + Vec2(0, -1)));
  add_gather({-8, -5}, 1).OnClick();
  add_gather({0, -8}, 3);
  // An id without a row still yields an object, under a fallback name.
  EXPECT_EQ(add_gather({-11, 3}, 999).GetName(), "路人");

  EXPECT_FALSE(Layer(add_gather({40, 0}, 4, 2999), InnerLayerType::Buff));
  // The fire value decides the flame: 2999 gives none at all, while 6500 gives one at scale 1.5.
  // The name is built from the guild in param2.
  Gather& bonfire = add_gather({8, -6}, 4, 6500);
  EXPECT_EQ(bonfire.GetName(), "【龙帮】·行会篝火");
  EXPECT_TRUE(dynamic_cast<const GatherNameBoard*>(bonfire.GetNameBoard())) << "a gather wears a gather's board";
  EXPECT_FLOAT_EQ(Layer(bonfire, InnerLayerType::Buff)->getScale(), 1.5);
  EXPECT_NEAR((Layer(bonfire, InnerLayerType::Buff + 4)->getPosition() - Vec2(200, 110)).Length(), 0, 0.01);

  const auto add_decoration = [](Tile offset, int decoration_id) -> Decoration& {
    auto vo = VoNearMe<DecorationVo>(offset);
    vo->decoration_id = decoration_id;
    return *Scene::Instance().CreateDecoration(std::move(vo));
  };
  EXPECT_EQ(BodyAnimation(add_decoration({-4, 2}, 1)), "decoration_1");
  // A particle decoration hangs at tag 0 instead of the main layer, so BodyAnimation would not
  // find it.
  EXPECT_TRUE(std::dynamic_pointer_cast<ParticleSystemCommon>(Layer(add_decoration({-7, 5}, 2), 0)));
  EXPECT_EQ(BodyAnimation(add_decoration({-6, 2}, 3)), "effect_3166");
  {
    // The error is expected only within this block. The result is dereferenced, so an unknown id
    // must still create an object.
    const ExpectedError error("decoration_config not find, decoration_id:99");
    add_decoration({-8, 2}, 99);
  }
  Wait(2);
  Shot("scene_gathers");
}

TEST_F(PropsTest, AFireFollowsItsOwnerAndShootsAtATargetThatMayLeave) {
  Role& owner = AddRoleNearMe({0, -3}, {{OBJ_ATTR::ACTOR_FLAMINTAPPEARANCEID, 1010}});
  const Tile home = owner.GetLogicPos(), beside = home + Tile{-1, 1};
  auto vo = VoNearMe<FireObjVo>({13, -3});
  vo->owner_obj_id = owner.GetObjId();
  FireObj& fire = *Scene::Instance().CreateFireObj(std::move(vo));
  Frame();
  // Thirteen tiles away is too far to walk, so the fire jumps beside its owner within a frame.
  // From seven tiles, tried next, it walks back.
  EXPECT_EQ(fire.GetLogicPos(), beside);

  fire.SetLogicPos(home + Tile{7, 0});
  Wait(0.6);
  EXPECT_TRUE(fire.IsMove());
  EXPECT_EQ(fire.GetMoveEndPos(), beside);
  ASSERT_TRUE(RunUntil([&] { return fire.IsStand(); }, 4));
  // Left alone, the fire strolls to a tile one or two steps from its owner; the larger of the two
  // offsets is the step distance.
  ASSERT_TRUE(RunUntil([&] { return fire.IsMove(); }, 8));
  const Tile stroll = fire.GetMoveEndPos() - home;
  EXPECT_THAT(std::max(std::abs(stroll.x), std::abs(stroll.y)), testing::AnyOf(1, 2));

  const NodePtr flame = Layer(fire, InnerLayerType::Main);
  EXPECT_FALSE(flame->isVisible());
  Monster& target = AddMonsterNearMe({8, -3});
  fire.ReadyDoFireAttack(&target);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetEffectCount(104).same == 1; }, 1.6));
  Wait(0.1);
  Shot("scene_fire");
  // The target vanishes while the shot, effect 104, is in the air. The hit, effect 105, must still
  // appear.
  Scene::Instance().DeleteObj(target.GetObjId());
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetEffectCount(105).same == 1; }, 0.2));
  Wait(5);
  EXPECT_TRUE(flame->isVisible());
  Wait(2);
  EXPECT_FALSE(flame->isVisible());

  // Neither a stroll nor an attack that is under way outlives the owner or the fire.
  fire.ReadyDoFireAttack({});
  // Owner and fire go one after the other, with time between for delayed calls to fire on what is
  // gone. No effect may be left over.
  Scene::Instance().DeleteObj(owner.GetObjId());
  Wait(1);
  Scene::Instance().DeleteObj(fire.GetObjId());
  Wait(2);
  EXPECT_EQ(Scene::Instance().GetEffectCount(0).all, 0);
}

using MapHelperTest = GameTest;

TEST_F(MapHelperTest, TheCameraWaitsForTheLoaderAndStaysOnTheMap) {
  GameMapHelper& helper = HandleGameMapHandler();
  const GameScene& scene = HandleRenderUnit().GetCoreScene();
  bool loading = true;
  helper.SetLoadingQuery([&] { return loading; });
  helper.SetCameraScale(2);
  // Before a map is entered the scale request has no effect, and no tile counts as blocked.
  EXPECT_EQ(helper.GetCameraScale(), 1);
  EXPECT_FALSE(GameMapHelper::IsBlock({0, 0}));

  helper.ChangeScene(1);
  const Vec2 before = scene.getCameraCenter();
  // While loading, centre points are only remembered, and the later one wins. The first quit
  // changes nothing because the query still reports loading; the second applies (2000, 1500).
  helper.setViewCenterPoint({1000, 1000});
  helper.setViewCenterPoint({2000, 1500});
  helper.OnLoadingSceneQuit();
  EXPECT_EQ(scene.getCameraCenter(), before);
  loading = false;
  helper.OnLoadingSceneQuit();
  EXPECT_EQ(scene.getCameraCenter(), Vec2(2000, 1500));
  helper.setViewCenterPoint({10, 10});
  helper.SetCameraScale(0.5);
  // A centre of (10, 10) would show space beyond the corner, so the view is held with its origin
  // at the map's.
  EXPECT_EQ(scene.screenToWorld({}), Vec2());

  constexpr Tile kRoad{56, 14};
  helper.GetGameMap()->setZoneInfo(kRoad, ZONE_TYPE_BLOCK);
  EXPECT_TRUE(GameMapHelper::IsBlock(kRoad));
  EXPECT_TRUE(helper.GetGameMap()->findPath({56, 20}, kRoad, 0).empty());
  helper.GetGameMap()->setZoneInfo(kRoad, ZONE_TYPE_BLOCK + ZoneType::ShadowDelta);
  EXPECT_FALSE(GameMapHelper::IsBlock(kRoad)) << "a blocked tile in shadow is for the path finder to judge";
  // Resetting brings back the value the map itself gives this tile, not an open default.
  helper.GetGameMap()->resetZoneInfo(kRoad);
  EXPECT_EQ(helper.GetGameMap()->getZoneInfo(kRoad), ZONE_TYPE_SAFE);

  const ExpectedError error("config/map/77777.xml");
  helper.ChangeScene(77777);
  helper.OnLoadingSceneQuit();
  // A map that failed to load still has to answer path queries, with an empty path.
  EXPECT_TRUE(helper.GetGameMap()->findPath({1, 1}, {2, 2}, 0).empty());
  // The query captures a local by reference and the helper outlives this test, so it must be taken
  // back before the local is gone.
  helper.SetLoadingQuery({});
}

using ParticleTest = GameTest;

TEST_F(ParticleTest, EndsAtTheEdgeOfItsBandOrOfItsTime) {
  int ended = 0;
  // Returning a weak pointer leaves the particle to its system, so expired() tells when that has
  // let go of it.
  const auto emit = [&](float speed) -> std::weak_ptr<Particle> {
    const auto particle = std::make_shared<Particle>();
    HandleRenderUnit().AddUi(particle->GetSprite(), 0);
    particle->SetParticleName("snow");
    particle->SetAnimation(ResPath::GetEffectUiAnimPath(107), 10);
    particle->SetMoveType(Particle::MoveType::sinx_line);
    particle->SetMoveSpeed(speed);
    particle->SetMoveBand(0, 400);
    particle->SetLiefEndCallback([&](Particle&) { ++ended; });
    particle->Emited({100, 500});
    return particle;
  };
  const auto falling = emit(-3), floating = emit(0);
  int frames = 0;
  for (; !falling.expired(); ++frames) Frame();
  // Falling 3 a frame from 500, it is at 2 after 166 frames and at -1 after 167, the first
  // position below the band's lower edge of 0.
  EXPECT_EQ(frames, 167);
  // With a speed of 0 the particle never reaches an edge, so its age has to end it.
  Wait(7);
  EXPECT_FALSE(floating.expired());
  Wait(0.5);
  EXPECT_TRUE(floating.expired());

  // Holding the particle allows a look at its sprite after the stop. Stopping detaches the sprite
  // but does not count as a life's end, so ended stays at 2.
  const std::shared_ptr<Particle> kept = emit(0).lock();
  ParticleEffectSys::Instance().StopEffect("snow");
  EXPECT_FALSE(kept->GetSprite()->getParent());
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace tavo
