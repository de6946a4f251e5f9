/*
 * Drives the map window through real taps and chat commands against a running server, then checks
 * what is on screen and what became of the role. One group of tests measures the small map page:
 * its names, its frame and its place in the window. The others follow an action to its end, such
 * as a walk, a teleport, a stone used or a boss coming back. Results that need the server or a
 * walk are polled with RunUntil, while the window's own reactions are read straight after the tap
 * or after a short wait.
 */
#include "config/client_global_cfg.h"
#include "core/render_unit.h"
#include "game/bag/bag_data.h"
#include "game/common/base_view.h"
#include "game/common/color.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_data.h"
#include "game/map/map_data.h"
#include "game/map/map_strings.h"
#include "game/scene/main_role.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// Scene ids. The teleport test asserts that a role starts out in kTown, and the NPC lists looked
// up by kTown rely on the same id.
constexpr int kTown = 2;
constexpr int kField = 1;

class MapWindow : public PlayingTest {
 protected:
  // Takes a view link, so "MainMap#Delivery" opens the same window on its teleport list. The wait
  // lets the page finish opening before a test taps or measures it.
  void OpenPage(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  static bool IsOpen() { return ViewDef("MainMap").view_obj->IsOpen(); }
  // Counts whole texts only: the list entry "青竹林(1级)" does not add to the count of "青竹林".
  long CountShown(std::string_view text) const { return std::ranges::count(Texts(), std::string(text)); }
};

TEST_F(MapWindow, NamesFollowTheBoxesWhichOutliveTheWindow) {
  OpenPage("MainMap");
  EXPECT_TRUE(Shows("龙城"));
  EXPECT_TRUE(Shows(Format(Language::Map::Coord, Me().GetLogicPos().x, Me().GetLogicPos().y)));
  // The doors' names show from the start, the NPCs' do not.
  EXPECT_EQ(CountShown("青竹林"), 1);
  EXPECT_EQ(CountShown("传送员"), 1) << "only the button";
  Shot("map_page");

  Tap("layout_box_show_npc");
  // One is the button's text, the other the name that now stands on the map.
  EXPECT_EQ(CountShown("传送员"), 2);
  Tap("layout_box_show_other");
  EXPECT_EQ(CountShown("青竹林"), 0);

  // Closing and opening again shows that both choices are kept outside the page: NPC names stay on
  // and door names stay off.
  ViewDef("MainMap").Close();
  Wait(0.5);
  OpenPage("MainMap");
  EXPECT_EQ(CountShown("传送员"), 2);
  EXPECT_EQ(CountShown("青竹林"), 0);
}

// The town's NPCs stand close together on the small map: with their names shown, no two names run into one another,
// and a name with no room of its own beside its mark is left out rather than written over another.
TEST_F(MapWindow, TheNpcsNamesStandClearOfOneAnother) {
  OpenPage("MainMap");
  Tap("layout_box_show_npc");
  Wait(0.5);
  std::vector<std::pair<std::string, Rect>> names;
  for (const auto& [text, box] : ShownTextBoxes(*Find("layout_map"))) names.emplace_back(text, box);
  // The bound is in whole names: 10 NPCs ask for at least 10 * 3 / 4 = 7 texts. The doors' names,
  // shown from the start, lie under the same layout, so they take part in the overlap check too.
  const size_t npcs = MapData::GetNpcList(kTown).size();
  ASSERT_GE(npcs, 10u);
  EXPECT_GE(names.size(), npcs * 3 / 4) << "most names find a place";
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) {
      EXPECT_FALSE(names[i].second.Intersects(names[j].second)) << names[i].first << " runs into " << names[j].first;
    }
  }
  Shot("map_npc_names");
}

TEST_F(MapWindow, TheMapStandsInItsAreaWithNoBlackBandBesideIt) {
  OpenPage("MainMap");
  const Rect area = Find("layout_map")->getWorldBoundingBox();
  const Rect map = Find("img_small_map")->getWorldBoundingBox();
  const Rect black = Find("layout_map_backdrop")->getWorldBoundingBox();
  ASSERT_GT(map.width, 0);
  EXPECT_NEAR(black.x, map.x, 1);
  EXPECT_NEAR(black.y, map.y, 1);
  EXPECT_LE(black.Right(), map.Right() + 1);
  EXPECT_LE(black.Top(), map.Top() + 1) << "no black band above the map";
  EXPECT_NEAR(area.y, map.y, 1) << "the map's foot is the area's, where tile (0, 0) lies";
  // The frame reaches 10 past the map's edge, and 1 more is allowed for rounding.
  EXPECT_LE(area.Top() - map.Top(), 11) << "only the room for the frame's top edge above it";
  // The map itself stands in the middle of its placeholder (at 307 in the page), the room above it aside.
  const Rect page = Find("layout_map_page")->getWorldBoundingBox();
  EXPECT_NEAR(map.Center().y, page.y + 307, 1) << "not pushed down by the room for the frame";
  // The frame of the map, which stands 10 past its right and top edges, is not cut by the area.
  const Rect frame = Find("img_map_mask")->getWorldBoundingBox();
  EXPECT_NEAR(frame.Right(), map.Right() + 10, 1);
  EXPECT_LE(frame.Right(), area.Right() + 1) << "the frame's right edge is drawn";
  EXPECT_LE(frame.Top(), area.Top() + 1) << "the frame's top edge is drawn";
}

// 青竹林's door stands near the town map's top edge, where the frame's border runs: its name keeps below the edge.
TEST_F(MapWindow, ADoorsNameNearTheTopEdgeStaysInsideTheMap) {
  OpenPage("MainMap");
  const Rect map = Find("img_small_map")->getWorldBoundingBox();
  ASSERT_GT(map.height, 0);
  std::optional<Rect> name;
  for (const auto& [text, box] : ShownTextBoxes(*Find("layout_map"))) {
    if (text == "青竹林") name = box;
  }
  // Stops here if the name is not drawn, since the lines below dereference it.
  ASSERT_TRUE(name);
  EXPECT_LE(name->Top(), map.Top()) << "under the frame's border, not across it";
  EXPECT_GE(name->y, map.y);
}

TEST_F(MapWindow, ATapOnTheMapWalksThere) {
  OpenPage("MainMap");
  const Tile start = Me().GetLogicPos();
  const Vec2 marker = Find("img_main_role")->getWorldBoundingBox().Center();
  // Aims 60 to the right of the role's own marker, so the walk must raise x. The kind of move is
  // set by the tap itself, the arrival takes time.
  Tap(Vec2{marker.x + 60, marker.y});
  EXPECT_EQ(MoveCache.end_type, MoveEndType::MapMove);
  ASSERT_TRUE(RunUntil([&] { return Me().GetLogicPos().x > start.x + 3; }, 20));
  EXPECT_TRUE(IsOpen()) << "walking leaves the window open";
}

TEST_F(MapWindow, ServiceNpcsAreReachedFromLevel60) {
  OpenPage("MainMap");
  // The role is still below level 60, so the button only explains itself, and confirming neither
  // closes the window nor sends the role off.
  Tap("btn_delivery");
  EXPECT_TRUE(Shows(Language::Map::RecycleNpcTips2));
  Tap("确定");
  EXPECT_TRUE(IsOpen());

  Gm("@level 60");
  Tap("btn_storage");
  EXPECT_TRUE(Shows(Language::Map::StorageNpcTips));
  // Ticked before confirming, on the storage prompt, yet it silences the delivery button's prompt
  // further down as well.
  Tap("btn_nohint_checkbox");
  Tap("确定");
  EXPECT_FALSE(IsOpen());
  const auto& npcs = MapData::GetNpcList(Scene::Instance().GetSceneId());
  const auto storage = std::ranges::find(npcs, kNpcStorage, &ServerSceneConfig::Npc::id);
  ASSERT_NE(storage, npcs.end());
  // Near enough is within 2 tiles on each axis, as the role stops beside the NPC.
  ASSERT_TRUE(RunUntil([&] {
    const Tile at = Me().GetLogicPos();
    return std::abs(at.x - storage->posx) <= 2 && std::abs(at.y - storage->posy) <= 2;
  }));

  // Once the box was ticked, the buttons act without asking.
  OpenPage("MainMap");
  Tap("btn_delivery");
  EXPECT_FALSE(Shows(Language::Map::DeliveryNpcTips));
  EXPECT_FALSE(IsOpen());
}

TEST_F(MapWindow, AStoneIsUsedOrOfferedForSale) {
  OpenPage("MainMap");
  const int stone = Config(CLIENT_GAME_GLOBAL_CFG).mainui_stone[1];
  const auto count = [&] { return static_cast<int>(BagData::Instance().GetItemNumInBagById(stone)); };
  const int before = count();
  ASSERT_GT(before, 0);
  EXPECT_TRUE(Shows(Format(Language::Map::RandomStone, before)));
  Tap("btn_rand_deliver");
  // The count falls only once the server has taken the stone, so it is polled. The label is then
  // compared with the new count.
  ASSERT_TRUE(RunUntil([&] { return count() < before; }, 5));
  EXPECT_TRUE(Shows(Format(Language::Map::RandomStone, count()))) << "the text follows the bag";

  // With no stone left, the same button takes its other path.
  Gm("@delitem " + std::to_string(stone));
  ASSERT_EQ(count(), 0);
  Tap("btn_rand_deliver");
  EXPECT_TRUE(ViewDef("QuickBuy").open) << "quick buy opens for the stone";
}

TEST_F(MapWindow, TheTeleportListTakesTheRoleWhereItMayGo) {
  ASSERT_EQ(Scene::Instance().GetSceneId(), kTown);
  OpenPage("MainMap#Delivery");
  Shot("delivery_page");
  Tap("龙城(安全区)");
  EXPECT_TRUE(IsOpen()) << "the scene the role is in";

  Tap("青竹林(1级)");
  EXPECT_FALSE(IsOpen());
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kField; }));

  // Too low for this one: the server keeps the role where it is.
  OpenPage("MainMap#Delivery");
  // The window closes on the tap whether or not the server agrees, so only the scene id tells a
  // refusal. The 2 seconds leave time for a wrong teleport to show.
  Tap("落霞谷(15级)");
  EXPECT_FALSE(IsOpen());
  Wait(2);
  EXPECT_EQ(Scene::Instance().GetSceneId(), kField);

  // A button of another kind opens its window.
  OpenPage("MainMap#Delivery");
  Tap("野外BOSS(10级)");
  EXPECT_FALSE(IsOpen());
}

TEST_F(MapWindow, ABossShowsItsAreaAndWhetherItIsBack) {
  // The boss pushed below belongs to kField, so the role has to be there before the window opens
  // on that scene's map.
  Gm(Format("@teleport %d 40 40", kField));
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kField; }));
  // The time is taken at each call: 600 puts the return ten minutes ahead, -1 a second in the
  // past.
  const auto boss = [](double back_in) {
    return SCBossList{
        .boss_list = {{.boss_id = 101, .boss_type = 1, .scene_id = kField, .refresh_time = NOW_TIME + back_in}}};
  };
  Push(boss(600));
  OpenPage("MainMap");
  EXPECT_TRUE(Shows("20级")) << "the marked-up head of its label";
  const NodePtr name = Find("野猪王");
  ASSERT_TRUE(name) << "and the rest as its name";
  EXPECT_EQ(name->getColor(), COLOR3B::G_W) << "not back yet";
  Shot("map_boss");

  Push(boss(-1));
  // The window stays open here, so the label has to change colour by itself within this wait.
  Wait(0.6);
  EXPECT_EQ(Find("野猪王")->getColor(), COLOR3B::RED) << "back, in the colour of a label that names none";
}

TEST_F(MapWindow, TheTransmitterAnswersWithTheTeleportList) {
  const auto& npcs = MapData::GetNpcList(kTown);
  const auto place = std::ranges::find(npcs, kNpcDelivery, &ServerSceneConfig::Npc::id);
  ASSERT_NE(place, npcs.end());
  // Puts the role 3 tiles off on both axes, so that the tap has to walk it to the NPC before the
  // talk starts, hence the 20 seconds below.
  Gm(Format("@teleport %d %d %d", kTown, place->posx - 3, place->posy - 3));
  Wait(1);
  const Npc* npc = Scene::Instance().GetNpcByNpcId(kNpcDelivery);
  ASSERT_TRUE(npc);
  // The point is worked out after the wait, once the role stands in its new place, and lies 15
  // above the NPC's position so that the tap lands on its body.
  Tap(HandleRenderUnit().WorldToScreen(npc->GetRealPos() + Vec2(0, 15)));
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainMap#Delivery").open; }, 20)) << "the talk opens the list's tab";
  EXPECT_EQ(TaskCtrl::GetNpcObjId(), npc->GetObjId());
  Wait(1);
  Tap("青竹林(1级)");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kField; }));
}

}  // namespace
}  // namespace tavo
