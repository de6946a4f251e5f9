// A new player's first hour, on what the screens say: the login box's agreement, the portraits of the team window,
// and the names of the currency. Each road is tapped as the player did and checked by what the screen shows.
#include "engine/director.h"
#include "game/clientcmd/client_cmd_data.h"
#include "game/common/view_def.h"
#include "host/user_default.h"
#include "tests/drive/journey.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

class JourneyWords : public LoginBoxTest {
 protected:
  bool Ticked() {
    const NodePtr hook = Find("hook");
    return hook && hook->isVisible();
  }
};

// The names in the agreement row open their pages; the rest of the row ticks the box. The privacy page asks to go on or
// to quit there too, and going on is back on the box.
TEST_F(JourneyWords, TheAgreementsNamesOnTheLoginBoxOpenTheirPages) {
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(Ticked());
  Shot("words_login_box");

  Tap("《用户协议》");
  ASSERT_TRUE(RunUntil([] { return ViewDef("UserAgreement").IsOpen(); }, 5)) << "the agreement opens";
  EXPECT_TRUE(RunUntil([this] { return Shows("模拟"); }, 5)) << "its text is fetched and shown";
  EXPECT_FALSE(Shows("不提供任何付费服务")) << "the game sells recharge tiers";
  Shot("words_user_agreement");
  EXPECT_FALSE(Ticked()) << "reading is not agreeing";
  Tap("UserAgreement/btn_close_notice");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("UserAgreement").IsOpen(); }, 3));

  Tap("《隐私政策》");
  ASSERT_TRUE(RunUntil([] { return ViewDef("PrivacyPolicy").IsOpen(); }, 5)) << "the policy opens";
  EXPECT_TRUE(RunUntil([this] { return Shows("我们重视您的隐私"); }, 5));
  Shot("words_privacy_policy_read");
  EXPECT_TRUE(Shows("退出游戏")) << "the policy asks to go on or to quit, as at the gate";
  const NodePtr close = Find("PrivacyPolicy/btn_close_notice");
  EXPECT_TRUE(!close || !close->isVisible()) << "it has no close button";
  Tap("继续");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("PrivacyPolicy").IsOpen(); }, 3));
  EXPECT_TRUE(Find("edit_idinput_1")) << "going on is back on the login box";
  EXPECT_FALSE(Ticked());

  Tap("img_agreement_box");
  EXPECT_TRUE(Ticked()) << "the row still ticks the box";
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("agreement_state"), "1");
}

// The first start's privacy page asks to go on or to quit, and closes only by one of them.
TEST_F(JourneyWords, AtTheGateThePrivacyPageAsksToGoOnOrToQuit) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(RunUntil([] { return ViewDef("PrivacyPolicy").IsOpen(); }, 5));
  Wait(0.5);
  EXPECT_TRUE(Shows("退出游戏"));
  EXPECT_TRUE(Shows("继续"));
  const NodePtr close = Find("PrivacyPolicy/btn_close_notice");
  EXPECT_TRUE(!close || !close->isVisible()) << "no close button at the gate";
}

// The desktop start runs the developer tool, which shows the frame counter from its start.
TEST_F(JourneyWords, TheDesktopStartShowsTheFrameCounter) {
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  ASSERT_NE(ClientCmdData::Instance().GetTool(), nullptr) << "the desktop's developer tool runs";
  EXPECT_TRUE(Director::getInstance().isDisplayingStats());
  Shot("words_frame_counter");
}

}  // namespace
}  // namespace tavo
