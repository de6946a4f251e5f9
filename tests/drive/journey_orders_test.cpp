// A new role's own orders while its main task runs by itself: the boss hall's 挑战 and the daily activities' 前往
// are carried out to their end. Neither stops the task run, as a step by the joystick does: a daily activity's 前往
// holds it while the player sees to the errand, and a fight the player ordered (a boss, the tower, a dungeon) while
// it lasts; the run goes on by itself once either is over, the HUD's task button reading 停止任务 all along.
#include <functional>
#include <set>

#include "base/clock.h"
#include "base/event_system.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "game/common/auto_play.h"
#include "game/common/game_math.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "game/task/task_data.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/sandbox.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyOrders : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "orders", .name = "s1.新丁", .auto_task = true}));
    DismissItemOffers();
    sandbox::World::Of(server()).OnHurt([this](sandbox::Entity& victim, sandbox::Entity* attacker) {
      const SCVisibleObjEnter* creature = victim.AsCreature();
      if (creature && attacker && attacker->AsRole() == &role()) hurt_.insert(creature->monster_id);
    });
    sandbox::World::Of(server()).OnKilled([this](sandbox::Entity& victim, sandbox::Entity*) {
      if (const SCVisibleObjEnter* creature = victim.AsCreature()) killed_.insert(creature->monster_id);
    });
  }
  int Scene() { return DescribeRole()["scene"].AsInt(); }
  // The picture of the HUD's task button: "icon_unauto_task" (停止任务) while the run is on.
  std::string TaskButton() {
    const auto button = std::dynamic_pointer_cast<XImage>(Find("btn_task_auto"));
    return button ? button->getTexturePath() : "";
  }
  // The player's tap on the tracker's main task, which the run leaves to the player for a task to reach a level.
  void TapTheTracker() {
    if (!Find("ph_task_view/item_1")) Tap("btn_task");  // a field's tracker opens on its bosses
    Tap("ph_task_view/item_1");
  }
  // As the player does when the button offers 自动任务.
  void StartTheRun() {
    if (TaskButton().find("icon_auto_task") != std::string::npos) Tap("btn_task_auto");
    ASSERT_TRUE(GuideCtrl::Instance().IsAutoTask());
  }
  // The boss hall from its HUD icon, the boss's row and its 挑战.
  void ChallengeFromTheBossHall(const std::string& row, const std::string& boss) {
    Tap("NewlyBossView#Wild#WildBoss");
    ASSERT_TRUE(RunUntil([] { return ViewDef("NewlyBossView#Wild#WildBoss").IsOpen(); }, 3));
    Wait(0.5);
    Tap(row);
    Wait(0.5);
    ASSERT_THAT(ShownTexts(*Find("layout_boss_info")), testing::Contains(boss));
    Tap("挑  战");
  }
  // The fight holds the run, but the run stays on: the button still reads 停止任务.
  void ExpectTheRunHeld() {
    EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
    EXPECT_TRUE(GuideCtrl::Instance().HeldForFight());
    EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the button reads 停止任务";
  }
  void ExpectTheRunStopped() {
    EXPECT_FALSE(GuideCtrl::Instance().IsAutoTask());
    EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_auto_task")) << "the button offers 自动任务";
  }
  void ExpectTheRunWaitingForTheErrand() {
    EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
    EXPECT_TRUE(GuideCtrl::Instance().HeldForErrand());
    EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the button reads 停止任务";
  }
  // 日常 → 宝石副本 → 前往 while the run takes the role to 收集蝠翼's bats in 青竹林: the run stays on, waiting, and
  // the role is set down beside the material dungeons' envoy.
  void GoToTheGemEnvoy() {
    Gm("@level 60");
    Gm("@task 10");  // 收集蝠翼, in 青竹林
    Wait(0.5);
    StartTheRun();
    ASSERT_TRUE(RunUntil([this] { return Scene() == 1; }, 30)) << "the run takes the role to the field";
    Tap("btn_act");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Activity#Fabao").IsOpen(); }, 3));
    Wait(0.5);
    std::string gem_row;
    for (int i = 1; i <= 19 && gem_row.empty(); ++i) {
      const NodePtr icon = Find("ph_task_list/item_" + std::to_string(i) + "/img_icon");
      if (icon && testing::Value(ShownPictures(*icon), testing::Contains(testing::HasSubstr("act_5"))))
        gem_row = "ph_task_list/item_" + std::to_string(i);
    }
    ASSERT_FALSE(gem_row.empty()) << "宝石副本 among the day's tasks";
    Tap(gem_row + "/btn_go");
    // The run stays on, waiting, and the role carries no mark of a walk that goes on.
    ExpectTheRunWaitingForTheErrand();
    EXPECT_FALSE(AutoPlay::FindingWay());
    ASSERT_TRUE(RunUntil([] { return !ViewDef("Activity").IsOpen(); }, 2));
    ASSERT_TRUE(RunUntil([this] { return NearTheGemEnvoy(); }, 5)) << "set down beside the envoy";
  }
  bool NearTheGemEnvoy() {
    const Tile envoy{101, 82};  // 材料副本使者 in 龙城
    const sandbox::Place& place = sandbox::World::PlaceOf(role());
    return place.map.scene_id == 2 && GameMath::GetStepDistance(place.tile, envoy) <= 2;
  }
  std::set<int> hurt_;    // the monsters the role struck, on the sandbox
  std::set<int> killed_;  // the monsters that fell there
};

// 挑战 on 野猪王 while the run hunts the wild boars of the same map, and on 黑风狼王, which the role is flown to in
// 落霞谷 while the run would take it back to its task: each time the role fights the boss the hall named.
TEST_F(JourneyOrders, TheBossHallsChallengeFightsItsBossWhileTheTaskRuns) {
  struct Case {
    const char* boss;
    int level;
    int task;  // where the chain stands
    std::string row;
    int boss_id;
    int scene;
  };
  for (const Case& c : {Case{"野猪王", 10, 4, "ph_boss_list/item_1", 101, 1},        // 野猪之患, in 青竹林
                        Case{"黑风狼王", 50, 10, "ph_boss_list/item_2", 102, 3}}) {  // 收集蝠翼, in 青竹林
    SCOPED_TRACE(c.boss);
    Gm("@level " + std::to_string(c.level));
    Gm("@task " + std::to_string(c.task));
    Wait(0.5);
    StartTheRun();
    ASSERT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the run is on: 停止任务";
    hurt_.clear();
    ASSERT_TRUE(RunUntil([this] { return Scene() == 1 && !hurt_.empty(); }, 60)) << "the run hunts in 青竹林";

    ChallengeFromTheBossHall(c.row, c.boss);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([] { return !ViewDef("NewlyBossView").IsOpen(); }, 3));
    EXPECT_TRUE(RunUntil([&] { return hurt_.contains(c.boss_id); }, 60)) << "the role fights " << c.boss;
    EXPECT_EQ(Scene(), c.scene);
    ExpectTheRunHeld();
    Shot(std::string("orders_boss_") + std::to_string(c.boss_id));
    Wait(5);
    EXPECT_EQ(Scene(), c.scene) << "the role stays by the boss";
    if (AutoPlay::Mode() == GuajiType::Auto) Tap("btn_auto_fight");
    Wait(0.5);
  }
}

// 挑战 on 黑风狼王 in 落霞谷 while the run would take the role to 收集蝠翼's bats in 青竹林: the role fights the boss,
// and once it has fallen the run goes on by itself, though 挂机 still fights the valley's monsters, and takes the role
// back to its bats. Between 挂机's walks and swings the role stands free only for moments, which an attempt every few
// seconds mostly missed: the run takes the first.
TEST_F(JourneyOrders, OnceTheFieldBossHasFallenTheRunGoesOnThough挂机FightsOn) {
  Gm("@level 60");
  Gm("@task 10");  // 收集蝠翼, in 青竹林
  // The strength of the hours of play that the boss wants.
  SetAttack(1000000);
  Wait(0.5);
  StartTheRun();
  ASSERT_TRUE(RunUntil([this] { return Scene() == 1; }, 30)) << "the run takes the role to the field";
  ChallengeFromTheBossHall("ph_boss_list/item_2", "黑风狼王");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([this] { return killed_.contains(102); }, 180)) << "黑风狼王 falls";
  EXPECT_TRUE(hurt_.contains(102)) << "the role fought it";
  EXPECT_EQ(Scene(), 3);
  EXPECT_EQ(AutoPlay::Mode(), GuajiType::Auto) << "挂机 fights on";
  const MainRole& me = tavo::Scene::Instance().GetMainRole();
  ASSERT_TRUE(RunUntil([&] { return me.IsStand() && me.IsAtkEnd() && !SceneSearch::CanPickFallItem(); }, 60))
      << "the role stands free, the boss's drops gathered";
  const double free_at = Status::NowTime;
  ASSERT_TRUE(RunUntil([] { return AutoPlay::MovingTask() == 10; }, 10)) << "the run takes 收集蝠翼 up";
  EXPECT_LT(Status::NowTime - free_at, 0.1) << "at the first moment the role stands free";
  EXPECT_TRUE(RunUntil([this] { return Scene() == 1; }, 60)) << "the run takes the role back to the bats";
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
  EXPECT_FALSE(GuideCtrl::Instance().HeldForFight());
  EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the button reads 停止任务";
  Shot("orders_after_the_field_boss");
}

// The tower's 挑战 at level 50, with the starting gear, while the run would take the role to its task: inside, the
// role fights the floor's boss by itself, 挂机 lit, and wins the first floor within its time.
TEST_F(JourneyOrders, TheTowersFirstFloorIsFoughtAndWonWhileTheTaskRuns) {
  Gm("@level 50");
  Gm("@task 10");  // 收集蝠翼, in 青竹林
  Wait(0.5);
  StartTheRun();
  Wait(3);
  ASSERT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task"));
  Tap("btn_exc");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_fight");  // 挑  战
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelFubenInfo").IsOpen(); }, 5)) << "the floor's panel";
  Wait(3);
  EXPECT_EQ(Scene(), 906);
  EXPECT_EQ(AutoPlay::Mode(), GuajiType::Auto);
  const auto fight_button = std::dynamic_pointer_cast<XImage>(Find("btn_auto_fight"));
  ASSERT_TRUE(fight_button);
  EXPECT_THAT(fight_button->getTexturePath(), testing::HasSubstr("auto_fight_cancel")) << "挂机 lit";
  ExpectTheRunHeld();
  Shot("orders_tower_fight");
  Wait(5);
  EXPECT_EQ(AutoPlay::Mode(), GuajiType::Auto) << "and goes on fighting";
  EXPECT_EQ(MoveCache.task_id, 0);
  EXPECT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 60)) << "the first floor is won in its time";
  Wait(1);
  Shot("orders_tower_won");
}

// 日常 → 宝石副本 → 前往 while the run would take the role to its task: the role is set down beside the material
// dungeons' envoy and stays there, the run on but waiting, and the envoy's window offers the gem dungeon, whose sweep
// pays. Once the window closes, the run takes the role back to its task by itself.
TEST_F(JourneyOrders, TheDailyGemDungeonsGoToEndsAtTheEnvoyWhileTheTaskRuns) {
  GoToTheGemEnvoy();
  if (HasFatalFailure()) return;
  Wait(8);
  EXPECT_TRUE(NearTheGemEnvoy()) << "and still there: the task run took it nowhere";
  ExpectTheRunWaitingForTheErrand();
  Shot("orders_gem_envoy");

  Tap(HandleRenderUnit().WorldToScreen(Scene::Instance().GetNpcByNpcId(80)->GetRealPos() + Vec2(0, 15)));
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 10)) << "the envoy's window";
  Wait(0.5);
  Tap("宝石副本");
  Wait(0.5);
  EXPECT_TRUE(Shows("宝石副本"));
  Shot("orders_gem_dungeon");

  // The errand done, the run goes on by itself, back to the bats.
  ViewManager::Instance().CloseAllView();
  EXPECT_TRUE(RunUntil([this] { return Scene() == 1; }, 60)) << "the run takes the role back to the field";
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
  EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the button reads 停止任务";
}

// The player who stops the waiting run and starts it again by the task button wants it going now: the run leaves the
// envoy for its task at once, rather than waiting out the errand first.
TEST_F(JourneyOrders, TheTaskButtonTakesTheRunUpAgainAtOnceAfterADailyGoTo) {
  GoToTheGemEnvoy();
  if (HasFatalFailure()) return;
  Tap("btn_task_auto");
  ExpectTheRunStopped();
  Wait(0.5);
  Tap("btn_task_auto");
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
  EXPECT_FALSE(GuideCtrl::Instance().HeldForErrand());
  EXPECT_TRUE(RunUntil([this] { return !NearTheGemEnvoy(); }, 10)) << "the run leaves the envoy";
  EXPECT_TRUE(RunUntil([this] { return Scene() == 1; }, 60)) << "and takes the role back to the field";
}

// The run walks to 收集蝠翼's bats while the player has the forge open: there it fights, behind the window, rather than
// standing among them until the window closes.
TEST_F(JourneyOrders, TheRunsHuntGoesOnBehindAnOpenWindow) {
  Gm("@level 50");
  Gm("@task 10");  // 收集蝠翼, in 青竹林
  Wait(0.5);
  StartTheRun();
  ASSERT_TRUE(RunUntil([] { return AutoPlay::MovingTask() == 10; }, 5)) << "the walk to the bats starts";
  ViewDef("Equipment#StrengthMain#Strength").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StrengthMain#Strength").IsOpen(); }, 3));
  EXPECT_TRUE(RunUntil([this] { return !hurt_.empty(); }, 90)) << "the role strikes the hunt's prey";
  EXPECT_TRUE(RunUntil([] { return TaskData::Instance().GetTaskStateById(10) == TaskState::Complete; }, 90))
      << "and the hunt ends, the window still open";
  EXPECT_TRUE(ViewDef("Equipment#StrengthMain#Strength").IsOpen());
}

// 收集蝠翼 comes while the player reads a tip over the bag: the bag and the tip are none of the three dialogs that hold
// the run, so it walks the role to the bats behind them, and both stay open and on top.
TEST_F(JourneyOrders, TheRunWalksOnBehindTheBagAndATip) {
  Gm("@level 50");
  Wait(0.5);
  StartTheRun();
  ViewDef("MainBagView").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainBagView").IsOpen(); }, 3));
  Wait(0.5);
  Tap("ph_bag_list/item_1");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ItemTip").IsOpen(); }, 3));
  Gm("@task 10");
  EXPECT_TRUE(RunUntil([] { return AutoPlay::MovingTask() == 10; }, 5)) << "the walk to the bats starts";
  EXPECT_TRUE(ViewDef("MainBagView").IsOpen());
  EXPECT_TRUE(ViewDef("ItemTip").IsOpen());
  EXPECT_FALSE(ViewDef("NpcDialog").IsOpen());
}

// 历练成长 (reach level 15, handed in to 老猎人) is the main task, not yet reached, and the run is on. The player
// enters the tower, and the experience dungeon, by 挑战 and leaves again; once out, the level comes. A task to reach a
// level is never run by itself: it waits for the player's tap on the tracker, which takes it to 老猎人, the button
// reading 停止任务 all along.
TEST_F(JourneyOrders, AfterTheTowerOrADungeonTheReachedLevelTaskWaitsForATap) {
  // The trial's HUD icon shows from a later level on; the window is the one it opens.
  const auto enter_tower = [this] {
    ViewDef("Experiment#Babel").Open();
    ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
    Wait(0.5);
    Tap("btn_fight");  // 挑  战
  };
  const auto enter_experience = [this] {
    ViewDef("Dungeon#Experience").Open();
    ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Experience").IsOpen(); }, 3));
    Wait(0.5);
    Tap("btn_fight");  // 开始挑战
  };
  struct Case {
    const char* road;
    std::function<void()> enter;
    int scene;
    const char* exit;
  };
  int level = 13;
  for (const Case& c :
       {Case{"tower", enter_tower, 906, "btn_exit_fuben"}, Case{"experience", enter_experience, 904, "退出副本"}}) {
    SCOPED_TRACE(c.road);
    Gm("@level " + std::to_string(level));
    Gm("@task 12");
    Wait(0.5);
    StartTheRun();
    ASSERT_NE(TaskData::Instance().GetTaskStateById(12), TaskState::Complete) << "15 not yet reached";
    const int home = Scene();
    c.enter();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return Scene() == c.scene; }, 10)) << "inside";
    Wait(5);
    EXPECT_EQ(Scene(), c.scene) << "the run takes the role nowhere while it fights";
    ExpectTheRunHeld();
    Tap(c.exit);
    Wait(0.3);
    if (Find("btn_OK")) Tap("btn_OK");
    ASSERT_TRUE(RunUntil([&] { return Scene() != c.scene; }, 10)) << "out again";
    EXPECT_EQ(Scene(), home);
    Wait(1);
    ViewManager::Instance().CloseAllView();
    Gm("@level 15");
    ASSERT_EQ(TaskData::Instance().GetTaskStateById(12), TaskState::Complete);
    EXPECT_FALSE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, AutoDoTaskTimeSpace * 3)) << "not by itself";
    TapTheTracker();
    EXPECT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 60)) << "the tap goes on to 老猎人";
    EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the button reads 停止任务";
    Wait(0.5);
    Shot(std::string("orders_after_") + c.road);
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
    ++level;
  }
}

// The replay's road: 历练成长 hunted at 14, the experience dungeon fought and left, 15 reached. A tap on the tracker
// hands the task in at 老猎人, whose 技能配置 the game then opens as a new function; once the player has looked at the
// skill page and closed it, the run goes on to 探查落霞谷's 斥候 in 落霞谷 by itself.
TEST_F(JourneyOrders, AfterADungeonAndTheNewFunctionItsLevelOpensTheRunGoesOnToTheScout) {
  Gm("@level 14");
  Gm("@task 12");
  Wait(0.5);
  StartTheRun();
  ViewDef("Dungeon#Experience").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Experience").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_fight");  // 开始挑战
  ASSERT_TRUE(RunUntil([this] { return Scene() == 904; }, 10)) << "in the experience dungeon";
  Wait(5);
  Tap("退出副本");
  Wait(0.3);
  if (Find("btn_OK")) Tap("btn_OK");
  ASSERT_TRUE(RunUntil([this] { return Scene() != 904; }, 10)) << "out again";
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Gm("@level 15");
  Wait(0.5);
  TapTheTracker();
  ASSERT_TRUE(RunUntil([] { return ViewDef("TaskNewXiTongGuide").IsOpen(); }, 90))
      << "handed in at 老猎人, the new function shows";
  Wait(1);
  Tap(Vec2(690, 300));  // 点击任意位置前往
  ASSERT_TRUE(RunUntil([] { return ViewDef("Skill#SelectSkill").IsOpen(); }, 5));
  Wait(1);
  ViewManager::Instance().CloseAllView();
  EXPECT_TRUE(RunUntil([this] { return Scene() == 3; }, 60)) << "the run goes on to 落霞谷";
  EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the button reads 停止任务";
  Wait(1);
  Shot("orders_on_to_the_scout");
}

// The replay's road at 40: 百炼成钢 asks 40 while the role is 21; the tower fought and left, the level comes by a GM
// line. A tap on the tracker hands the task in at 村长, and the run takes the next, 清剿腐沼怪, to 落霞谷's swamp by
// itself.
TEST_F(JourneyOrders, AfterTheTowerTheChiefsHandInLeadsTheRunOnToTheSwamp) {
  Gm("@level 21");
  Gm("@task 20");
  Wait(0.5);
  StartTheRun();
  ViewDef("Experiment#Babel").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_fight");  // 挑  战
  ASSERT_TRUE(RunUntil([this] { return Scene() == 906; }, 10)) << "in the tower";
  Wait(5);
  Tap("btn_exit_fuben");
  Wait(0.3);
  if (Find("btn_OK")) Tap("btn_OK");
  ASSERT_TRUE(RunUntil([this] { return Scene() != 906; }, 10)) << "out again";
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Gm("@level 40");
  Wait(0.5);
  TapTheTracker();
  const auto main_task = [] {
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    return task ? task->task_id : 0;
  };
  ASSERT_TRUE(RunUntil([&] { return main_task() == 21; }, 90)) << "handed in at 村长: " << main_task();
  hurt_.clear();
  EXPECT_TRUE(RunUntil([this] { return Scene() == 3 && !hurt_.empty(); }, 90)) << "the run hunts in 落霞谷";
  EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task")) << "the button reads 停止任务";
  Shot("orders_on_to_the_swamp");
}

// 历练成长 asks for level 15 and is handed in to 老猎人: reached or not, the run never takes it up; the tracker's tap
// walks there and opens the talk.
TEST_F(JourneyOrders, TheRunLeavesAReachedLevelTaskToATapOnTheTracker) {
  Gm("@level 50");
  Gm("@task 12");
  Wait(0.5);
  ASSERT_EQ(TaskData::Instance().GetTaskStateById(12), TaskState::Complete);
  StartTheRun();
  EXPECT_FALSE(RunUntil([] { return AutoPlay::MovingTask() != 0 || ViewDef("NpcDialog").IsOpen(); },
                        AutoDoTaskTimeSpace * 3))
      << "the run stands by";
  TapTheTracker();
  EXPECT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 60)) << "the talk with 老猎人 opens";
}

// 停止任务 while the run walks the role to 收集蝠翼's bats: the run stops, the button offers 自动任务, and the walk under
// way goes on to its end in 青竹林; 自动任务 takes the run up again.
TEST_F(JourneyOrders, TheTaskButtonStopsTheRunAndTheWalkUnderWayGoesOn) {
  Gm("@level 50");
  Gm("@task 10");  // 收集蝠翼, in 青竹林
  Wait(0.5);
  StartTheRun();
  const auto stands = [] { return ::tavo::Scene::Instance().GetMainRole().IsStand(); };
  ASSERT_TRUE(RunUntil([&] { return !stands(); }, 10)) << "the run sets off";
  Wait(1);
  Tap("btn_task_auto");
  ExpectTheRunStopped();
  EXPECT_EQ(AutoPlay::MovingTask(), 10) << "the walk under way is the task's still";
  EXPECT_TRUE(RunUntil([this] { return Scene() == 1; }, 60)) << "and reaches the field";
  ExpectTheRunStopped();
  Shot("orders_task_stopped");

  Tap("btn_task_auto");
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
}

// At level 1 村长 stands beside the role as it enters the game, and the run walks there and talks to him at once. A
// player who stops the run just as it asks for his page gets no page over the HUD: the taps that follow reach the
// HUD, a tap on the tracker still brings the page up, and the run brings it up once started again.
TEST_F(JourneyOrders, ARunStoppedAsItTalksBringsUpNoPageOverTheHud) {
  bool talked = false;
  const Handle talk = GlobalEventSystem().Bind(OtherEventType::TALK_TO_NPC, [&](ObjId, bool) { talked = true; });
  ASSERT_TRUE(RunUntil([&] { return talked; }, 10)) << "the run reaches 村长";
  Tap("btn_task_auto");
  ExpectTheRunStopped();
  bool page = false;
  RunUntil(
      [&] {
        page = page || ViewDef("NpcDialog").IsOpen();
        return false;
      },
      10);
  EXPECT_FALSE(page) << "no NPC's page after the run was stopped";
  Tap("ChargeFirst");  // 首充
  EXPECT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 3)) << "the HUD takes the tap";
  ViewDef("ChargeFirst").Close();
  Wait(0.5);
  Tap("ph_task_view/item_1");
  EXPECT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 10)) << "the player's tap on the tracker talks";
  ExpectTheRunStopped();
  ViewDef("NpcDialog").Close();
  Wait(0.5);
  Tap("btn_task_auto");
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
  EXPECT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 10)) << "the run, started again, talks";
}

// The run stopped by the button stays stopped after the game is entered again, as the button still says.
TEST_F(JourneyOrders, ARunStoppedByTheButtonStaysStoppedAfterAReconnect) {
  ASSERT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task"));
  Tap("btn_task_auto");
  ExpectTheRunStopped();
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ReStart();
  Frame();
  ASSERT_TRUE(RunUntilPlaying());
  Wait(1);
  ExpectTheRunStopped();
  Tap("btn_task_auto");
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
  EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task"));
}

// The player stops the run by the button and closes the game: opened anew, the game has the run on again, as the
// button says. The flag lasts the program's run, and no longer.
TEST_F(JourneyOrders, ARunStoppedByTheButtonIsOnAgainWhenTheGameIsOpenedAnew) {
  Tap("btn_task_auto");
  ExpectTheRunStopped();
  ASSERT_TRUE(Reopen());
  Wait(1);
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask());
  EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task"));
}

// The first-charge window, opened from the HUD while the run walks the role to 村长: the run waits behind the window
// rather than bringing up the NPC's page over it, and goes on to 村长 once the window is closed.
TEST_F(JourneyOrders, TheRunBringsUpNoNpcPageOverAWindowThePlayerOpened) {
  StartTheRun();
  Tap("ChargeFirst");  // 首充
  ASSERT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 3));
  for (int waited = 0; waited < 30; ++waited) {
    Wait(1);
    ASSERT_TRUE(ViewDef("ChargeFirst").IsOpen());
    EXPECT_FALSE(ViewDef("NpcDialog").IsOpen()) << "no NPC's page over the window, after " << waited << " s";
  }
  Shot("orders_first_charge_undisturbed");
  ViewDef("ChargeFirst").Close();
  EXPECT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 60)) << "the run goes on to its NPC";
}

}  // namespace
}  // namespace tavo
