/*
 * Plays the tracker panel of a running game: the main line's tasks, the open activities, the team
 * list and the card button. The tests change state through taps, GM commands or direct writes to
 * TaskData and TeamData, then read the shown texts, the selected slot, the opened windows,
 * MoveCache or the messages sent. TaskData, TeamData, Scene and MoveCache are shared by the whole
 * client, so a step sees what the step before it left there.
 */
#include "config/task_cfg.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/task/task_data.h"
#include "game/team/team_data.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class TaskTracker : public PlayingTest {
 protected:
  // Gives 0 when the role has no main task, so the polling below can compare ids without a null
  // check.
  static int MainTaskId() {
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    return task ? task->task_id : 0;
  }
  // Taps the main row, and waits for the next task.
  bool FollowTheTracker(int next_task, double limit) {
    Tap("ph_task_view/item_1");
    // Gives false when the limit, in seconds, passes without the next task; the walk, the talk and
    // the hand-in all have to fit into it.
    return RunUntil([next_task] { return MainTaskId() == next_task; }, limit);
  }
};

// Each stage starts from where the last one left the role, hence the ASSERTs: after a missed
// hand-in the later taps would act on the wrong task.
TEST_F(TaskTracker, CarriesANewRoleAlongTheMainLine) {
  Wait(0.5);
  ASSERT_EQ(MainTaskId(), 1);
  EXPECT_THAT(Texts(), Has("[主线]初入龙城"));
  EXPECT_THAT(Texts(), Has("与村长对话"));
  Shot("task_tracker");

  ASSERT_TRUE(FollowTheTracker(2, 30)) << "walked to the village chief and talked";
  ASSERT_TRUE(FollowTheTracker(3, 60)) << "through the door to the old hunter";
  // The field shows its bosses first; the task tab brings the tasks back.
  EXPECT_THAT(Texts(), Has("野猪王"));
  Tap("btn_task1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("击杀:泥浆怪"));
  Tap("ph_task_view/item_1");
  // The id stays 3 until the task is handed in, so the end of the hunt is read from the task's
  // state and not through FollowTheTracker.
  ASSERT_TRUE(RunUntil(
      [] { return TaskData::GetTaskState(TaskData::Instance().GetMainTaskInfo()) == TaskState::Complete; }, 90))
      << "hunted three slimes";
  EXPECT_THAT(Texts(), Has("与老猎人对话"));
  Shot("task_tracker_hunt");
  // A step with the joystick ends the auto-battle that the hunt started.
  Drag({700, 200}, {760, 200}, 0.5);
  // The same row that started the hunt now leads to the old hunter, as the task waits for its
  // hand-in.
  ASSERT_TRUE(FollowTheTracker(4, 60)) << "and reported back";
}

// Two buttons share the work: btn_arrow folds the panel and btn_arrow_2 opens it again.
TEST_F(TaskTracker, FoldsAwayAndBack) {
  Wait(0.5);
  Tap("btn_arrow");
  Wait(0.3);
  EXPECT_FALSE(Shows("初入龙城"));
  Tap("btn_arrow_2");
  Wait(0.3);
  EXPECT_TRUE(Shows("初入龙城"));
}

// The trial comes at 40, the level that its first floor asks.
TEST_F(TaskTracker, OffersTheActivitiesThatAreOpen) {
  // Reads the list's data and not the screen, so rows that are scrolled out of sight count too.
  const auto kinds = [] {
    std::vector<TaskGuideType> kinds;
    for (const TaskGuideEntry& entry : MainuiSmallParts::GetTaskGuideData()) kinds.push_back(entry.task_type);
    return kinds;
  };
  Gm("@level 30");
  Wait(0.5);
  EXPECT_THAT(kinds(), testing::ElementsAre(TaskGuideType::MIAN, TaskGuideType::EQUIP, TaskGuideType::MATERIAL));
  // Below the fold of the list.
  const NodePtr material = MainuiCtrl::GetView().OnGetUiNode("MainuiTaskBar").node->findByName("item_3");
  // item_3 is the third entry of the list checked above, the material dungeons.
  ASSERT_TRUE(material);
  EXPECT_THAT(ShownTexts(*material), Has("[材料]材料副本(可前往)")) << "two material dungeons have free challenges";
  Gm("@level 40");
  Wait(0.5);
  // The new activities take their places among the old ones: the trial goes in before the
  // equipment, and the materials stay last.
  EXPECT_THAT(kinds(), testing::ElementsAre(TaskGuideType::MIAN, TaskGuideType::TRIAL, TaskGuideType::EQUIP,
                                            TaskGuideType::DIGORE, TaskGuideType::GOD, TaskGuideType::MATERIAL));
  EXPECT_THAT(Texts(), Has("试练关卡"));
}

// A count that still runs leaves the player on the page that he chose; a reached one brings the tasks back.
TEST_F(TaskTracker, OnlyATaskThatWaitsForThePlayerCallsTheListBack) {
  Gm("@task 3");
  Wait(0.5);
  MainuiSmallParts& parts = *MainuiCtrl::GetView().FindPart<MainuiSmallParts>();
  const TaskInfo* hunt = TaskData::Instance().GetMainTaskInfo();
  ASSERT_TRUE(hunt && hunt->target);
  // The count of 1 set below must leave the task unfinished, which needs a target above 1.
  ASSERT_GT(hunt->target->target_value, 1);
  // A task without a list of targets keeps its count under index 0.
  const int target_index = hunt->targets.empty() ? 0 : hunt->targets.front().target_index;
  Tap("btn_team");
  Wait(0.3);
  ASSERT_EQ(parts.GetSelectedSlot(), MainuiSmallParts::kTeam);
  // No Wait follows: the tracker picks its page within this call, so the slot can be read at once.
  TaskData::Instance().SetCurValue(3, target_index, 1);
  EXPECT_EQ(parts.GetSelectedSlot(), MainuiSmallParts::kTeam) << "1 of " << hunt->target->target_value;
  TaskData::Instance().SetCurValue(3, target_index, hunt->target->target_value);
  EXPECT_EQ(parts.GetSelectedSlot(), MainuiSmallParts::kTask) << "the count is reached";
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("与老猎人对话"));
}

// The first field that applies runs; the automatic runner skips the views and the hand-ins.
TEST_F(TaskTracker, ATaskCommandRunsItsFirstFieldThatApplies) {
  // The dungeon records are asked for at a random moment of the first five seconds: that request is not the task's.
  Wait(5.5);
  Gm("@task 3");
  Wait(0.5);
  // A copy, so that taking the NPC away further down leaves the client's own task as it is.
  TaskInfo task = *TaskData::Instance().GetMainTaskInfo();
  ASSERT_TRUE(task.target);
  const MainuiSmallParts::HandleOptions runner{.ignore_view_link = true, .ignore_submit_task = true};
  const MainuiSmallParts::HandleOptions player{.ignore_view_link = false, .ignore_submit_task = false};
  TestNet net;
  const auto run = [&](TaskCommand command, MainuiSmallParts::HandleOptions options) {
    // Clears the traces of the command before: its messages, its walk and the purpose of that
    // walk. Otherwise a leftover could satisfy the next check.
    net.Clear();
    Scene::Instance().GetMainRole().StopMove();
    MoveCache.end_type = MoveEndType::Normal;
    MainuiSmallParts::RunCommand(task, command, options);
    Wait(0.5);
  };

  // The view comes first, but the runner skips it, so the command falls through to the monster.
  run({.view_link = "Skill", .monster = true}, runner);
  EXPECT_FALSE(ViewDef("Skill").IsOpen());
  EXPECT_EQ(MoveCache.end_type, MoveEndType::FightByMonsterId) << "the runner hunts";
  EXPECT_EQ(GuajiCache.monster_id, task.target->id);

  // The hand-in is skipped in the same way, and the transfer behind it runs.
  run({.submit_task = true, .transfer = 75}, runner);
  EXPECT_THAT(net.SentTypes(), testing::Contains(CSQuicklyTransmitReq::msg_type));
  EXPECT_THAT(net.SentTypes(), testing::Not(testing::Contains(CSCompleteTaskReq::msg_type)));

  // For the player the hand-in applies and ends the command: ElementsAre allows no transfer
  // request beside it.
  run({.submit_task = true, .transfer = 75}, player);
  EXPECT_THAT(net.SentTypes(), testing::ElementsAre(CSCompleteTaskReq::msg_type));

  run({.fuben_id = Scene::Instance().GetFuBenId()}, player);
  EXPECT_THAT(net.SentTypes(), testing::IsEmpty()) << "the role is in that dungeon already";

  run({.fuben_id = 61}, runner);
  EXPECT_THAT(net.SentTypes(), testing::Contains(CSEnterFubenReq::msg_type));

  task.npc.reset();
  // The other NPC is no substitute: with the task's own NPC gone, the command starts no walk to
  // one.
  run({.npc = true, .other_npc = TaskNpc{.id = 75, .scene_id = 2, .x = 88, .y = 94}}, player);
  EXPECT_NE(MoveCache.end_type, MoveEndType::NpcTask) << "a task without an NPC walks to none";

  // The runner skipped this same view in the first command; the dungeon's id beside it makes the
  // difference.
  run({.view_link = "Skill", .fuben_id = 61}, runner);
  EXPECT_TRUE(ViewDef("Skill").IsOpen()) << "a dungeon's view opens for the runner too";
  ViewDef("Skill").Close();
  Wait(0.3);
}

TEST_F(TaskTracker, TheCardButtonWaitsForItsWindowAndItsLevel) {
  Wait(0.5);
  MainuiSmallParts& parts = *MainuiCtrl::GetView().FindPart<MainuiSmallParts>();
  const NodePtr card = parts.GetCardIcon();
  ASSERT_TRUE(card);
  // A condition is checked again up to 0.7 s after what it reads changes.
  Gm("@level 8");
  Wait(0.8);
  EXPECT_TRUE(card->isVisible()) << "its window is written, and the level reached";

  Gm("@level 1");
  // Waits longer than the 0.7 s that the check of the condition may take.
  Wait(0.8);
  EXPECT_FALSE(card->isVisible()) << "below its level";
  Gm("@level 8");
  Wait(0.8);
  EXPECT_TRUE(card->isVisible());
  EXPECT_FALSE(Find("card_point"));
  // The event names the group and its count; a count of 2 sets the point within the call, without
  // a Wait.
  GlobalEventSystem().Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("ThousandCardView"), 2);
  EXPECT_TRUE(Find("card_point"));
  Shot("task_tracker_card");

  // Both places of the button are measured from the panel's width: 40 past its edge when folded,
  // 50 inside it when open, 90 units apart.
  const float width = parts.Get("layout_task")->getContentSize().width;
  Tap("btn_arrow");
  Wait(0.3);
  EXPECT_EQ(card->getPositionX(), width + 40) << "just outside the folded panel";
  Tap("btn_arrow_2");
  Wait(0.3);
  EXPECT_EQ(card->getPositionX(), width - 50) << "just inside the open one";
  Tap("btn_card");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ThousandCard").IsOpen()) << "the accumulated online rewards are not taken yet";
}

TEST_F(TaskTracker, TheTeamTabListsTheMembersLeaderFirst) {
  Wait(0.5);
  Tap("btn_team");
  Wait(0.3);
  // A member's row gives its name and a row without a member its type, so one list shows the order
  // of both.
  const auto rows = [] {
    std::vector<std::string> shown;
    for (const TeamRow& row : MainuiCtrl::GetView().FindPart<MainuiSmallParts>()->team_list().GetDataList()) {
      shown.push_back(row.info ? row.info->name : row.reander_type);
    }
    return shown;
  };
  EXPECT_THAT(rows(), testing::ElementsAre("create"));
  EXPECT_THAT(Texts(), Has("创建队伍"));
  EXPECT_FALSE(Shows("初入龙城")) << "the tasks make room";

  std::vector<TeamMember> members;
  for (uint32_t id = 1; id <= 19; ++id)
    members.push_back({.role_id = id, .name = "s1.队员" + std::to_string(id), .prof = 1});
  // The second argument is the leader's id: member 2 moves to the front and the others keep their
  // order.
  TeamData::Instance().SetMemberList({members.begin(), members.begin() + 3}, 2);
  Wait(0.3);
  EXPECT_THAT(rows(), testing::ElementsAre("s1.队员2", "s1.队员1", "s1.队员3", "invite"));
  EXPECT_THAT(Texts(), Has("队长"));
  Shot("task_tracker_team");

  // The leader 99 is not in the list.
  TeamData::Instance().SetMemberList(members, 99);
  Wait(0.3);
  EXPECT_EQ(rows().size(), 20u) << "19 members and the invitation";
  EXPECT_EQ(rows().front(), "s1.队员1") << "without the leader among them the first is shown as leader";
  members.push_back({.role_id = 20, .name = "s1.队员20", .prof = 2});
  TeamData::Instance().SetMemberList(members, 20);
  Wait(0.3);
  // The same 20 rows as before, made up differently: 20 members and no invitation, where 19
  // members left room for one.
  EXPECT_EQ(rows().size(), 20u) << "a full team invites no one";
  EXPECT_EQ(rows().front(), "s1.队员20");

  Tap("btn_task");
  Wait(0.3);
  EXPECT_TRUE(Shows("初入龙城"));
}

}  // namespace
}  // namespace tavo
