#include "config/zs_task_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/zs_task/zs_task_ctrl.h"
#include "game/zs_task/zs_task_data.h"
#include "game/zs_task/zs_task_views.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{TaskGoodGiftConfig};

class ZsTaskChain : public PlayingTest {
 protected:
  void OpenWindow() {
    ViewDef("ZsTaskView").Open();
    Wait(1.5);
  }
};

TEST_F(ZsTaskChain, AStageOfSixFillsFourAndTwoAndADoneTaskIsClaimedByItsPosition) {
  TestNet net;
  Gm("@level 40");  // red dots show from a level on
  Gm("@zsprogress 1 30");
  Wait(1);
  EXPECT_EQ(ZsTaskData::GetRemindIcon(), 1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::ZsTask), 1);
  OpenWindow();
  EXPECT_EQ(FindAll("ph_list_1/item_4").size(), 1u);
  EXPECT_TRUE(FindAll("ph_list_1/item_5").empty());
  EXPECT_EQ(FindAll("ph_list_2/item_2").size(), 1u);
  EXPECT_TRUE(FindAll("ph_list_2/item_3").empty());
  EXPECT_FALSE(Find("ph_list_1/item_1/layout_task_desc")) << "a done task shows its claim instead";
  Shot("zs_task");
  Tap("ph_list_1/item_1/btn_rew");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSTaskGiftSmallReq>().gift_index, 0);
  EXPECT_TRUE(Find("ph_list_1/item_1/img_is_rew"));
  const NodePtr link = Find("ph_list_1/item_1/layout_task_desc/lbl_task_link");
  ASSERT_TRUE(link);
  EXPECT_FALSE(link->isTouchEnabled()) << "a claimed task's words no longer lead anywhere";
  EXPECT_TRUE(Find("ph_list_1/item_3/layout_task_desc/lbl_task_link")->isTouchEnabled());
  EXPECT_EQ(ZsTaskData::GetRemindIcon(), 1) << "学习技能, done by the skills a new role holds, waits for its claim";
  Tap("ph_list_1/item_2/btn_rew");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSTaskGiftSmallReq>().gift_index, 1);
  EXPECT_EQ(ZsTaskData::GetRemindIcon(), 0);
}

TEST_F(ZsTaskChain, ALinkOpensItsViewOrSendsTheRoleToItsNpc) {
  TestNet net;
  OpenWindow();
  Tap("ph_list_1/item_3/layout_task_desc/lbl_task_link");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSQuicklyTransmitReq>().size(), 1u) << "no view: the NPC";
  EXPECT_TRUE(ViewDef("ZsTaskView").IsOpen());
  Tap("ph_list_1/item_4/layout_task_desc/lbl_task_link");
  Wait(1);
  EXPECT_TRUE(ViewDef("NewlyBossView#Wild#WildBoss").IsOpen());
  EXPECT_FALSE(ViewDef("ZsTaskView").IsOpen());
}

TEST_F(ZsTaskChain, ThePromotionTaskCountsTheOfficeHeld) {
  OpenWindow();
  const NodePtr promotion = Find("ph_list_2/item_2/layout_task_desc/lbl_task_time");
  ASSERT_TRUE(promotion);
  EXPECT_EQ(promotion->getShownText(), "(0/1)");
  role().Set(OBJ_ATTR::ACTOR_WARPATH_ID, 1 << 16);  // the office taken: rank 1
  Wait(1.5);
  EXPECT_FALSE(Find("ph_list_2/item_2/layout_task_desc")) << "done: the row offers its claim";
  EXPECT_TRUE(Find("ph_list_2/item_2/btn_rew"));
}

// A second controller makes nothing and leaves the chain to the first; a second model takes over.
TEST_F(ZsTaskChain, ASecondControllerMakesNothingAndASecondModelTakesOver) {
  {
    const ExpectedError twice("[ZsTaskCtrl] attempt to create singleton twice!");
    ZsTaskCtrl again;
    EXPECT_NE(&ZsTaskCtrl::Instance(), &again);
  }
  Push(SCTaskGiftData{.big_task = 2, .task_list = {{1, 0}}});
  EXPECT_EQ(ZsTaskData::GetCurrentStage(), 2) << "the first controller still hears the chain";
  const ExpectedError twice("[ZsTaskData] Attemp to create a singleton twice !");
  ZsTaskData model;
  EXPECT_EQ(&ZsTaskData::Instance(), &model);
  EXPECT_EQ(ZsTaskData::GetCurrentStage(), 1);
}

TEST_F(ZsTaskChain, PastTheLastStageTheChainIsDoneAndShowsTheFirst) {
  EXPECT_FALSE(ZsTaskData::CheckIsZsTaskAllGet());
  Wait(0.5);
  EXPECT_TRUE(Find("MainUi/ZsTaskView")) << "the HUD offers the chain while it lasts";
  Push(SCTaskGiftData{.big_task = 3, .task_list = {{1, 0}, {1, 0}}});
  EXPECT_TRUE(ZsTaskData::CheckIsZsTaskAllGet());
  EXPECT_TRUE(ZsTaskData::ZsTaskRewrdIsAllget()) << "the same question under its other name";
  Wait(1.5);  // past the icon bar's next check of its conditions
  EXPECT_FALSE(Find("MainUi/ZsTaskView")) << "and no longer once it is done";
  EXPECT_EQ(ZsTaskData::GetBigTaskIndex(), 1);
  EXPECT_EQ(ZsTaskData::GetRemindIcon(), 0);
  EXPECT_EQ(ZsTaskData::GetNowTaskData(1).front().com_time, 0) << "progress belongs to the current stage";
}

}  // namespace
}  // namespace tavo

namespace tavo {

// The second stage has just begun: the role did the tasks of the first and took their rewards, the server moved the
// chain on and counted what the role holds, and the tip names the new stage.
GALLERY(ZsTaskTipView) {
  if (ZsTaskData::GetCurrentStage() == 1) {  // not when the walk opens it again
    for (const ZsTaskRow& task : ZsTaskData::GetNowTaskData())
      Gm("@zsprogress " + std::to_string(task.index) + " " + std::to_string(task.all_time));
    Wait(0.5);
    ZsTaskCtrl::Instance().SendBigAwardReq();
    ASSERT_TRUE(RunUntil([] { return ZsTaskData::GetCurrentStage() == 2; }, 3));
    Wait(1.5);  // the server's count of what the role holds, and the HUD's dot after it
  }
  Keep<ZsTaskTipView>().Open();
}

}  // namespace tavo
