// What a new player meets when playing the first hour again, tapped as a player does and checked by what the screen
// shows: the bag tip of a quick use, the names over the town's NPCs, the hunt while a window is open, the material
// dungeon's two doors and the activity forecast once a window that covered it has gone.
#include <functional>
#include <string>
#include <vector>

#include "base/format.h"
#include "config/bag_config.h"
#include "core/render_unit.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/explore/explore_data.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "gameui/board/name_board.h"
#include "manager/config_manager.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/sandbox.h"
#include "sandbox/world.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::Not;

class JourneyReplay : public LoginTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Play({.account = "replay", .name = "s1.凌云"})); }
  // The bag filled with swords up to its default cells; those that the VIP grade adds stay free. The default count.
  int FillTheDefaultCells() {
    constexpr int kBronzeSword = 2;
    const int defaults = Config(BagConfig).default_grids;
    Gm(Format("@additem %d %d", kBronzeSword, defaults - BagData::Instance().GetBagItemCount()));
    Wait(1);
    EXPECT_EQ(BagData::Instance().GetBagItemCount(), defaults);
    return defaults;
  }
};

// 经验丹 → 快速使用 eats the stack one piece after another: the tip's cell counts down with the bag's, and the tip
// closes when the stack is used up.
TEST_F(JourneyReplay, AQuickUsesTipCountsDownWithTheStack) {
  constexpr int kExpPill = 351;
  Gm("@additem 351 15");
  Wait(1);
  const BagData& bag = BagData::Instance();
  ItemRef stack;
  for (const auto& [cell, item] : bag.GetBagItemDataListByBagType(BagData::BagType::all))
    if (item->item_id == kExpPill && item->num == 15) stack = item;
  ASSERT_TRUE(stack);
  const auto cell = bag.GetBagInfoList(BagData::BagType::all).CellOf(stack);
  ASSERT_TRUE(cell);
  ViewDef("MainBagView").Open();
  Wait(1.5);
  Tap("ph_bag_list/item_" + std::to_string(*cell + 1));
  Wait(0.3);
  Tap("快速使用");
  int checked = 0;
  for (double waited = 0; waited < 6 && ViewDef("ItemTip").IsOpen(); waited += 0.25) {
    Wait(0.25);
    const NodePtr tip = Find("layout_tip");
    const int64_t left = bag.GetItemNumInBagBySeries(stack->series);
    if (!tip || left <= 1 || !ViewDef("ItemTip").IsOpen()) continue;
    EXPECT_THAT(ShownTexts(*tip), Contains(std::to_string(left))) << "the tip shows the stack as the bag has it";
    if (left < 15) {
      EXPECT_THAT(ShownTexts(*tip), Not(Contains("15")));
    }
    ++checked;
  }
  EXPECT_GT(checked, 3);
  EXPECT_FALSE(ViewDef("ItemTip").IsOpen()) << "the tip closes when the stack is used up";
  EXPECT_EQ(bag.GetItemNumInBagBySeries(stack->series), 0);
}

// In 龙城 at 112,92 the equipment recycler's name lies under the luck line that the 萌宠 icon carries below its caption
// ("幸运爆率×0"): the name gives way to the HUD's words rather than running into them ("装幸运爆率×0").
TEST_F(JourneyReplay, ATownNameUnderTheLuckLineGivesWayToIt) {
  Gm("@teleport 2 112 92");
  ASSERT_TRUE(RunUntil([&] { return DescribeRole()["x"].AsInt() == 112 && DescribeRole()["y"].AsInt() == 92; }, 5));
  Wait(1);
  ASSERT_TRUE(Shows("幸运爆率×0"));
  const Rect luck = Find("幸运爆率×0")->getWorldBoundingBox();
  const SceneObj* recycler = nullptr;
  for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Npc)) {
    if (obj->GetName() == "装备回收商") recycler = obj;
  }
  ASSERT_TRUE(recycler && recycler->GetNameBoard()) << "the recycler stands in view with its name";
  Rect name;
  for (const NodePtr& line : recycler->GetNameBoard()->GetRootNode()->getChildren()) {
    if (std::dynamic_pointer_cast<XRichText>(line)) name = line->getWorldBoundingBox();
  }
  ASSERT_TRUE(name.Intersects(luck)) << "the name's place lies under the luck line";
  EXPECT_FALSE(recycler->GetModel().AreLabelsShown()) << "the recycler's name runs into the luck line";
  EXPECT_TRUE(FindAll("装备回收商").empty());
}

// In 龙城 the role walks until 材料副本使者 stands at the foot of the screen's left, where the joystick is: the NPC's
// name gives way to the joystick rather than lying on it.
TEST_F(JourneyReplay, AnNpcNameUnderTheJoystickGivesWayToIt) {
  const auto envoy = [] {
    for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Npc)) {
      if (obj->GetName() == "材料副本使者") return obj;
    }
    return static_cast<SceneObj*>(nullptr);
  };
  const auto name_box = [](const SceneObj& npc) {
    Rect box;
    for (const NodePtr& line : npc.GetNameBoard()->GetRootNode()->getChildren()) {
      if (std::dynamic_pointer_cast<XRichText>(line)) box = line->getWorldBoundingBox();
    }
    return box;
  };
  Gm("@teleport 2 101 84");
  ASSERT_TRUE(RunUntil([&] { return envoy() && envoy()->GetNameBoard(); }, 5)) << "the envoy in view";
  Wait(1);
  const NodePtr joystick = Find("joystick");
  ASSERT_TRUE(joystick);
  const Rect stick = ShownPicturesBox(*joystick, {"joystick_bg"});
  ASSERT_FALSE(stick.IsEmpty());
  // Where the role must stand for the envoy's name to lie on the joystick's middle.
  const Rect first = name_box(*envoy());
  const Vec2 shift = Vec2(first.x + first.width / 2, first.y + first.height / 2) -
                     Vec2(stick.x + stick.width / 2, stick.y + stick.height / 2);
  const float scale = HandleRenderUnit().GetCoreScene().getCameraScale();
  const Tile tile = RenderUnit::WorldToLogic(Scene::Instance().GetMainRole().GetRealPos() + shift / scale);
  Gm(Format("@teleport 2 %d %d", tile.x, tile.y));
  ASSERT_TRUE(
      RunUntil([&] { return DescribeRole()["x"].AsInt() == tile.x && DescribeRole()["y"].AsInt() == tile.y; }, 5));
  Wait(1);
  ASSERT_TRUE(envoy() && envoy()->GetNameBoard());
  ASSERT_TRUE(name_box(*envoy()).Intersects(stick)) << "the envoy's name lies on the joystick";
  EXPECT_FALSE(envoy()->GetModel().AreLabelsShown()) << "the envoy's name is drawn over the joystick";
  Shot("replay_name_under_joystick");
}

// A level-5 role reaches the dungeon window by two roads: 强化 → 获取道具 → 每日副本, and 材料副本使者 in 龙城. Both
// open it, where the role sweeps 金币副本: neither answers "等级不足30级，无法进入" while the other lets the role in.
TEST_F(JourneyReplay, TheMaterialEnvoyOpensTheWindowThatTheWaysToGetAStoneOpen) {
  Gm("@level 5");
  Wait(1);
  ViewDef("Equipment").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StrengthMain").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_qianghua");
  ASSERT_TRUE(RunUntil([&] { return Shows("每日副本"); }, 3)) << "获取道具 names its ways";
  Tap("每日副本");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 3)) << "the way to get the stones";
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  Gm("@teleport 2 101 84");
  Wait(1);
  for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Npc)) {
    if (obj->GetName() != "材料副本使者") continue;
    Tap(obj->GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->convertToWorldSpace({}) + Vec2(0, 40));
  }
  bool refused = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        refused |= testing::Value(Texts(), testing::Contains(testing::HasSubstr("无法进入")));
        return ViewDef("Dungeon").IsOpen();
      },
      20))
      << "the envoy's window";
  EXPECT_FALSE(refused);
}

class JourneyReplayRun : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "replayrun", .name = "s1.挂机", .auto_task = true}));
    DismissItemOffers();
  }
  int64_t Exp() { return role().Get(OBJ_ATTR::ACTOR_EXP_L); }
};

// 再度历练 at level 18: a tap on the task hunts the valley's spiders, and the hunt goes on while the player opens 寻宝
// and its 购买道具 over the world; only the task's own walks and pages wait for the windows to close.
TEST_F(JourneyReplayRun, TheLevelTasksHuntGoesOnBehindThePlayersWindows) {
  Gm("@level 18");
  // A role of the replay's strength, which the spiders do not kill.
  for (const char* line : {"@attr 11 200000", "@attr 7 200000", "@attr 14 3000", "@attr 15 4000", "@attr 20 3000"})
    Gm(line);
  Gm("@task 19");
  Wait(1);
  Tap("ph_task_view/item_1");
  ASSERT_TRUE(RunUntil([&] { return DescribeRole()["scene"].AsInt() == 3; }, 30)) << "the hunt goes to 落霞谷";
  Wait(10);
  int blows = 0;
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    if (victim.AsCreature() && attacker && attacker->AsRole() == &role()) ++blows;
  });
  const std::vector<std::pair<std::string, std::function<void()>>> windows = {
      {"寻宝 and its 购买道具",
       [&] {
         ViewDef("Explore").Open();
         Wait(1);
         Tap("寻宝1次");
         ASSERT_TRUE(RunUntil([] { return ViewDef("QuickTip").IsOpen(); }, 3)) << "the map to buy";
       }},
      {"商城", [] { ViewDef("Shop").Open(); }},
  };
  for (const auto& [name, open] : windows) {
    SCOPED_TRACE(name);
    open();
    Wait(1);
    blows = 0;
    int64_t gained = 0;  // a level reached starts the count again
    for (int second = 0; second < 20; ++second) {
      const int64_t before = Exp();
      Wait(1);
      gained += std::max<int64_t>(0, Exp() - before);
    }
    EXPECT_FALSE(ViewManager::Instance().GetViewOpenList().empty()) << "the window is still open";
    EXPECT_GT(blows, 5) << "the role fights on behind the windows";
    EXPECT_GT(gained, 2000) << "and its kills pay";
    ViewManager::Instance().CloseAllView();
    Wait(1);
  }
}

// 挂机 in 落霞谷 walks from monster to monster without a path that "fails": a step onto a monster that already stands
// beside the role, or onto a tile the map blocks, is no failed search.
TEST_F(JourneyReplayRun, TheHuntInTheValleyFindsEveryPath) {
  Gm("@level 45");
  for (const char* line : {"@attr 11 200000", "@attr 7 200000", "@attr 14 3000", "@attr 15 4000", "@attr 20 3000"})
    Gm(line);
  sandbox::World::Of(server()).Teleport(role(), {{3}, {}});
  ASSERT_TRUE(
      RunUntil([&] { return DescribeRole()["scene"].AsInt() == 3 && Scene::Instance().GetSceneId() == 3; }, 10));
  Wait(2);
  int blows = 0;
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    if (victim.AsCreature() && attacker && attacker->AsRole() == &role()) ++blows;
  });
  const LogCapture log;
  if (GuajiCache.guaji_type != GuajiType::Auto) Tap("btn_auto_fight");
  Wait(120);
  EXPECT_GT(blows, 20) << "挂机 fights";
  std::vector<std::string> failed;
  for (const std::string& line : log.lines()) {
    if (line.find("寻路失败") != std::string::npos) failed.push_back(line);
  }
  EXPECT_THAT(failed, testing::IsEmpty());
}

// A VIP grade adds bag cells: with the default cells filled and the grade's still free, 寻宝 → 仓库 → 全部取出 moves
// the hunt's finds into them rather than answering that the bag is full.
TEST_F(JourneyReplay, TakingAllOutOfTheHuntWarehouseFillsTheCellsThatTheVipGradeAdds) {
  Gm("@vip 11");
  Gm("@noble 5");
  Gm("@explore hunt 2");
  Wait(1);
  const BagData& bag = BagData::Instance();
  const int defaults = FillTheDefaultCells();
  ASSERT_GT(BagData::GetBagGridNum(), defaults + 10) << "the grade adds cells";
  const size_t found = ExploreData::Instance().GetWearHouseAllData().size();
  ASSERT_GE(found, 5u);
  ASSERT_LE(found, static_cast<size_t>(BagData::GetBagGridNum() - defaults));

  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  Tap("ph_list/item_3");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("Explore#Storage").IsOpen());
  Tap("全部取出");
  Wait(0.3);
  EXPECT_FALSE(Shows("背包已满"));
  Wait(0.7);
  EXPECT_TRUE(ExploreData::Instance().GetWearHouseAllData().empty());
  EXPECT_EQ(bag.GetBagItemCount(), defaults + static_cast<int>(found));
}

// 角色 → 等级: 修炼场挂机经验 → 前往 takes the role to 材料副本使者 in 龙城, whose dungeons include the experience one.
TEST_F(JourneyReplay, ThePracticeFieldsLinkOnTheLevelPageTakesTheRoleToTheDungeonEnvoy) {
  Gm("@level 52");
  Gm("@teleport 2 60 60");
  Wait(1);
  ViewDef("Role#Level").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role#Level").IsOpen(); }, 3));
  Wait(1);
  Tap("link_xiulian");
  const auto beside_envoy = [&] {
    for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Npc)) {
      if (obj->GetName() != "材料副本使者") continue;
      const Value at = DescribeRole();
      const Tile tile = obj->GetLogicPos();
      return std::abs(at["x"].AsInt() - tile.x) <= 3 && std::abs(at["y"].AsInt() - tile.y) <= 3;
    }
    return false;
  };
  EXPECT_TRUE(RunUntil(beside_envoy, 5)) << DescribeRole().ToJson();
}

// Auto-battle picks up what falls beside the role while the bag has cells free: those that the VIP grade adds count,
// as the bag page counts them, where the drops were left on the ground under the role's name.
TEST_F(JourneyReplay, AutoBattlePicksUpADropIntoTheCellsThatTheVipGradeAdds) {
  constexpr int kPill = 5937;
  Gm("@vip 11");
  Gm("@teleport 1 52 30");
  Wait(1);
  const BagData& bag = BagData::Instance();
  const int defaults = FillTheDefaultCells();
  ASSERT_GT(bag.GetEmptyNum(), 0);
  const sandbox::Place& here = sandbox::World::PlaceOf(role());
  sandbox::World::Of(server()).DropItem({here.map, here.tile + Tile{1, 0}}, kPill, 1);
  ASSERT_TRUE(RunUntil([] { return !Scene::Instance().GetFallItemList().empty(); }, 2)) << "the drop lies there";
  Tap("btn_auto_fight");
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetFallItemList().empty(); }, 10)) << "the drop is picked up";
  EXPECT_EQ(bag.GetBagItemCount(), defaults + 1);
}

// The 活动预告 of 闭关修炼 (10:30) stands beside the tracker for its fifteen seconds after the login. Closed while a
// window covers the game, it stays closed when the window goes: the bag, closed after the forecast's seconds ran out
// behind it, does not bring it back over the town, nor does the 试炼 window that the tower's entry closes, after the
// entry had closed the forecast, over the floor's fight.
TEST_F(JourneyReplay, AnActivityForecastClosedBehindAWindowStaysClosedWhenTheWindowGoes) {
  struct Road {
    std::string name;
    std::function<void()> take;
  };
  const std::vector<Road> roads = {
      {"bag",
       [this] {
         Tap("btn_bag");
         ASSERT_TRUE(RunUntil([] { return ViewDef("MainBagView").IsOpen(); }, 3));
         ASSERT_TRUE(RunUntil([] { return !ViewDef("ActOpenRemind").IsOpen(); }, 20)) << "its seconds run out";
         Tap("btn_close_window");
         ASSERT_TRUE(RunUntil([] { return !ViewDef("MainBagView").IsOpen(); }, 3));
       }},
      {"tower",
       [this] {
         Tap("btn_exc");
         ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
         Wait(0.5);
         Tap("btn_fight");
         ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 906; }, 5)) << "in the tower";
         EXPECT_FALSE(ViewDef("ActOpenRemind").IsOpen()) << "the entry closes it";
       }},
  };
  Gm("@level 30");  // the tower's level
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // The forecast tells of a range once a day and run: a player who opens the program again hears of it again.
    if (&road != &roads.front()) {
      ASSERT_TRUE(Reopen());
    }
    ASSERT_TRUE(RunUntil([this] { return Shows("活动预告"); }, 10)) << "the forecast after the login";
    road.take();
    if (HasFatalFailure()) return;
    Wait(1);
    EXPECT_FALSE(Shows("活动预告")) << "a closed forecast drawn again";
    EXPECT_FALSE(Shows("闭关修炼10:30-11:00"));
    Shot("replay_forecast_after_" + road.name);
  }
}

}  // namespace
}  // namespace tavo
