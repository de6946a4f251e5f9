/*
 * Runs the logic objects of dungeons and of the mine inside a playing game, and checks what is
 * shown, what is sent to the server and when. Each test enters through the fixture, which stores
 * the dungeon id, fires the loading event and hands back the logic the scene has then chosen. From
 * there the tests let time pass, change the shared FubenData or fire events, and read nodes, texts
 * and caught requests. Tables are rewritten before the dungeon that needs them is entered.
 */
#include "base/text.h"
#include "config/fuben_cfg.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "game/babel/babel_ctrl.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/fuben/hhjd_fb_logic.h"
#include "game/scene/logic/dig_ore_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/team/team_data.h"
#include "game/time/time_ctrl.h"
#include "host/util_ex.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_224_mining.h"
#include "protocolcommon/scene_enums.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{ZuDuiFuBenCfg,        GuildForbiddenAreaNpcCfg, expFubenConfig,
                          PurgatoryFubenConfig, BabelTowerFubenConfig,    MiningActConfig};

constexpr int kTown = 2;
constexpr int kTeamId = 41;
constexpr int kHhjdId = 42;
constexpr int kHhjdSecondId = 43;

// The dungeons' own maps are not made yet, so the town stands in for them.
class SceneLogicTest : public PlayingTest {
 protected:
  // Writes a copy of the table under the data path, with the town's id in place of scene_id. The
  // replacement works on raw text and not on one field, so scene_id has to be a string that stands
  // for nothing else in that table.
  static void PutInTheTown(const std::string& table, const std::string& scene_id) {
    const std::string file = "config/server/config/fuben/" + table + ".json";
    UtilEx::writeText(UtilEx::getDataPath() + "main/data/" + file, ReplaceAll(*UtilEx::readText(file), scene_id, "2"));
  }

  template <class Logic>
  Logic& Enter(int fuben_id, int scene_type = SceneType::Common) {
    FubenData::Instance().fuben_id = fuben_id;
    GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, kTown, scene_type, fuben_id);
    Wait(0.5);
    // The cast to a reference throws std::bad_cast if the scene has picked another kind of logic,
    // so naming the type in Enter is itself a check.
    return dynamic_cast<Logic&>(Scene::Instance().GetSceneLogic());
  }

  static size_t Decorations() { return Scene::Instance().GetObjCount(SceneObjType::Decoration); }
};

TEST_F(SceneLogicTest, EveryDungeonGetsItsTypeAndOpensItsDoors) {
  struct Case {
    int fuben_id, scene_id, fuben_type;
  };
  // The scene id can outweigh the dungeon id: 30 gives CallBoss in scene 1 but LianYuFuben in
  // scene 905, and 7 gives 0 in scene 1 but Babel in scene 906.
  for (const auto [fuben_id, scene_id, fuben_type] : {Case{7, 1, 0},
                                                      {30, 1, FubenType::CallBoss},
                                                      {71, 1, FubenType::PersonalBoss},
                                                      {kHhjdSecondId, 903, FubenType::Hhjd2},
                                                      {44, 1, FubenType::JIYanFuben},
                                                      {30, 905, FubenType::LianYuFuben},
                                                      {7, 906, FubenType::Babel}}) {
    const auto logic = SceneLogic::Create(SceneType::Common, fuben_id, scene_id);
    EXPECT_EQ(logic->GetFubenType(), fuben_type) << fuben_id;
    logic->Enter(0, 0);
    EXPECT_TRUE(Find("door_left_img3"));
    // Out has to take the doors away, or those of one case would satisfy the search in the next.
    logic->Out(0, 0);
  }
  EXPECT_FALSE(Find("door_left_img3"));
  EXPECT_TRUE(BabelCtrl::IsFirstLayerScene(906)) << "the tower's first layer counts its damage";
  EXPECT_FALSE(BabelCtrl::IsFirstLayerScene(905));

  TestNet net;
  Enter<FbSceneLogic>(7);
  EXPECT_EQ(net.Take<CSFubenEnterInfoReq>().size(), 1u);
  Shot("dungeon_doors");
  Wait(3);
  EXPECT_FALSE(Find("door_left_img3") || Find("door_right_img3"));
}

// The doors open off the screen, so that neither stays over the HUD's head bar or its bottom bar until they are hidden.
TEST_F(SceneLogicTest, TheDoorsOfADungeonOpenOffTheScreen) {
  Enter<FbSceneLogic>(7);
  const float height = HandleRenderUnit().GetSize().height;
  const NodePtr upper = Find("door_left_img3");
  const NodePtr lower = Find("door_right_img3");
  ASSERT_TRUE(upper && lower);
  // With the half second spent in Enter this is 2.3 seconds after the loading event: the doors
  // have finished moving but are not hidden yet.
  Wait(1.8);
  ASSERT_TRUE(upper->getParent()->isVisible()) << "the doors are still there";
  ASSERT_GT(upper->getContentSize().height, height / 2) << "a door taller than half the screen";
  EXPECT_GE(upper->getBoundingBox().y, height) << "the upper door has left at the top";
  EXPECT_LE(lower->getBoundingBox().Top(), 0) << "the lower door has left at the bottom";
}

TEST_F(SceneLogicTest, TheTeamDungeonCountsTurnsAndLeavesWhenTimeIsUp) {
  PutInTheTown("ZuDuiFuBenCfg", "901");
  TestNet net;
  const FubenMutilLogic& logic = Enter<FubenMutilLogic>(kTeamId);
  const auto pass = [this](int seconds) {
    for (int i = 0; i < seconds; ++i) Frame(1);
  };
  // Each round lasts 125 seconds, yet the count falls by 120: after the first it reads 480 and not
  // 475. The five seconds over are not taken from the time left.
  for (const int left : {480, 360, 240, 120}) {
    pass(125);
    EXPECT_EQ(logic.GetSecondsLeft(), left);
    GlobalEventSystem().Fire(OtherEventType::FIRST_FLOOR_RESULT, 0);
    EXPECT_TRUE(Find("turn_failed"));
  }
  EXPECT_TRUE(net.Take<CSExitFubenReq>().empty());
  // The last 120 seconds and one to spare.
  pass(121);
  EXPECT_EQ(net.TakeOne<CSExitFubenReq>().fuben_id, kTeamId);
}

TEST_F(SceneLogicTest, TheForbiddenAreaOpensStageByStageAndCountsThePlayerOut) {
  const std::vector<Tile> band = HhjdFbLogic::BarrierTiles({10, 20, 5, 14});
  EXPECT_TRUE(band.size() == 26 && band.front() == (Tile{7, 23}) && band.back() == (Tile{19, 12}));

  PutInTheTown("GuildForbiddenAreaNpcCfg", "903");
  const size_t own_decorations = Decorations();
  TestNet net;
  FubenData& fuben = FubenData::Instance();
  Enter<HhjdFbLogic>(kHhjdId);
  TeamData::Instance().DispatchEvent(TeamData::TEAM_INFO_CHANGE);
  Wait(3);
  EXPECT_THAT(Texts(), Has("队伍人数：0/3"));
  Shot("dungeon_hhjd");

  const auto is_blocked = [](Tile tile) { return HandleGameMapHandler().IsBlock(tile); };
  EXPECT_TRUE(is_blocked({110, 92}));
  const size_t with_barriers = Decorations();
  EXPECT_GT(with_barriers, own_decorations);
  // The state is written without an event, and one frame is enough for the logic to notice it. One
  // barrier opens: its tile is freed and two decorations go, while {120, 100} stays blocked.
  fuben.hhjd_area_state = HHJD_AREA_STATE::MONSTER1;
  Frame();
  EXPECT_FALSE(is_blocked({110, 92}));
  EXPECT_TRUE(is_blocked({120, 100}));
  EXPECT_EQ(Decorations(), with_barriers - 2);

  Enter<FbSceneLogic>(kHhjdSecondId);
  fuben.hhjd_is_finished = true;
  fuben.DispatchEvent(FubenData::HhjdFinishedEvent);
  // After 55 seconds nothing may have been sent; after 61 the request to leave must be out.
  for (int second = 0; second < 55; ++second) Frame(1);
  EXPECT_TRUE(net.Take<CSOutFubenReq>().empty());
  Shot("dungeon_hhjd_out");
  for (int second = 0; second < 6; ++second) Frame(1);
  EXPECT_EQ(net.TakeOne<CSOutFubenReq>().fuben_id, kHhjdSecondId);

  Enter<CommonSceneLogic>(0);
  EXPECT_FALSE(Find("layout_AwardShow"));
}

TEST_F(SceneLogicTest, MiningSlotsShowTheirMinersAndOfferTheFreeOnes) {
  // The slot is filled before entering. Its start lies a minute back, so a little under 29 minutes
  // remain; the text "28:5" leaves the last digit open because the seconds spent waiting count
  // too.
  ExperimentData::Instance().AddDigSlotData({.slot = 1,
                                             .role_name = "矿工甲",
                                             .quality = 2,
                                             .start_dig_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 60});
  const BaseDigOreLogic& logic = Enter<BaseDigOreLogic>(0, SceneType::DigOre);
  Scene::Instance().GetMainRole().SetLogicPos({42, 54});
  logic.GetDigShowByIdx(1)->UpdateShow();
  Wait(1);
  EXPECT_THAT(Texts(), AllOf(Has("矿工甲"), Has("空闲矿位"), Has("28:5")));
  EXPECT_EQ(FindAll("btn_get").size(), 1u);
  Shot("mining");

  MainRole& me = Scene::Instance().GetMainRole();
  me.SetLogicPos({39, 50});
  DigOreShow* nearest = logic.GetNearPlayerObj();
  ASSERT_EQ(nearest, logic.GetDigShowByIdx(2));
  // The clickable area includes its edge at 30: an offset of {-30, 30} hits, while 31 to the right
  // misses.
  EXPECT_TRUE(nearest->IsClick(nearest->GetRealPos() + Vec2(-30, 30)));
  EXPECT_FALSE(nearest->IsClick(nearest->GetRealPos() + Vec2(31, 0)));
  me.SetLogicPos(nearest->GetLogicPos());
  GlobalEventSystem().Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  // No award waits: the hiring dialog opens on the slot.
  EXPECT_TRUE(ViewDef("DigOreAccount").IsOpen());
  ViewDef("DigOreAccount").Close();

  // Resetting slot 1 takes the only button away, which shows that it belonged to this miner and
  // not to a free slot.
  logic.GetDigShowByIdx(1)->InitVo();
  EXPECT_FALSE(Find("btn_get"));
}

}  // namespace
}  // namespace tavo
