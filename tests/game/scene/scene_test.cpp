/*
 * Drives the one Scene instance of a playing game with server messages, touches, events and direct
 * calls, and checks its objects, their look and the requests sent back. Messages go in through
 * TestNet; the objects they make or change are then looked up by object id, by role id, or by type
 * and key. Where an object may be deleted or replaced, the tests hold it in an ObjRef, which turns
 * empty, and look it up afresh. Frame and Wait let time pass where a result comes with an update
 * and not at once.
 */
#include "config/award.h"
#include "config/battlefield_cfg.h"
#include "config/office_cfg.h"
#include "config/scene_config.h"
#include "config/scene_rules_cfg.h"
#include "core/fps_sample_util.h"
#include "core/game_map_helper.h"
#include "game/common/color.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/setting_type.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/scene/camp_label.h"
#include "game/scene/draw_obj.h"
#include "game/scene/drop_flight.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/npc.h"
#include "game/scene/pk_requests.h"
#include "game/scene/scene_area.h"
#include "game/scene/scene_camera.h"
#include "game/scene/scene_effects.h"
#include "game/scene/scene_search.h"
#include "game/scene/scene_shield.h"
#include "game/scene/scene_strings.h"
#include "game/scene/scene_touch.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/scene_enums.h"
#include "tests/support/item_models.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
using testing::ElementsAre;

const KnownTables kTables{ChuansongPoint, CleintFubenPick, WeiZhiAnDianCfg, office_cfg, BattlefieldCfg};

Scene& TheScene() { return Scene::Instance(); }

class SceneTest : public PlayingTest {
 protected:
  template <class... Args, class Function>
  void On(const Event<Args...>& event, Function handler) {
    // The binding is kept in listening_ for the life of the fixture, so a handler goes on hearing
    // events to the end of the test. A test that counts in stages resets its counter in between.
    listening_.Add(GlobalEventSystem().Bind(event, handler));
  }

  // Open ground outside the safe area, where monsters block their tiles.
  void GoToField() { Gm("@teleport 1 52 32"); }

  // The role stands two tiles to the right of the main role. Its role id is 9 whatever the object
  // id, so it can be looked up by either.
  static SCVisibleObjEnterRole RoleEnters(ObjId obj_id, std::string all_name) {
    const Tile at = Me().GetLogicPos();
    return {.obj_id = obj_id,
            .role_id = 9,
            .all_name = std::move(all_name),
            .attr = {{ENTITY_X, at.x + 2.0}, {ENTITY_Y, 1.0 * at.y}, {ENTITY_MODEL_ID, 20}, {CREATURE_HP_L, 5}}};
  }

 private:
  HandleSet listening_;
};

// It asks twice, and goes on using itself.
struct Quitter : SceneObj {
  explicit Quitter(std::shared_ptr<BaseVo> vo) : SceneObj(SceneObjType::EffectObj, std::move(vo)) {}
  void Update(double, double) override {
    TheScene().DeleteObj(GetObjId());
    TheScene().DeleteObj(GetObjId());
    // A deletion asked for during an update is put off: until Update returns, the object is still
    // registered under its id and may go on using its members.
    EXPECT_EQ(TheScene().GetObjectByObjId(GetObjId()), this);
  }
  void OnClick() override {
    TheScene().DeleteObj(GetObjId());
    SetLogicPos({1, 1});
  }
};

TEST_F(SceneTest, ObjectsMayBeDeletedFromTheirOwnCode) {
  int deleted = 0;
  On(ObjectEventType::OBJ_DELETE, [&] { ++deleted; });
  const ObjRef<> in_update = TheScene().CreateObj<Quitter>(VoNearMe<EffectObjVo>({}));
  EXPECT_LT(in_update->GetObjId(), -1);
  SceneObj* const kept = in_update.get();
  // The id is copied while the object lives, because the raw pointer must not be followed after
  // the frame. CheckObjRefIsValid is given both and has to notice that they no longer name an
  // object.
  const ObjId kept_id = kept->GetObjId();
  EXPECT_TRUE(TheScene().CheckObjRefIsValid(kept, kept_id));
  Frame();
  EXPECT_FALSE(in_update);
  EXPECT_FALSE(TheScene().CheckObjRefIsValid(kept, kept_id));
  EXPECT_EQ(deleted, 1);

  const ObjRef<> in_handler = TheScene().CreateObj<Quitter>(VoNearMe<EffectObjVo>({}));
  // Outside an update the reference turns empty without waiting for a frame. The object itself
  // still has to last until OnClick is through, since SetLogicPos runs on it after DeleteObj.
  in_handler->OnClick();
  EXPECT_FALSE(in_handler);

  TheScene().DeleteObj(Me().GetObjId());
  EXPECT_EQ(TheScene().GetObjectByObjId(Me().GetObjId()), &Me());
  EXPECT_EQ(TheScene().GetRoleByObjId(Me().GetObjId()), &Me());
  EXPECT_EQ(TheScene().GetObjectByRoleId(Me().GetVo().role_id), nullptr) << "the main role is not among the roles";
  EXPECT_TRUE(TheScene().GetObjListByType(SceneObjType::DirOreObj).empty());

  const ObjId first_id = Me().GetObjId();
  // The index by object id moves to the new id, while the index by type and key is left as it was.
  // After this the two find the main role under different numbers.
  TheScene().ChangeMainRoleObjId(first_id + 1000);
  EXPECT_EQ(TheScene().GetObjectByObjId(first_id + 1000), &Me());
  EXPECT_EQ(TheScene().GetObjectByObjId(first_id), nullptr);
  EXPECT_EQ(TheScene().GetObjectByTypeAndKey(SceneObjType::MainRole, first_id), &Me())
      << "its group entry keeps the key it was made under";
  EXPECT_EQ(TheScene().GetObjectByTypeAndKey(SceneObjType::MainRole, first_id + 1000), nullptr);

  const ObjRef<> left_behind = &AddMonsterNearMe({1, 1});
  const ObjRef<> old_me = &Me();
  deleted = 0;
  // A change of scene replaces even the main role, and fires no OBJ_DELETE for what it drops. A
  // reference to Me() taken before it is stale and has to be fetched again.
  GoToField();
  EXPECT_FALSE(left_behind || old_me);
  EXPECT_EQ(deleted, 0);
  EXPECT_TRUE(RunUntil([] { return FpsSampleUtil::Instance().GetFps() == 60; }));
  // Thirty frames of 0.1 seconds make three seconds at 10 frames a second, enough to pull the
  // sample from 60 to below 20.
  for (int i = 0; i < 30; ++i) Frame(0.1);
  EXPECT_LT(FpsSampleUtil::Instance().GetFps(), 20) << "the frame rate is sampled once a scene is entered";
}

// The path finder walks the main role round other roles, unless the area lets roles be crossed.
TEST_F(SceneTest, ARoleBlocksTheTileItStandsOnUnlessTheAreaLetsRolesCross) {
  GoToField();
  TestNet net;
  net.Deliver(SCAreaAttr{.area_name = Language::Scene::DangerArea});
  Role& other = AddRoleNearMe({2, 0});
  const Tile first = other.GetLogicPos();
  const Tile next = first + Tile{0, 1};
  // The tile has to be free by the map itself, or finding it blocked later would prove nothing
  // about the role.
  ASSERT_FALSE(GameMapHelper::IsBlock(next));
  EXPECT_TRUE(GameMapHelper::IsBlock(first));
  other.SetLogicPos(next);
  EXPECT_FALSE(GameMapHelper::IsBlock(first)) << "the tile it left is the map's own again";
  EXPECT_TRUE(GameMapHelper::IsBlock(next));
  EXPECT_FALSE(GameMapHelper::IsBlock(Me().GetLogicPos())) << "the main role never blocks";
  TheScene().DeleteObj(other.GetObjId());
  EXPECT_FALSE(GameMapHelper::IsBlock(next));

  net.Deliver(
      SCAreaAttr{.area_name = Language::Scene::DangerArea, .attr_t = {static_cast<int>(MapAreaAttribute::aaCrossMan)}});
  EXPECT_FALSE(GameMapHelper::IsBlock(AddRoleNearMe({2, 0}).GetLogicPos()));
}

TEST_F(SceneTest, MessagesCreateChangeAndReplaceObjects) {
  TestNet net;
  // Without the C++ escapes the tail is four backslashes and 丙. Split at each backslash, the text
  // gives the name, the guild, three empty pieces and, as the sixth, the partner.
  net.Deliver(RoleEnters(77, "甲\\乙会\\\\\\\\丙"));
  const ObjRef<Role> first = TheScene().GetRoleByObjId(77);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetVo().guild_name + first->GetVo().partner_name, "乙会丙");
  EXPECT_EQ(TheScene().GetObjectByRoleId(9), first.get());
  // A second entry under the same object id makes a new role in place of the old one, so the role
  // has to be looked up again.
  net.Deliver(RoleEnters(77, "丁"));
  EXPECT_FALSE(first);
  Role& other = *TheScene().GetRoleByObjId(77);

  std::vector<OBJ_ATTR> changes;
  On(ObjectEventType::OBJ_ATTR_CHANGE, [&](SceneObj&, OBJ_ATTR index) { changes.push_back(index); });
  net.Deliver(SCEntityAttrChange{.obj_id = 77, .attr_list = {{ACTOR_CAMP, 2}, {CREATURE_MP, 3}}});
  EXPECT_THAT(changes, ElementsAre(ACTOR_CAMP, CREATURE_MP));
  net.Deliver(SCChangeName{.obj_id = 77, .name = "戊\\己会"});
  net.Deliver(SCMomentMove{.obj_id = 77, .pos_x = 105, .pos_y = 85, .dir = 2});
  Wait(0.5);
  EXPECT_EQ(other.GetLogicPos(), (Tile{105, 85}));
  EXPECT_THAT(Texts(), testing::AllOf(Has("戊"), Has("己会")));

  SCVisibleObjEnter pet{.entity_type = EntityType::Pet, .obj_id = 78, .all_name = "怪\\张三"};
  pet.owner_obj_id = Me().GetObjId();
  net.Deliver(pet);
  // This name has no owner piece, and the owner read from the first entry is kept. The pet counts
  // as the main role's because of owner_obj_id, which is how its id gets into pet_obj_id.
  pet.all_name = "另一只";
  net.Deliver(pet);
  EXPECT_EQ(TheScene().FindObj<Monster>(78)->GetVo().owner_name, "张三");
  EXPECT_EQ(Me().GetVo().pet_obj_id, 78);
  net.Deliver(SCChangeName{.obj_id = 78, .name = "新怪"});
  EXPECT_EQ(TheScene().FindObj<Monster>(78)->GetVo().owner_name, "张三") << "a name of one piece keeps the owner";
  net.Deliver(SCChangeName{.obj_id = 78, .name = "新怪\\李四"});
  EXPECT_EQ(TheScene().FindObj<Monster>(78)->GetVo().owner_name, "李四");

  // A flying effect needs its deliverer: with the unknown id 404 none is made, with the pet 78
  // there is one.
  net.Deliver(SCAddEffect{.deliverer_obj_id = 404, .obj_id = 77, .effect_type = EffectType::Fly, .effect_id = 104});
  EXPECT_EQ(TheScene().GetEffectCount(104).all, 0);
  net.Deliver(SCAddEffect{.deliverer_obj_id = 78, .obj_id = 77, .effect_type = EffectType::Fly, .effect_id = 104});
  EXPECT_EQ(TheScene().GetEffectCount(104).same, 1);
  net.Deliver(SCAddSceneEffect{.obj_id = 78, .effect_type = EffectType::Explode, .effect_id = 0});
  EXPECT_EQ(TheScene().GetEffectCount(0).all, 1) << "an effect without an id plays nowhere";

  net.Deliver(SCAreaAttr{.area_name = Language::Scene::DangerArea});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("您已经离开安全区域"));
  net.Deliver(SCSceneAreaInfo{.scene_id = 900, .area_list = {{"三角", {{5, 5}, {6, 6}, {7, 5}}}}});
  EXPECT_EQ(TheScene().GetSceneAreaInfo(900), nullptr);
  ASSERT_TRUE(TheScene().GetSceneAreaInfo(1));
  EXPECT_TRUE(TheScene().GetSceneAreaInfo(1)->default_area.is_danger);
}

TEST_F(SceneTest, BadMessagesChangeNothing) {
  TestNet net;
  const ObjId npc = TheScene().GetNpcList().at(0)->GetObjId();
  const ObjId drop = AddDropNearMe({1, 0}).GetObjId();
  const size_t count = TheScene().GetObjList().size();
  // 404 names no object, while the NPC and the drop exist but are the wrong kind for these
  // messages. So each handler is tried both with a lookup that fails and with one that finds
  // something it cannot use.
  for (const ObjId id : {ObjId{404}, ObjId{0}, npc, drop}) {
    net.Deliver(SCObjMove{.obj_id = id, .pos_x = 3, .pos_y = 3});
    net.Deliver(SCObjMoveBack{.obj_id = id});
    net.Deliver(SCAddEffect{.obj_id = id, .effect_id = 1});
    net.Deliver(SCRemoveEffect{.obj_id = id});
    net.Deliver(SCEntityDie{.obj_id = id});
    net.Deliver(SCFallItemReviseTime{.obj_id = id});
    net.Deliver(SCChangeRoleNameColor{.obj_id = id});
    net.Deliver(SCBossAscriptionChange{.obj_id = id});
    net.Deliver(SCObjCampChange{.obj_id = id});
  }
  net.Deliver(SCVisibleObjLeave{.obj_id = 404});
  net.Deliver(SCDiamondPetPos{});
  // An entity type outside the known ones, a role claiming the main role's own id and the unknown
  // scene 60000 are all turned away: neither the object count nor the scene changes.
  net.Deliver(SCVisibleObjEnter{.entity_type = static_cast<EntityType>(99), .obj_id = 5});
  net.Deliver(RoleEnters(Me().GetObjId(), "冒名"));
  net.Deliver(SCChangeScene{.scene_id = 60000});
  Wait(0.2);
  EXPECT_EQ(TheScene().GetObjList().size(), count);
  EXPECT_EQ(TheScene().GetSceneId(), 2);

  // Off the map, and facing no direction.
  net.Deliver(RoleEnters(77, "甲"));
  net.Deliver(SCTransmitRole{.obj_id = 77, .pos_x = 65535, .pos_y = 65535, .dir = 200});
  net.Deliver(SCObjMove{.obj_id = 77, .pos_x = 0, .pos_y = 65535});
  net.Deliver(SCRestPos{.pos_x = 65535, .pos_y = 65535});
  Wait(0.5);
  EXPECT_FALSE(Me().DoMoveByPos({108, 87}));
  // A death's place comes in 32 bits: beyond what a tile can be, the role stays.
  const Tile here = Me().GetLogicPos();
  // The check has to be made on the full 32 bits. Cut to 16 bits first, INT32_MIN would become 0
  // and 70000 would become 4464, which look like ordinary tile numbers.
  for (const auto& [x, y] : {std::pair{INT32_MIN, 5}, {5, -1}, {70000, 5}}) {
    net.Deliver(SCEntityDie{.obj_id = Me().GetObjId(), .pos_x = x, .pos_y = y});
    EXPECT_EQ(Me().GetLogicPos(), here) << x << ", " << y;
  }
  Shot("scene_off_the_map");
}

TEST_F(SceneTest, TapsSelectOrStepAndSwipesAreAnnounced) {
  std::vector<int> swipes;
  On(LayerEventType::LINE_GESTURE, [&](int dir) { swipes.push_back(dir); });
  const Vec2 start{500, 300};
  // A swipe has to pass 100 along one axis: (0, 101) counts, (100, -100) and (70, 0) do not. When
  // both axes are equal, right wins over down and down over left, so the first two give DirRight
  // and DirDown.
  for (const Vec2 moved : {Vec2(101, -101), {-101, -101}, {-101, 100}, {0, 101}, {100, -100}, {70, 0}})
    Drag(start, start + moved);
  // 200 is long enough, but drawn out over 0.6 seconds it is too slow for a swipe.
  Drag(start, start + Vec2(200, 0), 0.6);
  EXPECT_THAT(swipes, ElementsAre(GameMath::DirRight, GameMath::DirDown, GameMath::DirLeft, GameMath::DirUp));

  const tavo::Touch lost(7, start);
  // A cancelled touch must leave nothing behind that would swallow the tap that follows.
  GlobalEventSystem().Fire(LayerEventType::TOUCH_BEGAN, lost);
  GlobalEventSystem().Fire(LayerEventType::TOUCH_CANCELLED, lost);
  const Tile before = Me().GetLogicPos();
  Tap(HandleRenderUnit().WorldToScreen(Me().GetRealPos() + Vec2(-200, 0)));
  Wait(0.5);
  EXPECT_EQ(Me().GetLogicPos(), before + (Tile{-1, 0}));

  Npc& elder = *TheScene().GetNpcByNpcId(1);
  // The helper takes an offset from the main role, hence the subtraction. The monster ends up one
  // row below the elder and so in front, yet a tap on the elder still has to select the elder.
  AddMonsterNearMe(elder.GetLogicPos() - Me().GetLogicPos() + Tile{0, -1});
  Wait(0.3);
  SceneObj* selected = nullptr;
  // Keeps the first object announced, so that a later selection cannot cover up a wrong first one.
  On(ObjectEventType::BE_SELECT, [&](SceneObj& obj) { selected = selected ? selected : &obj; });
  Tap(HandleRenderUnit().WorldToScreen(elder.GetRealPos() + Vec2(0, 15)));
  EXPECT_EQ(selected, &elder);
}

// Tile rows count up the screen: the row below an object's is the one in front of it, and the object standing on it
// is drawn over the other, whichever of them is the player's.
TEST_F(SceneTest, TheObjectOnTheLowerRowIsDrawnInFront) {
  Npc& elder = *TheScene().GetNpcByNpcId(1);
  const auto screen_y = [](const SceneObj& obj) { return HandleRenderUnit().WorldToScreen(obj.GetRealPos()).y; };
  for (const auto& [row, me_in_front] : {std::pair{-1, true}, {1, false}}) {
    Me().SetLogicPos(elder.GetLogicPos() + Tile{0, row});
    Frame();
    EXPECT_EQ(screen_y(Me()) < screen_y(elder), me_in_front) << row;
    EXPECT_EQ(Me().GetLocalZOrder() > elder.GetLocalZOrder(), me_in_front) << row;
    EXPECT_NEAR(std::abs(screen_y(Me()) - screen_y(elder)), SCENE_TILE_HEIGHT, 0.5) << row;
  }
}

TEST_F(SceneTest, SettingsAndTheFrameRateHideOtherPlayers) {
  const auto set = [](int setting, bool on) {
    GlobalEventSystem().Fire(SettingEventType::SYSTEM_SETTING_CHANGE, setting, on);
  };
  const auto draws = [](const Role& role, std::initializer_list<int> layers) {
    return std::ranges::any_of(layers, [&](int layer) {
      const auto sprite = std::dynamic_pointer_cast<AnimateSprite>(role.GetModel().GetLayerNode(GRQ_SCENE_OBJ, layer));
      return sprite && sprite->isPlaying();
    });
  };
  const auto wings = {+InnerLayerType::ChibangUp, +InnerLayerType::ChibangDown};
  SceneShield& shield = TheScene().Shield();

  set(SETTING_TYPE::SHIELD_ZHENQI, true);
  Role& other = AddRoleNearMe({2, 0}, {{ACTOR_WING_APPEARANCE, 1}, {ACTOR_GENUINEQI_APPEARANCE, 1}});
  Me().SetAttr(ACTOR_WING_APPEARANCE, 1);
  Frame();
  EXPECT_FALSE(draws(other, {InnerLayerType::ZhenQi})) << "a setting holds for those who arrive later";
  set(SETTING_TYPE::SHIELD_ZHENQI, false);
  EXPECT_TRUE(draws(other, {InnerLayerType::ZhenQi}));

  // A rate of 40 hides the wings of others and 41 brings them back, so 40 is still within the
  // limit; the main role keeps its own. At 36 the hats of others go as well.
  shield.OnFpsCallback(40);
  EXPECT_FALSE(draws(other, wings));
  EXPECT_TRUE(draws(Me(), wings));
  shield.OnFpsCallback(41);
  EXPECT_TRUE(draws(other, wings));
  shield.OnFpsCallback(36);
  EXPECT_TRUE(other.GetIsPingbiDouli() && !draws(other, wings));
  EXPECT_FALSE(Me().GetIsPingbiDouli()) << "only a setting hides the main role's hat, and none does";
  shield.OnFpsCallback(60);
  EXPECT_FALSE(other.GetIsPingbiDouli());

  Role& shadow = AddRoleNearMe({-2, 0});
  shadow.GetVo().is_shadow = 1;
  set(SETTING_TYPE::SHIELD_OTHERS, true);
  EXPECT_FALSE(other.GetModel().IsVisible());
  // A hidden player leaves no footprints; one who shows does.
  const NodePtr shadows = HandleRenderUnit().GetCoreScene().getRenderGroup(GRQ_SHADOW);
  const size_t prints = shadows->getChildrenCount();
  SceneEffects::CreateFootPrint(other, 1);
  EXPECT_EQ(shadows->getChildrenCount(), prints);
  SceneEffects::CreateFootPrint(shadow, 1);
  EXPECT_EQ(shadows->getChildrenCount(), prints + 1);
  EXPECT_TRUE(Me().GetModel().IsVisible());
  EXPECT_TRUE(shadow.GetModel().IsVisible()) << "no setting hides a shadow copy";
  set(SETTING_TYPE::SHIELD_OTHERS, false);
  TheScene().DeleteObj(shadow.GetObjId());

  for (int i = 0; i < 14; ++i) AddRoleNearMe({i, 2});
  const auto hidden = [] { return std::ranges::count_if(TheScene().GetRoleList(), SceneShield::GetIsHidedRole); };
  bool holds_back = false;
  On(SceneEventType::SCENE_HAS_FPS_SHIELD, [&](bool holds) { holds_back = holds; });
  shield.OnFpsCallback(20);
  AddRoleNearMe({0, 3});
  shield.OnFpsCallback(60);
  // The 16 are other, the 14 from the loop and the one added after the rate fell; the shadow was
  // deleted beforehand to keep the count exact. All but Min stay hidden although the rate is back
  // at 60, so a better rate alone does not bring them back.
  EXPECT_EQ(hidden(), 16 - SceneAppearRoleCount::Min);
  EXPECT_TRUE(holds_back);
  // Once the shield is switched off, the hidden roles return and even a rate of 12 hides none.
  GlobalEventSystem().Fire(SceneEventType::SCENE_FPS_SHIELD, false);
  shield.OnFpsCallback(12);
  EXPECT_EQ(hidden(), 0);
  EXPECT_FALSE(holds_back || shield.IsPingbiZhenqi());
}

TEST_F(SceneTest, SearchesFindTheNearestAndDropsFlyHome) {
  using namespace SceneSearch;
  Monster& far = AddMonsterNearMe({3, 0}, 7);
  Monster& near = AddMonsterNearMe({0, 2}, 7);
  EXPECT_EQ(SelectMinDisMonster(7), &near);
  // near is exactly 2 tiles away and a limit of 2 does not reach it: the limit is exclusive.
  EXPECT_EQ(SelectMinDisMonster(7, 2), nullptr);
  // With its tile blocked, near loses to far although it is closer. Under a limit of 3, far drops
  // out at distance 3 and near is returned in spite of the block.
  HandleGameMapHandler().GetGameMap()->setZoneInfo(near.GetLogicPos(), ZONE_TYPE_BLOCK);
  EXPECT_EQ(SelectMinDisMonster(7), &far);
  EXPECT_EQ(SelectMinDisMonster(7, 3), &near);
  // The bound is a squared distance: far is 3 tiles off, which gives 9. The 4 of near is passed
  // over because its tile is blocked.
  EXPECT_EQ(SelectObjHelper({&near, &far}, Me().GetLogicPos(), 100, SelectType::Alive).bound, 9);

  FallItem& above = AddDropNearMe({0, 3});
  FallItem& left = AddDropNearMe({-3, 0});
  FallItem& distant = AddDropNearMe({5, 0});
  Me().SetDirNumber(GameMath::DirLeft);
  // above and left are both three tiles away, so the way the main role faces decides between them.
  // Here the limit of 3 includes distance 3, unlike the limit of the monster search.
  EXPECT_EQ(SelectMinRemindFallItem(3, true), &left);
  Me().SetDirNumber(GameMath::DirDown);
  EXPECT_EQ(SelectMinRemindFallItem(3, true), &above);
  EXPECT_EQ(SelectMinRemindFallItemPet(50, true), nullptr);
  EXPECT_EQ(SelectFallItemFarFromPet(true).item, &distant);
  EXPECT_EQ(SelectFallItemFarFromPet(true).count, 3);

  TestNet net;
  size_t rewards = 0;
  // Three drops take off and one is deleted in the air, so two are rewarded and two requests go
  // out. A second call during the flight is ignored, and its callback must not run.
  TheScene().Drops().PickAllItemByFly([&](const std::vector<Award>& list) { rewards = list.size(); });
  TheScene().Drops().PickAllItemByFly([](const auto&) { ADD_FAILURE() << "one is in the air already"; });
  TheScene().DeleteObj(left.GetObjId());
  Wait(1);
  EXPECT_EQ(rewards, 2u);
  EXPECT_EQ(net.Take<CSPickUpItemReq>().size(), 2u);
}

TEST_F(SceneTest, WhoIsAnEnemy) {
  namespace Fight = Language::Scene;
  // This has to be asked before GoToField, because the InSafe answer depends on standing in the
  // safe area.
  EXPECT_EQ(TheScene().IsEnemy(&AddMonsterNearMe({1, 0})).reason, Fight::InSafe);
  GoToField();
  Role& other = AddRoleNearMe({1, 0}, {{ACTOR_TEAM_ID, 5}, {ACTOR_GUILD_ID, 6}, {ACTOR_CAMP, 1}});
  Monster& pet = AddMonsterNearMe({0, 1}, 200, EntityType::Pet);
  // The pet now belongs to other, so each row below expects the same answer for it as for its
  // owner.
  pet.GetVo().owner_obj_id = other.GetObjId();
  EXPECT_EQ(TheScene().IsEnemy(&other).reason, Fight::XinShou);
  EXPECT_TRUE(TheScene().IsEnemy(&AddMonsterNearMe({1, 1})));
  EXPECT_TRUE(TheScene().IsFriend(&AddMonsterNearMe({2, 1}, 1, EntityType::GatherMonster)));
  EXPECT_TRUE(TheScene().IsFriend(&AddMonsterNearMe({2, 2}, 1, EntityType::Hero)));
  EXPECT_EQ(TheScene().IsEnemy(&AddDropNearMe({})).reason, Fight::TargetNotAtk);

  // The rows build on each other, because Me() keeps what earlier rows have set. Level 80 from the
  // first row holds for the rest, and by the last row team 5, guild 6 and camp 1 all match those
  // of other, yet ATTACK_MODE_ALL still makes it an enemy. A row without a reason expects an empty
  // one.
  const struct {
    int mode;
    AttrEntry mine;
    bool is_enemy;
    std::string_view reason;
  } kCases[] = {
      {GameEnum::ATTACK_MODE_PEACE, {CREATURE_LEVEL, 80}, false, Fight::InPeace},
      {GameEnum::ATTACK_MODE_TEAM, {ACTOR_TEAM_ID, 0}, true},
      {GameEnum::ATTACK_MODE_TEAM, {ACTOR_TEAM_ID, 5}, false, Fight::TargetTeam},
      {GameEnum::ATTACK_MODE_GUILD, {ACTOR_GUILD_ID, 7}, true},
      {GameEnum::ATTACK_MODE_GUILD, {ACTOR_GUILD_ID, 6}, false, Fight::TargetGuild},
      {GameEnum::ATTACK_MODE_CAMP, {ACTOR_CAMP, 1}, false, Fight::TargetCamp},
      {GameEnum::ATTACK_MODE_NAMECOLOR, {ACTOR_CAMP, 1}, false},
      {GameEnum::ATTACK_MODE_ALL, {ACTOR_CAMP, 1}, true},
  };
  for (const auto& [mode, mine, is_enemy, reason] : kCases) {
    Me().SetAttr(ACTOR_PK_MODE, mode);
    Me().SetAttr(mine.index, mine.value);
    for (const SceneObj* target : std::initializer_list<SceneObj*>{&other, &pet}) {
      EXPECT_EQ(TheScene().IsEnemy(target).is_enemy, is_enemy) << mode;
      EXPECT_EQ(TheScene().IsEnemy(target).reason, reason) << mode;
    }
  }
}

TEST_F(SceneTest, NameLinesCarryStatesLevelsAndOffices) {
  const BaseSceneLogic& logic = TheScene().GetSceneLogic();
  RoleVo vo;
  vo.name = "s12.云游";
  vo.guild_name = "青云门";
  // The two shifted values sit in the upper 16 bits of their attributes, so 105 << 16 stands for
  // 105. The picture right before the name ends in its last digit, 5, and the name itself is shown
  // without "s12.".
  vo.attr.Merge({{CREATURE_STATE, 1}, {ACTOR_CUTTING_LEVEL, 105 << 16}, {ACTOR_WARPATH_ID, 1 << 16}, {ACTOR_PROF, 1}});
  const BoardLine line = logic.GetRoleNameBoardText(vo).entries;
  ASSERT_EQ(line.size(), 6u);
  EXPECT_EQ(std::get<BoardEffect>(line[0]).key, "huti");
  EXPECT_THAT(std::get<BoardImage>(line[4]).img_path, testing::HasSubstr("zs_vip_num_5"));
  EXPECT_EQ(std::get<BoardText>(line[5]).text, "云游");
  EXPECT_EQ(logic.GetObjNameBoardHeight(vo), 42);

  // 5 sets bits 0 and 2, so two states hold at once. Their effects go into roll_effects, and the
  // line loses its own effect entry, falling from six entries to five.
  vo.attr.Set(CREATURE_STATE, 5);
  EXPECT_EQ(logic.GetRoleNameBoardText(vo).roll_effects.size(), 2u);
  EXPECT_EQ(logic.GetRoleNameBoardText(vo).entries.size(), 5u);
}

TEST_F(SceneTest, PortalsBlockTheirSurroundingsDuringAutoBattle) {
  TestNet net;
  const ObjId portal = MakeSpecialId(EntityType::Transfer, 9000);
  net.Deliver(SCSpecialEntity{.obj_id = portal, .model_id = 500, .pos_x = 104, .pos_y = 87, .name = "北门"});
  // Counts blocked tiles in the 3 by 3 square around the portal at {104, 87}: i % 3 gives the
  // column and i / 3 the row, from {103, 86} to {105, 88}.
  const auto blocked = [] {
    int count = 0;
    for (int i = 0; i < 9; ++i) count += GameMapHelper::IsBlock({103 + i % 3, 86 + i / 3});
    return count;
  };
  const auto switch_to = [](GuajiType type) {
    GuajiCache.guaji_type = type;
    GlobalEventSystem().Fire(OtherEventType::GUAJI_TYPE_CHANGE, type);
  };
  EXPECT_EQ(blocked(), 0);
  switch_to(GuajiType::Auto);
  EXPECT_EQ(blocked(), 9);
  // Auto battle is still on here, so the portal's leaving alone has to free its nine tiles.
  net.Deliver(SCVisibleObjLeave{.obj_id = portal});
  EXPECT_EQ(blocked(), 0);
  // GuajiCache is not owned by this test, so the type is put back.
  switch_to(GuajiType::None);
}

TEST_F(SceneTest, DecorationsFollowTheViewAsItZooms) {
  // Fourteen tiles to the side is within view at scale 1 and outside it at scale 2.
  const Tile edge = Me().GetLogicPos() + Tile{14, 0};
  TheScene().GetSceneConfig()->decorations = {{.id = 1, .x = edge.x, .y = edge.y, .key = 99}};
  const auto decoration = [] { return TheScene().GetObjectByTypeAndKey(SceneObjType::Decoration, 99); };
  TheScene().CheckClientObj();
  const SceneObj* first = decoration();
  // A second check over an unchanged view has to keep the decoration and not make it anew.
  TheScene().CheckClientObj();
  EXPECT_TRUE(first && decoration() == first);

  TheScene().Camera().SetSceneCameraScaleTo(2, 1);
  Frame(0.1);
  // The scale runs evenly from 1 to 2 within a second: after 0.1 seconds it is 1 + 0.1 * (2 - 1) =
  // 1.1. It ends on exactly 2, which is why the later comparison allows no tolerance.
  EXPECT_NEAR(HandleGameMapHandler().GetCameraScale(), 1.1, 1e-4);
  Wait(1);
  EXPECT_EQ(HandleGameMapHandler().GetCameraScale(), 2);
  EXPECT_FALSE(decoration());
  TheScene().Camera().SetSceneCameraScaleTo(1, 0);
  Frame();
  EXPECT_TRUE(decoration());
}

struct CampLabels : testing::Test, ItemModels {};

// On a battlefield an unknown camp still gets a label, red with an empty text, whereas scene 2
// gets no label at all. The optional keeps these two answers apart.
TEST_F(CampLabels, NameTheCampOnlyOnTheTwoBattlefields) {
  const struct {
    int scene_id;
    int64_t camp;
    std::optional<BoardText> label;
  } cases[] = {
      {JingjiChangSceneId, 1, BoardText{"[蓝方]", COLOR3B::BLUE}},
      {JingjiChangSceneId, 2, BoardText{"[红方]", COLOR3B::RED}},
      {BinghuoSceneId, 1, BoardText{"[寒冰]", COLOR3B::BLUE}},
      {BinghuoSceneId, 3, BoardText{"", COLOR3B::RED}},  // no such camp
      {2, 1, std::nullopt},
  };
  for (const auto& [scene_id, camp, label] : cases)
    EXPECT_EQ(CampLabel(scene_id, camp), label) << scene_id << " camp " << camp;
}

TEST_F(SceneTest, ChallengesAreAnsweredOldestFirst) {
  TestNet net;
  PkRequests requests;
  for (const char* name : {"甲", "甲", "乙", "丙"})
    requests.Add({.req_name = name, .scene_id = 1, .scene_name = "青竹林"});
  EXPECT_EQ(requests.Count(), 4u) << "every challenge waits and counts on the icon";
  // Four challenges wait. Declining the oldest, from 甲, also drops the second one from 甲 and
  // leaves 2; accepting the one from 乙 drops that of 丙 too and leaves 0.
  for (const auto& [button, name, left] : {std::tuple{"取消", "甲", 2u}, {"确定", "乙", 0u}}) {
    requests.AskOldest();
    Wait(0.5);
    Tap(button);
    EXPECT_EQ(net.TakeOne<CSPkReqAnswer>().request.req_name, name);
    EXPECT_EQ(requests.Count(), left);
  }
  // Accepting has taken the player to the scene named in the challenge.
  EXPECT_EQ(TheScene().GetSceneId(), 1);
}

}  // namespace
}  // namespace tavo
