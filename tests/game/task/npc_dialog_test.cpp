/*
 * Checks the dialog that an NPC's page opens, from the parsing of its markup to the task changes
 * that its buttons lead to. The NpcDialog cases play the running game: a tap on an NPC or a pushed
 * message sets things going, and the test then reads the screen, TaskData::Instance() or the
 * requests sent. Cases that push messages themselves need no walk to an NPC and fix the order in
 * which the messages come. The TaskModel cases work on a TaskData of their own and open no window.
 */
#include "core/render_unit.h"
#include "game/common/base_view.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/map/map_data.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/task/npc_dialog_view.h"
#include "game/task/npc_reward_render.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "tests/support/item_models.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Button = NpcDialogMarkup::Button;

TEST(NpcDialogMarkup, ReadsTheBodyRewardsAndButtons) {
  // The word before the first space, "title", is dropped, and the text outside the tags becomes
  // the body. The number in QuestAwardDesc goes to reward_tasks, and each #BN tag splits into a
  // label and the function after the @. The unknown tag <x> leaves no trace in the body.
  const auto page =
      NpcDialogMarkup::Parse("title 你好<@QuestAwardDesc,12><x><#BN离开/@CloseNpcDialog><#BN接受/@accept_3>");
  EXPECT_EQ(page.body, "你好");
  EXPECT_THAT(page.reward_tasks, ElementsAre(12));
  EXPECT_THAT(page.buttons, ElementsAre(FieldsAre("离开", NpcDialogView::kCloseFunc), FieldsAre("接受", "accept_3")));

  // With neither a space nor a tag the whole text is the body. Once a tag follows, as in the next
  // page, the text before it counts as the first word and the body is empty.
  EXPECT_EQ(NpcDialogMarkup::Parse("没有标签的话").body, "没有标签的话");
  const auto bare = NpcDialogMarkup::Parse("nospace<#BN离开/@CloseNpcDialog>");
  EXPECT_EQ(bare.body, "") << "the first word is the page's own and is dropped";
  // The slash ends the label and the @ starts the function, and each may be missing on its own:
  // without a slash the label is empty, without an @ the function is. The button is kept either
  // way.
  EXPECT_THAT(NpcDialogMarkup::Parse("a <#BNnoslash@f><#BN无函数/>").buttons,
              ElementsAre(FieldsAre("", "f"), FieldsAre("无函数", "")));

  // "x1" is not a number, so it gives 0 and still takes its place in the list, ahead of the 12
  // from the tag that has no closing bracket.
  const auto cut = NpcDialogMarkup::Parse("a 话<@QuestAwardDesc,x1><#BN好/@ok><@QuestAwardDesc,12");
  EXPECT_THAT(cut.reward_tasks, ElementsAre(0, 12)) << "a bad id is no task, and a cut-off tag is read to the end";
  EXPECT_THAT(NpcDialogMarkup::Parse("a <#BN走/@go").buttons, ElementsAre(FieldsAre("走", "go")));

  std::string many = "a ";
  // Makes buttons 0 to 11, two more than a page keeps.
  for (int i = 0; i < 12; ++i) many += "<#BN" + std::to_string(i) + "/@f" + std::to_string(i) + ">";
  EXPECT_EQ(NpcDialogMarkup::Parse(many).buttons.size(), 10u) << "the eleventh and later tags are ignored";
}

class NpcDialog : public PlayingTest {
 protected:
  static bool IsOpen() { return ViewDef("NpcDialog").view_obj->IsOpen(); }
  // Walks to the NPC by a tap on it, which asks for its page on arrival.
  void TalkTo(int npc_id) {
    // The walk may take up to 20 seconds. A failed ASSERT leaves only this helper, so the calling
    // test runs on with the failure recorded.
    TapNpc(npc_id);
    ASSERT_TRUE(RunUntil([] { return IsOpen(); }, 20));
    Wait(0.3);
  }
};

TEST_F(NpcDialog, TheFirstTaskIsHandedInAtTheMayor) {
  ASSERT_NE(TaskData::Instance().GetTaskInfo(1), nullptr);
  TalkTo(1);
  EXPECT_TRUE(Shows("老猎人正缺帮手"));
  EXPECT_TRUE(Shows("任务奖励"));
  EXPECT_TRUE(Shows("x500"));
  EXPECT_TRUE(Shows("完成任务(5s)")) << "the action button counts down";
  Shot("npc_dialog");
  Tap("btn_func_2");
  // The task data is read right after this wait, so the finished task must be gone and the next
  // one present and current by the time the window closes.
  ASSERT_TRUE(RunUntil([] { return !IsOpen(); }, 3));
  EXPECT_EQ(TaskData::Instance().GetTaskInfo(1), nullptr);
  EXPECT_NE(TaskData::Instance().GetTaskInfo(2), nullptr);
  EXPECT_EQ(TaskData::Instance().GetCurTaskId(), 2);
}

TEST_F(NpcDialog, TheActionButtonIsPressedAfterFiveSeconds) {
  TalkTo(1);
  // With the 0.3 seconds that TalkTo waited, about 2.3 of the 5 seconds are gone; the 2.7 left
  // show as 3s. The 4 seconds allowed below cover the rest.
  Wait(2);
  EXPECT_TRUE(Shows("完成任务(3s)"));
  ASSERT_TRUE(RunUntil([] { return TaskData::Instance().GetTaskInfo(2) != nullptr; }, 4));
  EXPECT_FALSE(IsOpen());
}

TEST_F(NpcDialog, APanelWithOneButtonActsOnATap) {
  TalkTo(20);  // not on the chain: one button, which closes
  EXPECT_TRUE(Shows("离开"));
  EXPECT_FALSE(Shows("任务奖励"));
  // The tap goes to the panel, not to the button: with a single button the panel does what that
  // button does, which here is to close.
  Tap("layout_npc_dialog");
  EXPECT_FALSE(IsOpen());
}

TEST_F(NpcDialog, ANewPageReplacesTheOldAndClosingForgetsTheNpc) {
  TalkTo(1);
  const ObjId npc = TaskCtrl::GetNpcObjId();
  // The page goes to the same object while the first page is still counting down. Its leading "x"
  // is the dropped first word.
  Push(SCNpcTalkAck{.is_open = 1, .obj_id = npc, .talk_str = "x 第二页<#BN再见/@CloseNpcDialog>"});
  EXPECT_TRUE(Shows("第二页"));
  EXPECT_FALSE(Shows("完成任务"));
  // Longer than the five-second countdown, so a timer left over from the old page would have
  // pressed its button by now.
  Wait(6);
  EXPECT_TRUE(IsOpen()) << "the new page has no action to press";
  Push(SCNpcTalkAck{.is_open = 0, .obj_id = npc});
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(TaskCtrl::GetNpcObjId(), 0);
}

TEST_F(NpcDialog, KillsAdvanceTheTaskUntilItCanBeHandedIn) {
  Gm("@task 3");
  const TaskInfo* task = TaskData::Instance().GetTaskInfo(3);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(TaskData::GetTaskState(task), TaskState::NotComplete);
  // Each message carries the total so far, not an increment: after 1, 2, 3, 4 and 5 the value is
  // 5, not 15.
  for (int kill = 1; kill <= 5; ++kill) Push(SCTaskValue{.task_id = 3, .target_index = 0, .cur_value = kill});
  EXPECT_EQ(TaskData::Instance().GetTaskStateById(3), TaskState::Complete);
  EXPECT_EQ(TaskData::Instance().GetTaskInfo(3)->target->cur_value, 5);
}

TEST_F(NpcDialog, ARefusedHandInKeepsTheTaskAndShowsNoSuccess) {
  ASSERT_NE(TaskData::Instance().GetTaskInfo(1), nullptr);
  // The message names a task that the player has, so only its error code keeps the task from being
  // removed.
  Push(SCFinishTask{.error_code = TaskErrorCode::BagFull, .task_id = 1});
  EXPECT_NE(TaskData::Instance().GetTaskInfo(1), nullptr);
  Push(SCFinishTask{.error_code = TaskErrorCode::NotComplete, .task_id = 7});  // one that shows a picture when done
  EXPECT_EQ(Find("task_finish_show"), nullptr) << "a refusal is no success";
  Push(SCFinishTask{.error_code = TaskErrorCode::Succ, .task_id = 7});
  EXPECT_NE(Find("task_finish_show"), nullptr);

  const auto guide_open = [] { return ViewDef("TaskNewXiTongGuide").view_obj->IsOpen(); };
  Gm("@level 15");  // the level that task 12 asks for, at which its new function opens
  Push(SCFinishTask{.error_code = TaskErrorCode::BagFull, .task_id = 12});  // one that opens a window when done
  EXPECT_FALSE(guide_open());
  Push(SCFinishTask{.error_code = TaskErrorCode::Succ, .task_id = 12});
  ASSERT_TRUE(RunUntil(guide_open, 2));
  Wait(0.5);
  // Closing the guide is the step that leads on to the skill window; the guide alone does not open
  // it.
  Tap("layout_close");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Skill#SelectSkill").IsOpen(); }, 2))
      << "the record of the configuration reached the window as it opened for the first time";
  Wait(1);
  // The level task's new function is the fight: it leads to the skill bar, where the player can act at once, and
  // not to the first skill of the list, one not yet learned, whose upgrade button is grey.
  EXPECT_TRUE(Enabled("btn_skill_clearset"));
  EXPECT_FALSE(Visible("btn_rexue_skill_upgrade"));
}

TEST_F(NpcDialog, TheGatheringTaskCallsInTheDropsOnceItIsComplete) {
  TaskInfo gather{.task_id = 19, .task_type = 0, .title = "收集"};
  // One target, at 0 of 2: the first value message leaves it one short and the second completes
  // it.
  gather.targets = {{.target_type = 2, .id = 3, .cur_value = 0, .target_value = 2}};
  Push(SCAddTask{.task_info = gather});
  Gm("@dropitem 7001");
  Wait(0.5);
  ASSERT_FALSE(Scene::Instance().GetFallItemList().empty());
  TestNet net;
  Push(SCTaskValue{.task_id = 19, .target_index = 0, .cur_value = 1});
  // Longer than the one-second delay checked below, so a pick-up wrongly started at 1 of 2 would
  // show here.
  Wait(2);
  EXPECT_TRUE(net.Take<CSPickUpItemReq>().empty()) << "not complete yet";
  Push(SCTaskValue{.task_id = 19, .target_index = 0, .cur_value = 2});
  Wait(0.8);
  EXPECT_TRUE(net.Take<CSPickUpItemReq>().empty()) << "a second first";
  // Brings the time since completion to about 1.8 seconds; the request has to go out between 0.8
  // and 1.8.
  Wait(1);
  EXPECT_FALSE(net.Take<CSPickUpItemReq>().empty());
}

TEST_F(NpcDialog, AReusedRewardCellForgetsTheLastReward) {
  // One render takes all three rewards in turn. The last check means something only because the
  // cell held an item just before it: a reward without an item must clear the cell, not leave the
  // old item there.
  NpcRewardRender render;
  render.SetData(NpcReward{.reward_type = 0, .id = 5938, .count = 2});
  ASSERT_TRUE(render.GetCell().GetData());
  EXPECT_EQ(render.GetCell().GetData()->item_id, 5938);
  render.SetData(NpcReward{.reward_type = static_cast<int>(tagAwardType::qatExp), .count = 9});
  ASSERT_TRUE(render.GetCell().GetData()) << "experience has an item of its own";
  render.SetData(NpcReward{.reward_type = 99, .count = 3});  // no item stands for this award
  EXPECT_FALSE(render.GetCell().GetData());
}

// Members are built in this order and destroyed in reverse, so the tables and conditions exist for
// as long as data does. Keep data last.
struct TaskModel : testing::Test, ItemModels {
  FeatureTables features;
  GameCondMgr conds;
  TaskData data;
};

TEST_F(TaskModel, TargetsAddUpAndUnknownIndexesChangeNothing) {
  TaskInfo task{.task_id = 7, .task_type = 1};
  task.targets = {{.cur_value = 3, .target_value = 5, .target_index = 0},
                  {.cur_value = 1, .target_value = 2, .target_index = 1}};
  // The sum of the two targets: 3 + 1 done of 5 + 2 wanted. Each SetCurValue must bring it up to
  // date: index 1 at 2 gives 3 + 2 = 5, and index 0 at 5 gives 5 + 2 = 7 of 7, which is complete.
  task.target = TaskTarget{.cur_value = 4, .target_value = 7};
  data.OnTaskList({TaskInfo{.task_id = 1, .task_type = 0}});
  data.AddTask(task);
  EXPECT_EQ(data.GetCurTaskId(), 7) << "an added task is current, whatever its kind";
  data.SetCurValue(7, 1, 2);
  EXPECT_EQ(data.GetTaskInfo(7)->target->cur_value, 5);
  EXPECT_EQ(TaskData::GetTaskState(data.GetTaskInfo(7)), TaskState::NotComplete);
  // No target has index 5, so the 9 is ignored and the sum stays at 5.
  data.SetCurValue(7, 5, 9);
  EXPECT_EQ(data.GetTaskInfo(7)->target->cur_value, 5);
  data.SetCurValue(7, 0, 5);
  EXPECT_EQ(TaskData::GetTaskState(data.GetTaskInfo(7)), TaskState::Complete);

  // Starts as a non-null pointer, so that the null found below proves the listener was called.
  // Removing an unknown task still fires the event, with null for the task, and listeners must
  // allow for that.
  const TaskInfo* removed = &task;
  const Handle handle = data.AddEventListener(TaskData::FINISH_ONE_TASK, [&](const TaskInfo* gone) { removed = gone; });
  data.RemoveTask(99, TaskData::FINISH_ONE_TASK);
  EXPECT_EQ(removed, nullptr);
  data.OnTaskList({});
  EXPECT_EQ(data.GetCurTaskId(), 7) << "a list without a main task keeps the current one";
}

TEST_F(TaskModel, AKnownTaskHasRunsLeftUntilItsCountIsFull) {
  data.OnTaskList({TaskInfo{.task_id = 4000, .task_type = 1}});
  EXPECT_EQ(data.GetTaskDoCount(4000), nullptr);
  // HasRunsLeft is static, yet it has to answer from the fixture's data. A known task without a
  // count may be run; with a count, 2 of 3 leaves a run and 3 of 3 leaves none.
  EXPECT_TRUE(TaskData::HasRunsLeft(4000)) << "no count is known";
  EXPECT_FALSE(TaskData::HasRunsLeft(4001)) << "a task the role does not know";
  data.SetTaskDoCount(4000, {.now_count = 2, .max_count = 3});
  EXPECT_TRUE(TaskData::HasRunsLeft(4000));
  data.SetTaskDoCount(4000, {.now_count = 3, .max_count = 3});
  EXPECT_FALSE(TaskData::HasRunsLeft(4000));
}

}  // namespace
}  // namespace tavo
