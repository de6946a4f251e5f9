// The main chain past its first quarter hour, as it runs by itself: the level task, which the run does not hunt for,
// says what to do and is hunted for by a tap on it; and the chain goes on from the village chief to the valley and
// back, until the tracker offers the trial that the level opened. A window the player opens holds the run's pages.
#include <set>

#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "game/common/auto_play.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/scene/fall_item.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/task/task_data.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyChain : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "chain", .name = "s1.行路", .auto_task = true}));
    DismissItemOffers();
  }
  // From now on, every monster the role strikes, by its id, on the sandbox.
  void WatchHurts() {
    sandbox::World::Of(server()).OnHurt([this](sandbox::Entity& victim, sandbox::Entity* attacker) {
      const SCVisibleObjEnter* creature = victim.AsCreature();
      if (creature && attacker && attacker->AsRole() == &role()) hurt.insert(creature->monster_id);
    });
  }
  std::set<int> hurt;
  static std::string Task() {
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    return task ? task->title : "";
  }
  static TaskState State() { return TaskData::GetTaskState(TaskData::Instance().GetMainTaskInfo()); }
  std::string TaskButton() {
    const auto button = std::dynamic_pointer_cast<XImage>(Find("btn_task_auto"));
    return button ? button->getTexturePath() : "";
  }
  std::vector<std::string> Row() {
    const NodePtr row = Find("ph_task_view/item_1");
    return row ? ShownTexts(*row) : std::vector<std::string>{};
  }
  int64_t Exp() { return role().Get(OBJ_ATTR::ACTOR_EXP_L); }
  // The player's tap on the tracker's main task: the run never takes up a task to reach a level, reached or not.
  void TapTheTracker() {
    if (!Find("ph_task_view/item_1")) Tap("btn_task");  // a field's tracker opens on its bosses
    Tap("ph_task_view/item_1");
  }
  // Whether an NPC's page came up at any time in the next seconds.
  bool APageCameWithin(double seconds) {
    bool page = false;
    RunUntil(
        [&] {
          page = page || ViewDef("NpcDialog").IsOpen();
          return false;
        },
        seconds);
    return page;
  }
  // With the player's window open for twelve seconds, no page of the run's comes up over it and nothing is handed in;
  // once it closes, the run takes the task up again. The window is pictured under the shot's name, when one is given.
  void ExpectTheWindowHoldsTheRunsPage(const std::string& shot) {
    const std::string task = Task();
    EXPECT_FALSE(APageCameWithin(12)) << "no page over the player's window";
    EXPECT_EQ(Task(), task) << "nothing handed in behind it";
    if (!shot.empty()) Shot(shot);
    ViewManager::Instance().CloseAllView();
    EXPECT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 15)) << "the run goes on once it closes";
  }
};

// 历练成长 at level 10: the run stands, as it does for every level task, but the player is told on the notice, in the
// chat and on the tracker's line what to do; a tap on the task hunts in 青竹林, and once the level is reached the run
// takes the role back to 老猎人 by itself.
TEST_F(JourneyChain, TheLevelTaskSaysHowItIsDoneAndATapOnItHuntsUntilTheLevelIsReached) {
  Gm("@level 10");
  Gm("@task 12");
  Wait(1);
  ASSERT_EQ(Task(), "历练成长");
  EXPECT_THAT(Row(), testing::Contains("挂机升到15级(10/15)"));
  EXPECT_THAT(Texts(), Has("升到15级方可继续任务：点击任务栏的任务，前往挂机升级"));
  EXPECT_THAT(TaskButton(), testing::HasSubstr("icon_unauto_task"));
  Shot("chain_level_task");

  const int64_t before = Exp();
  Tap("ph_task_view/item_1");
  ASSERT_TRUE(RunUntil([&] { return Exp() > before; }, 60)) << "the tap hunts for the level";
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), 1) << "in 青竹林";
  EXPECT_TRUE(GuideCtrl::Instance().IsAutoTask()) << "the run stays on";

  Gm("@level 15");
  ASSERT_TRUE(RunUntil([] { return State() == TaskState::Complete; }, 5));
  Wait(AutoDoTaskTimeSpace * 2);
  EXPECT_EQ(Task(), "历练成长") << "the run leaves the reached level to the player";
  TapTheTracker();
  EXPECT_TRUE(RunUntil([] { return Task() == "探查落霞谷"; }, 90)) << "the tap hands it in at 老猎人: " << Task();
}

// A drop falls beside the role in the hunt as the level arrives, or under it (the replay's 金币 on the role's own
// tile): the run takes up no level task, and the player's tap on the tracker takes the task to 老猎人 all the same.
TEST_F(JourneyChain, ADropBesideTheRoleAsTheLevelArrivesHoldsNoTapOnTheTracker) {
  struct Case {
    const char* drop;
    Tile offset;
    int item_id;  // 0: money
    int count;
  };
  for (const Case& c : {Case{"小还丹 beside", {1, 0}, 5937, 1}, Case{"金币 under", {0, 0}, 0, 500}}) {
    SCOPED_TRACE(c.drop);
    Gm("@level 10");
    Gm("@task 12");
    Wait(1);
    const int64_t before = Exp();
    if (!Find("ph_task_view/item_1")) Tap("btn_task");  // a field's tracker opens on its bosses
    Tap("ph_task_view/item_1");
    ASSERT_TRUE(RunUntil([&] { return Exp() > before; }, 60)) << "the tap hunts for the level";
    const sandbox::Place& here = sandbox::World::PlaceOf(role());
    sandbox::World::Of(server()).DropItem({here.map, here.tile + c.offset}, c.item_id, c.count);
    ASSERT_TRUE(RunUntil([] { return !Scene::Instance().GetFallItemList().empty(); }, 2)) << "the drop lies there";
    Gm("@level 15");
    Wait(1);
    TapTheTracker();
    EXPECT_TRUE(RunUntil([] { return Task() == "探查落霞谷"; }, 40)) << "handed in at 老猎人: " << Task();
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
}

// 清剿泥浆怪, hunted by a tap on the tracker: once the fifth slime falls, with a drop lying a few steps off, the run
// waits while the drop lies there and, once it has gone, takes the role back to 老猎人 by itself, without a second tap
// on the task.
TEST_F(JourneyChain, AKillTaskDoneTakesTheRoleBackToItsNpcWithoutATap) {
  Gm("@task 3");
  Wait(1);
  ASSERT_EQ(Task(), "清剿泥浆怪");
  if (!Find("ph_task_view/item_1")) Tap("btn_task");
  Tap("ph_task_view/item_1");
  ASSERT_TRUE(RunUntil([] { return TaskData::Instance().GetMainTaskInfo()->target->cur_value >= 4; }, 120));
  const sandbox::Place& here = sandbox::World::PlaceOf(role());
  sandbox::World::Of(server()).DropItem({here.map, here.tile + Tile{4, 2}}, 5937, 1);
  ASSERT_TRUE(RunUntil([] { return State() == TaskState::Complete; }, 120)) << "the hunt ends the task";
  ASSERT_FALSE(Scene::Instance().GetFallItemList().empty());
  EXPECT_FALSE(APageCameWithin(AutoDoTaskTimeSpace * 2)) << "a drop to pick up comes first";
  // The field's drops go when their minute is up.
  EXPECT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 100)) << "the run walks back to 老猎人";
  EXPECT_TRUE(Scene::Instance().GetFallItemList().empty());
}

// The player asks 老猎人 about 清剿泥浆怪 before it is done and closes his page with 好的: the closed page holds
// nothing, and the run hunts the slimes and, once the fifth falls, takes the role back to him, where it stood among the
// slimes until a tap on the task.
TEST_F(JourneyChain, APageThePlayerClosesHoldsNothingAndTheRunHuntsAndComesBack) {
  Gm("@task 3");
  Gm("@teleport 1 60 22");
  Wait(1);
  TapNpc(2);
  ASSERT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 10));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("泥浆怪还差一些"));
  Tap("好的");
  EXPECT_FALSE(ViewDef("NpcDialog").IsOpen());
  ASSERT_TRUE(RunUntil([] { return State() == TaskState::Complete; }, 150)) << "the run hunts the slimes";
  EXPECT_TRUE(
      RunUntil([this] { return ViewDef("NpcDialog").IsOpen() && testing::Value(Texts(), Has("干得漂亮")); }, 40))
      << "the run walks back to 老猎人";
}

// 回城 from the field while the run walks to 斥候 in the valley: the run walks on through the town, but a tap on 村长
// as the town comes is the player's, and the role goes to him and his page opens. The run waits while the page is open,
// and once it closes takes its own walk up again.
TEST_F(JourneyChain, ATapOnAnNpcAsTheTownComesTakesTheRoleToHimBeforeTheRunWalksOn) {
  Gm("@level 20");
  Gm("@teleport 1 75 37");
  Wait(1);
  Gm("@task 14");
  ASSERT_TRUE(RunUntil([] { return AutoPlay::MovingTask() == 14; }, 5)) << "the run walks to 斥候";
  Give(6094);  // 回城石
  Tap("btn_stone");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2 && Scene::Instance().IsCreateMainRole(); }, 5));
  const Npc* chief = Scene::Instance().GetNpcByNpcId(1);
  ASSERT_TRUE(chief);
  Tap(HandleRenderUnit().WorldToScreen(chief->GetRealPos() + Vec2(0, 15)));
  ASSERT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 10))
      << "the role walks to 村长, at " << testing::PrintToString(DescribeRole());
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("近来城外不太平"));
  Shot("chain_tap_on_chief");
  Wait(6);
  EXPECT_TRUE(ViewDef("NpcDialog").IsOpen()) << "the run waits while his page is open";
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), 2);
  Tap("离开");
  EXPECT_FALSE(ViewDef("NpcDialog").IsOpen());
  EXPECT_TRUE(RunUntil([] { return DescribeRole()["scene"].AsInt() == 3; }, 90)) << "the run walks on to the valley";
}

// 收集蝠翼 handed in at 老猎人: a role below 15 is told to come back at 15; one already past it, as after a jump of
// levels, is not, and the run hands the level task in at once and goes on to the valley.
TEST_F(JourneyChain, AHandInNamesTheNextGateOnlyToARoleBelowIt) {
  SetAttack(1000000);
  for (const int level : {12, 20}) {
    SCOPED_TRACE(level);
    Gm("@level " + std::to_string(level));
    Gm("@task 10");
    Gm("@teleport 1 60 22");
    std::string words;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (ViewDef("NpcDialog").IsOpen() && testing::Value(Texts(), Has("有了这些蝠翼"))) {
            words.clear();
            for (const std::string& text : Texts()) words += text + " ";
            if (level == 20) Shot("chain_gate_passed");
          }
          return Task() == "历练成长";
        },
        150))
        << "the bats hunted and handed in: " << Task();
    EXPECT_EQ(testing::Value(words, testing::HasSubstr("升到15级再来找我")), level < 15) << words;
    if (level < 15) continue;
    Wait(1);
    TapTheTracker();
    EXPECT_TRUE(RunUntil([] { return Task() == "探查落霞谷"; }, 30)) << "the level task is handed in: " << Task();
  }
}

// From 凯旋 at 村长 the chain leads on: the valley's spiders for 斥候, a level to reach there, and back to 村长, whose
// words say that the tower may be fought now and the trial's floors at 40, as they are. The tracker offers the trial
// from 40, when its first floor lets the role in: a tap on that entry opens it, and 挑战BOSS goes in.
TEST_F(JourneyChain, AfterTheVillageChiefTheChainLeadsOnToTheTrial) {
  Gm("@level 17");
  Gm("@task 17");
  ASSERT_TRUE(RunUntil([] { return Task() == "毒蛛之患"; }, 90)) << "凯旋 handed in: " << Task();
  EXPECT_THAT(Row(), testing::Contains("击杀:毒蛛(0/8)"));
  ASSERT_TRUE(RunUntil([] { return Task() == "再度历练"; }, 300)) << "the spiders hunted and handed in: " << Task();
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), 3) << "in 落霞谷";
  if (State() != TaskState::Complete) {
    EXPECT_THAT(Row(), testing::Contains(testing::StartsWith("挂机升到20级")));
    Gm("@level 20");
  }
  Wait(1);
  TapTheTracker();
  std::string words;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (ViewDef("NpcDialog").IsOpen() && testing::Value(Texts(), Has("通天塔此刻便可挑战，试练关卡升到40级"))) {
          words = "seen";
          Shot("chain_trial_words");
        }
        return Task() == "百炼成钢";
      },
      120))
      << "handed in at 村长: " << Task();
  EXPECT_EQ(words, "seen") << "村长's words say the tower is open now and the trial's floors at 40";
  Wait(3);  // the level's banner
  EXPECT_THAT(Row(), testing::Contains(testing::StartsWith("挂机升到40级"))) << "the chain goes on";
  EXPECT_THAT(ShownTexts(*Find("ph_task_view")), testing::Not(testing::Contains("[升级]试练关卡(可前往)")))
      << "no floor lets a role of 20 in";
  Gm("@level 40");
  Wait(1);
  TapTheTracker();
  ASSERT_TRUE(RunUntil([] { return Task() == "清剿腐沼怪"; }, 120)) << "handed in at 村长: " << Task();
  Wait(1);
  ASSERT_THAT(ShownTexts(*Find("ph_task_view/item_2")), testing::Contains("[升级]试练关卡(可前往)"));
  Shot("chain_trial_offered");
  Tap("ph_task_view/item_2");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialChild").IsOpen(); }, 3))
      << testing::PrintToString(Texts());
  Wait(0.5);
  Shot("chain_trial_opened");
  Tap("btn_challenge");  // 挑战BOSS
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 907; }, 10)) << "试炼之地";
}

// From level 20 the chain leads the role on to the gates of 40, 50 and 60: each level task says where it is hunted for
// and a tap hunts there, the valley's swamp monsters come between, and each hand-in names what the level opened, until
// 村长 sends the role to the cross-server bosses and the tracker offers the day's roads.
TEST_F(JourneyChain, FromTheTrialTheChainLeadsOnToTheGatesOfFortyFiftyAndSixty) {
  WatchHurts();
  // The hours of growth between the gates.
  const auto grow = [this](int level) {
    Gm("@level " + std::to_string(level));
    for (const OBJ_ATTR attack : {OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MIN, OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MAX})
      role().Set(attack, 100000);
  };
  grow(20);
  Gm("@task 20");
  ASSERT_TRUE(RunUntil([] { return Task() == "百炼成钢"; }, 5));
  EXPECT_THAT(Row(), testing::Contains("挂机升到40级(20/40)"));
  EXPECT_THAT(Texts(), Has("升到40级方可继续任务：点击任务栏的任务，前往挂机升级"));
  Tap("ph_task_view/item_1");
  EXPECT_TRUE(RunUntil([&] { return hurt.contains(6); }, 60)) << "the tap hunts 骷髅兵 in 落霞谷";
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), 3);

  // A tap on the tracker takes each level task to its NPC, the run each hunt; the hand-in's words name what the level
  // opened.
  const auto handed_in = [&](const std::string& words, const std::string& next, double seconds, bool tap = true) {
    if (tap) {
      Wait(1);
      TapTheTracker();
    }
    bool said = false;
    const bool came = RunUntil(
        [&] {
          said = said || (ViewDef("NpcDialog").IsOpen() && testing::Value(Texts(), Has(words)));
          return Task() == next;
        },
        seconds);
    EXPECT_TRUE(came) << "on to " << next << ", at " << Task();
    EXPECT_TRUE(said) << "the hand-in names " << words;
  };
  grow(40);
  handed_in("血战矿洞", "清剿腐沼怪", 120);
  EXPECT_THAT(Row(), testing::Contains("击杀:腐沼怪(0/10)"));
  handed_in("转生", "转生之路", 300, false);  // the run hunts the swamp monsters and hands them in at 斥候
  EXPECT_TRUE(hurt.contains(8)) << "腐沼怪";
  grow(50);
  handed_in("跨服BOSS", "跨服争锋", 120);
  grow(60);
  handed_in("跨服BOSS已向你开启", "", 120);
  Wait(3);
  EXPECT_TRUE(Task().empty()) << "the chain ends at 60";
  EXPECT_THAT(ShownTexts(*Find("ph_task_view")), testing::Contains("[装备]击杀BOSS(可前往)"));
  Shot("chain_gates_end");
}

// The pace of the first hour: a role of 24, in the pieces the monsters of 20 and more drop, hunts on through the
// level tasks as a player does who looks in each minute and taps the task, and is at 40 within 18 minutes and at 60
// within the next half hour of game time (15 and 25 as it stands): a monster of the role's own level gives a tenth of
// what the level takes. At 60 experience for each of the monster's levels, 24 to 40 alone took more than an hour.
TEST_F(JourneyChain, HuntingThroughTheLevelTasksTakesARoleFrom24To60WithinTheHour) {
  Gm("@level 24");
  for (const int piece : {3, 7012, 7022, 7032, 7042, 7052, 7062}) Gm("@wear " + std::to_string(piece));
  Gm("@task 20");
  ASSERT_TRUE(RunUntil([] { return Task() == "百炼成钢"; }, 5));
  const auto level = [this] { return role().Get(OBJ_ATTR::CREATURE_LEVEL); };
  // The minutes of hunting until the level, or -1 past the bound.
  const auto minutes_to = [&](int64_t target, int bound) {
    for (int minute = 1; minute <= bound; ++minute) {
      ViewManager::Instance().CloseAllView();
      if (!Find("ph_task_view/item_1")) Tap("btn_task");  // a field's tracker opens on its bosses
      Tap("ph_task_view/item_1");
      if (RunUntil([&] { return level() >= target; }, 60)) return minute;
    }
    return -1;
  };
  const int to_forty = minutes_to(40, 18);
  RecordProperty("minutes_24_to_40", to_forty);
  ASSERT_NE(to_forty, -1) << "at " << level() << " after 18 minutes";
  const int to_sixty = minutes_to(60, 30);
  RecordProperty("minutes_40_to_60", to_sixty);
  EXPECT_NE(to_sixty, -1) << "at " << level() << " after 30 more minutes";
}

// Every level task names where it is hunted for: a tap on it hunts the monster it names, in its scene, rather than
// whatever stands nearest.
TEST_F(JourneyChain, EachLevelTaskHuntsTheMonsterItNames) {
  struct Case {
    int task, level, monster, scene;
  };
  std::set<int> hurt;
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() == &role()) hurt.insert(creature->monster_id);
  });
  for (const Case& c : {Case{12, 10, 3, 1}, Case{19, 16, 5, 3}, Case{22, 45, 8, 3}, Case{23, 55, 8, 3}}) {
    SCOPED_TRACE(c.task);
    Gm("@level " + std::to_string(c.level));
    Gm("@task " + std::to_string(c.task));
    Gm("@teleport " + std::to_string(c.scene));  // at the scene's entry, away from the hunting ground
    Wait(2);
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    ASSERT_TRUE(task && task->target);
    EXPECT_EQ(task->target->id, c.monster);
    hurt.clear();
    if (!Find("ph_task_view/item_1")) Tap("btn_task");  // a field's tracker opens on its bosses
    Tap("ph_task_view/item_1");
    EXPECT_TRUE(RunUntil([&] { return hurt.contains(c.monster); }, 90)) << "the monster the task names";
    EXPECT_EQ(DescribeRole()["scene"].AsInt(), c.scene);
    Tap("btn_auto_fight");
    Wait(0.5);
  }
}

// The run walks the role to 村长 when the player opens 首充: the walk may go on behind the window, but no page of the
// chief's comes up over it and nothing is handed in until the player closes it; then the run takes the task up again.
TEST_F(JourneyChain, AWindowThePlayerOpensHoldsTheChiefsPageUntilItCloses) {
  Gm("@level 8");
  Wait(2);
  ASSERT_EQ(Task(), "初入龙城");
  Tap("ChargeFirst");  // 首充, among the top icons
  ASSERT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 3)) << testing::PrintToString(Texts());
  ExpectTheWindowHoldsTheRunsPage("");
}

// The run walks to 斥候 while the player has the guild window open, after a hunt for the spiders was cleared on its way
// A role hunting for its level task in the valley, brought back by a restart, stands there with 挂机 on again and
// fights on, where it stood idle until the player tapped the task once more.
TEST_F(JourneyChain, ARestartInTheFieldOfALevelTaskHuntsOn) {
  WatchHurts();
  Gm("@level 20");
  Gm("@task 20");
  ASSERT_TRUE(RunUntil([] { return Task() == "百炼成钢"; }, 5));
  Tap("ph_task_view/item_1");
  ASSERT_TRUE(RunUntil([&] { return hurt.contains(6); }, 60)) << "the tap hunts 骷髅兵 in 落霞谷";

  ASSERT_TRUE(Reopen());
  hurt.clear();
  ASSERT_EQ(DescribeRole()["scene"].AsInt(), 3);
  EXPECT_TRUE(RunUntil([] { return GuajiCache.guaji_type == GuajiType::Auto; }, 5)) << "挂机 is on again";
  EXPECT_TRUE(RunUntil([&] { return hurt.contains(6); }, 30)) << "and fights the skeletons without a tap";
}

// to them: the walk goes on behind the window, but 斥候's page does not come up over it; it comes once it closes.
TEST_F(JourneyChain, AHuntClearedOnItsWayHoldsNoPageOverThePlayersWindow) {
  Gm("@level 40");
  Gm("@task 18");
  Gm("@teleport 3 14 52");
  Wait(1);
  if (!Find("ph_task_view/item_1")) Tap("btn_task");
  Tap("ph_task_view/item_1");
  ASSERT_EQ(AutoPlay::MovingTask(), 18) << "on the way to the spiders";
  Gm("@task 14");
  ASSERT_TRUE(RunUntil([] { return AutoPlay::MovingTask() == 14; }, 5)) << "the run walks to 斥候";
  ViewDef("Guild").Open();
  ExpectTheWindowHoldsTheRunsPage("chain_guild_window_held");
}

// 历练成长 handed in at 老猎人 brings up 新功能开启 (技能配置): the notice is none of the dialogs that hold the run,
// which takes the role on to 斥候 in 落霞谷 behind it; the notice's tap opens the skill page, and once the player closes
// that with its button the run talks to 斥候, the next step.
TEST_F(JourneyChain, TheRunGoesOnBehindTheNewFunctionAndItsPage) {
  Gm("@level 15");
  Gm("@task 12");
  Wait(1);
  TapTheTracker();
  ASSERT_TRUE(RunUntil([] { return ViewDef("TaskNewXiTongGuide").IsOpen(); }, 90)) << "handed in at 老猎人";
  ASSERT_EQ(DescribeRole()["scene"].AsInt(), 1) << "in 青竹林";
  EXPECT_TRUE(RunUntil([this] { return DescribeRole()["scene"].AsInt() == 3; }, 30)) << "on to 落霞谷 behind it";
  EXPECT_TRUE(ViewDef("TaskNewXiTongGuide").IsOpen()) << "the notice stays";
  Tap(Vec2(690, 400));  // 点击任意位置前往
  ASSERT_TRUE(RunUntil([] { return ViewDef("Skill#SelectSkill").IsOpen(); }, 5)) << "the skill page";
  Wait(1);
  Tap("btn_close_window");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("Skill").IsOpen(); }, 3));
  EXPECT_TRUE(RunUntil([this] { return ViewDef("NpcDialog").IsOpen() && Shows("落霞谷里毒蛛横行"); }, 60))
      << "the run goes on to 斥候: " << testing::PrintToString(Texts());
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), 3) << "in 落霞谷";
}

// 技能配置 is the function that 历练成长 opens: at 14 its tab is not there and asking for its page says when it opens;
// the level the task asks for, 15, opens the tab, so the 新功能开启 that follows the hand-in leads to a page that is
// open.
TEST_F(JourneyChain, TheSkillConfigurationOpensAtTheLevelItsNewFunctionNoticeComesAt) {
  Gm("@level 14");
  Gm("@task 12");
  Wait(1);
  Tap("Skill");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Skill").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_FALSE(Find("tab_SelectSkill")) << "no 配置 tab at 14";
  Shot("chain_skill_configuration_shut");
  ViewManager::Instance().CloseAllView();
  // The skill bar's double tap asks for the page too, and hears when it opens.
  ViewDef("Skill#SelectSkill").Open();
  Wait(0.5);
  EXPECT_FALSE(ViewDef("Skill#SelectSkill").IsOpen());
  EXPECT_THAT(Texts(), Has("15级开启技能配置"));

  Gm("@level 15");
  Wait(1);
  TapTheTracker();
  ASSERT_TRUE(RunUntil([] { return ViewDef("TaskNewXiTongGuide").IsOpen(); }, 90)) << "handed in at 老猎人";
  EXPECT_GE(DescribeRole()["level"].AsInt(), 15);
  Wait(1);
  Tap(Vec2(690, 400));  // 点击任意位置前往
  EXPECT_TRUE(RunUntil([] { return ViewDef("Skill#SelectSkill").IsOpen(); }, 5)) << "the page the notice names is open";
}

}  // namespace
}  // namespace tavo
