/*
 * Checks the dialog whose page comes as text with marks in braces for choices, rewards and
 * buttons. The first case talks to an NPC and waits for the server's answers; the others push a
 * page, tap what it shows, and look at the layout, the requests sent or the window that opens. The
 * choice made on the page links its two halves, since its value is filled into the function of the
 * pressed button. For some pages the dialog type opens another window in place of this one.
 */
#include "core/render_unit.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/map/map_data.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/task/special_npc_dialog_view.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_strings.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kTrainer = 90;

class SpecialNpcDialog : public PlayingTest {
 protected:
  static SpecialNpcDialogView& View() {
    // The cast is to a reference, so a view of another type throws std::bad_cast here instead of
    // giving a null pointer.
    return dynamic_cast<SpecialNpcDialogView&>(*ViewDef("SpecialNpcDialog").view_obj);
  }
  static bool IsOpen() { return View().IsOpen(); }
  void Show(SCSpecialNpcDialog page) {
    Push(page);
    Wait(0.3);
  }
  // The node must exist, as the result of Find is used unchecked.
  Vec2 At(const std::string& name) { return Find(name)->getWorldBoundingBox().Center(); }
  // Only taps: the caller has to wait for the walk and for the page.
  void TalkTo(int npc_id) { TapNpc(npc_id); }
};

TEST_F(SpecialNpcDialog, TheTrainerGivesTheChosenReward) {
  // Counted before the talk, because the reward is checked as a gain of five over whatever the bag
  // already holds.
  const int64_t before = BagData::Instance().GetItemNumInBagById(5938);
  TalkTo(kTrainer);
  ASSERT_TRUE(RunUntil([] { return IsOpen(); }, 20));
  Wait(0.3);
  EXPECT_TRUE(Shows("每天可以领取一次历练奖励"));
  EXPECT_TRUE(Shows(Language::Task::TitleList[0]));
  EXPECT_EQ(View().GetSelectIndex(), 1) << "the first choice starts chosen";
  Shot("special_npc_dialog");
  Tap("radio_2");
  EXPECT_EQ(View().GetSelectIndex(), 2);
  Tap("领取");
  ASSERT_TRUE(RunUntil([] { return !IsOpen(); }, 3)) << "the server closes it";
  // Waited for apart from the closing, so the item may reach the bag after the window has gone.
  ASSERT_TRUE(RunUntil([&] { return BagData::Instance().GetItemNumInBagById(5938) == before + 5; }, 3));
}

TEST_F(SpecialNpcDialog, BlocksAreStackedInTheOrderTheyFirstAppear) {
  Show({.obj_id = 1,
        .bottom = "{radio;1;1;甲}{radio;1;2;乙}说明文字{reward;0;5938;1}",
        .btn_list = "{btn;1;确定;ok_%d}"});
  ASSERT_TRUE(IsOpen());
  const float radio = At("radio_1").y;
  // y grows upwards. In one row the two are equal and the 1 allows for rounding; in separate rows
  // the first choice must be the higher.
  EXPECT_GT(radio, At("radio_2").y - 1) << "two narrow choices share a row or follow each other";
  EXPECT_TRUE(Shows("说明文字"));
  EXPECT_EQ(Find("btn_special_1")->getPosition(), (Vec2{230, 40})) << "a single button is centred";

  Show({.obj_id = 1, .btn_list = "{btn;1;一;a}{btn;1;二;b}{btn;1;三;c}{btn;1;四;d}{btn;1;五;e}"});
  // Five buttons stand in one row 140 apart, at x = 160, 300, 440, 580 and 720.
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(Find("btn_special_" + std::to_string(k + 1))->getPosition(), (Vec2{160 + 140.0f * k, 40}));
  Show({.obj_id = 1, .btn_list = "{btn;1;一;a}{btn;1;二;b}{btn;1;三;c}"});
  EXPECT_EQ(Find("btn_special_3")->getPosition(), (Vec2{132, 55}));
  // One button again, but it stands at x = 160 and not at the centred 230, because the list holds
  // more than the mark.
  Show({.obj_id = 1, .btn_list = "{btn;1;一;a}后面的字"});
  EXPECT_EQ(Find("btn_special_1")->getPosition(), (Vec2{160, 40})) << "not single: text follows the mark";
  EXPECT_EQ(View().GetSelectIndex(), 0) << "no choice at all";
}

TEST_F(SpecialNpcDialog, TheServersLabelsAreTextNotFormats) {
  // The text is split where the first %s stood, so the parts before and after it are looked for
  // separately; what fills the gap is not checked. %% becomes a single %, while %d and %x stay as
  // written.
  Show({.obj_id = 1, .bottom = "{radio;1;1;已有%s件 满100%%可领 %d%x&0&5938&5}", .btn_list = "{btn;1;领;get_%d}"});
  EXPECT_TRUE(Shows("已有"));
  EXPECT_TRUE(Shows("件 满100%可领 %d%x")) << "only the first %s and %% are read";
  Show({.obj_id = 1, .bottom = "{radio;1;1;%s和%s&0&5938&5}"});
  EXPECT_TRUE(Shows("和%s"));
}

TEST_F(SpecialNpcDialog, OnlyThisPagesChoicesCount) {
  TestNet net;
  Show({.obj_id = 1, .bottom = "{radio;1;1;甲}{radio;1;2;乙}{radio;1;3;丙}", .btn_list = "{btn;1;领;get_%d}"});
  Tap("radio_3");
  EXPECT_EQ(View().GetSelectIndex(), 3);
  // The new page has two choices where the old had three, with the third one chosen. That choice
  // must not carry over, so the index is 0 and %d in the button's function becomes 0.
  Show({.obj_id = 1, .bottom = "{radio;1;1;甲}{radio;1;2;乙}", .btn_list = "{btn;1;领;get_%d}"});
  EXPECT_EQ(View().GetSelectIndex(), 0) << "the hidden third choice is not this page's";
  Tap("领");
  const auto sent = net.Take<CSNpcTalkReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().func_name, "get_0");
}

TEST_F(SpecialNpcDialog, AButtonsFunctionSaysWhatItDoes) {
  TestNet net;
  // Shows the page anew for each function, as some of them close the dialog.
  const auto press = [&](const std::string& func) {
    Show({.obj_id = 3, .bottom = "{radio;1;4;甲}", .btn_list = "{btn;1;按;" + func + "}"});
    Tap("按");
    Wait(0.3);
  };
  press("OpenView,Skill");
  EXPECT_TRUE(IsOpen()) << "a window opens above it";
  EXPECT_TRUE(ViewDef("Skill").view_obj->IsOpen());
  EXPECT_TRUE(net.Take<CSNpcTalkReq>().empty());
  // The window lies above the dialog, so it is closed before the next press taps a button there.
  ViewDef("Skill").Close();

  // The choice is {radio;1;4;甲}: %d takes its value 4, not its place on the page, which gives
  // take_4_now. The dialog stays open after this request.
  press("take_%d_now");
  EXPECT_TRUE(IsOpen());
  auto sent = net.Take<CSNpcTalkReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().func_name, "take_4_now") << "the chosen radio's value";
  EXPECT_EQ(sent.front().obj_id, 3);

  // The number after the comma becomes the index of the transmit request, and the dialog closes.
  press("moveto,2");
  EXPECT_FALSE(IsOpen());
  const auto flights = net.Take<CSQuicklyTransmitReq>();
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights.front().index, 2);

  press("buy");
  EXPECT_FALSE(IsOpen());
  // Take hands over what was sent since it was last asked for this type. Exactly one request here
  // therefore also shows that moveto sent no talk request.
  sent = net.Take<CSNpcTalkReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().func_name, "buy");
}

TEST_F(SpecialNpcDialog, FeatureDialogsOpenTheirWindowsOrExplain) {
  // The dungeon envoy opens the window that the ways to get an item open at any level.
  Show({.dialog_type = NPC_DIALOG_TYPE::CLFB_NPCDLG, .obj_id = 1});
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 2));
  EXPECT_FALSE(Shows(Format(Language::Task::NotLevel, 1)));
  ViewDef("Dungeon").Close();
  Wait(0.5);
  Show({.dialog_type = NPC_DIALOG_TYPE::WorshiNpcDlg, .obj_id = 1, .bottom = "a,b"});
  EXPECT_FALSE(IsOpen());
  Show({.dialog_type = NPC_DIALOG_TYPE::Common, .obj_id = 7, .btn_list = "{btn;1;走;CloseNpcDialog}"});
  EXPECT_TRUE(IsOpen());
  // Opening a common page records its NPC's object id for TaskCtrl.
  EXPECT_EQ(TaskCtrl::GetNpcObjId(), 7);
  Tap("走");
  EXPECT_FALSE(IsOpen());
}

TEST_F(SpecialNpcDialog, BossDialogsOpenTheBossHallsPagesByTheirTabNames) {
  // The boss hall names its pages by its own tabs; a dialog whose page the hall does not have opens here.
  const struct {
    NPC_DIALOG_TYPE type;
    std::string_view view;
  } kCases[] = {
      {NPC_DIALOG_TYPE::MYSD_NPCDLG, "NewlyBossView#Temple#Maya"},
      {NPC_DIALOG_TYPE::HuiYuanBossDlg, "NewlyBossView#Temple#Vip"},
      {NPC_DIALOG_TYPE::LongHuangMiJingDlg, "NewlyBossView#Wild#MijingBoss"},
      {NPC_DIALOG_TYPE::HuangJingBossDlg, "NewlyBossView#Drop#GoldBoss"},
      {NPC_DIALOG_TYPE::ShenWeiMiJingDlg, "SpecialNpcDialog"},
      {NPC_DIALOG_TYPE::ReXueBaZheDlg, "SpecialNpcDialog"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.view);
    Show({.dialog_type = c.type, .obj_id = 3, .btn_list = "{btn;1;走;CloseNpcDialog}"});
    EXPECT_TRUE(RunUntil([&] { return ViewDef(c.view).IsOpen(); }, 2));
    // For a page of the hall this dialog must stay shut; for the last two types it is itself the
    // window expected.
    EXPECT_EQ(IsOpen(), c.view == "SpecialNpcDialog");
    ViewDef(c.view).Close();
    // The hall is closed as well as its page, so that each case has to open it afresh and cannot
    // pass on a window left from the one before.
    ViewDef("NewlyBossView").Close();
    Wait(0.5);
  }
}

}  // namespace
}  // namespace tavo
