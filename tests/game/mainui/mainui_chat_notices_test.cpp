/*
 * Drives the notices that hang over the chat bar in a running game: the digging panel, the
 * merged-boss tip and three feature icons. GM commands or events dispatched straight from the boss
 * data set up a state, a wait lets the HUD catch up, and the tests then read widgets through the
 * chat part or the texts on screen. Taps go through the real buttons, so the digging test also
 * checks the request that its confirmation sends.
 */
#include "game/boss/boss_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/grab_red_envelope/grab_red_envelope_data.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "protocolcommon/protocol/protocol_224_mining.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class BottomNotices : public PlayingTest {
 protected:
  static MainuiChat& Chat() { return *MainuiCtrl::GetView().FindPart<MainuiChat>(); }
  static bool Visible(std::string_view name) { return Chat().Get(name)->isVisible(); }
};

TEST_F(BottomNotices, TheDigPanelCountsTheDigInTheOreCaveOnly) {
  // The dig must outlast the setup: the checks up to the confirmed purchase take about three
  // seconds, so its end is the purchase's doing and not the clock's.
  Gm("@dig 1 1790");  // ten seconds left
  Wait(0.3);
  EXPECT_FALSE(Visible("layout_dig")) << "outside the ore cave";
  Gm("@teleport 86");
  Wait(1.5);
  ASSERT_TRUE(Visible("layout_dig"));
  EXPECT_FALSE(Visible("btn_find_dig")) << "the role digs";
  EXPECT_TRUE(Visible("lbl_time_tip"));
  EXPECT_TRUE(Shows("快速完成"));
  Shot("bottom_dig_panel");

  TestNet net;
  Tap("lbl_quick_finish");
  Wait(0.3);
  EXPECT_TRUE(Shows("是否花费50钻石立即完成挖矿？"));
  Tap("btn_OK");
  // The request must come from the confirmation, as the tap on the quick-finish label only opens
  // the question.
  EXPECT_EQ(net.TakeOne<CSDigOreReq>().opt_type, 4);
  Wait(0.5);
  EXPECT_FALSE(Visible("lbl_time_tip")) << "the dig is over";
  EXPECT_FALSE(Shows("快速完成"));
  EXPECT_TRUE(Visible("btn_find_dig"));
  EXPECT_TRUE(Visible("img_dig_award_tip")) << "its reward waits";
  EXPECT_FALSE(Visible("img_dig_tip"));

  Gm("@teleport 2");
  Wait(1.5);
  EXPECT_FALSE(Visible("layout_dig"));
}

TEST_F(BottomNotices, AMergedBossNoticeNamesTheBossUntilClosed) {
  // The last argument picks the boss that is named: 101 gives 野猪王, 102 gives 黑风狼王.
  BossData::Instance().DispatchEvent(BossData::MERGE_BOSS_REFRESH, 3, 101);
  Wait(0.2);
  ASSERT_TRUE(Chat().GetMergeBossTip());
  EXPECT_TRUE(Shows("野猪王"));
  EXPECT_TRUE(Shows("已出现"));
  Shot("bottom_merge_boss");
  BossData::Instance().DispatchEvent(BossData::MERGE_BOSS_REFRESH, 3, 102);
  Wait(0.2);
  EXPECT_TRUE(Shows("黑风狼王")) << "a notice while it shows changes the name";
  Tap("btn_merge_boss_close");
  Wait(0.2);
  EXPECT_FALSE(Chat().GetMergeBossTip());
  // Boss 101 again, after 102 was shown and closed, proves that the new tip takes its name from
  // this event and keeps nothing of the old one.
  BossData::Instance().DispatchEvent(BossData::MERGE_BOSS_REFRESH, 3, 101);
  Wait(0.2);
  EXPECT_TRUE(Shows("野猪王")) << "a fresh tip";
  Tap("btn_merge_boss_go");
  Wait(0.2);
  EXPECT_FALSE(Chat().GetMergeBossTip());
}

TEST_F(BottomNotices, TheFeatureIconsWaitForTheirWindows) {
  Gm("@level 70");
  Wait(0.5);
  // The two conditions are checked apart from the icons, so a failure tells an unmet level
  // condition from an icon that ignores a met one.
  EXPECT_TRUE(GameCondMgr::Instance().GetValue("CondId37"));
  EXPECT_TRUE(GameCondMgr::Instance().GetValue("CondId286"));
  EXPECT_TRUE(Chat().GetLuxuryGiftIcon().IsVisible()) << "the luxury gift's window is written";
  EXPECT_TRUE(Chat().GetInvestmentIcon().IsVisible()) << "the investment window is written";
  // The envelopes' controller asks for their state after login; the icon shows once it has come.
  EXPECT_TRUE(RunUntil([&] { return Chat().GetRedIcon().IsVisible(); }, 3)) << "the envelopes' window is written";
  EXPECT_TRUE(GrabRedEnvelopeData::GetCurLevel()) << "the envelopes' state was asked for";
}

}  // namespace
}  // namespace tavo
