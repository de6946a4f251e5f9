// The channel login screens with the user agreement's tick, and a channel's notice under the server list.
#include "game/common/view.h"
#include "game/common/view_def.h"
#include "game/login/login_strings.h"
#include "host/device_bridge.h"
#include "tests/game/login/login_test.h"

namespace tavo {
namespace {

using testing::SizeIs;

class AgentLoginViewTest : public LoginRoadTest {
 protected:
  void OpenScreen(const std::string& spid, int agreement,
                  const std::string& answer = R"({"uid":"u1","token":"t","sdk":1,"gametoken":"g"})") {
    ASSERT_TRUE(Boot({.channel = spid, .platform = Platform::Android}));
    ViewManager::Instance().CloseAllView();
    device().setCallbackAnswer("call_agent_login", answer);
    login().SetAgreementState(agreement);
    login().AgentLoginViewOpen2();
    Wait(0.5);
  }
  bool Ticked() const {
    const NodePtr hook = Find("hook");
    return hook && hook->isVisible();
  }
};

TEST_F(AgentLoginViewTest, TheAgeScreenWaitsForATapAndLogsInOnlyWithTheTick) {
  ASSERT_NO_FATAL_FAILURE(OpenScreen("q15", 0));
  Shot("agent_login_q15");
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(0));
  EXPECT_FALSE(Ticked());
  Tap("btn_age_notice");
  EXPECT_TRUE(ViewDef("AgeNotice").IsOpen()) << "without the tick too";
  ViewDef("AgeNotice").Close();
  Wait(0.3);

  Tap("layout_btn_login");
  EXPECT_THAT(Texts(), Has(Language::Login::AgreementContent4));
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(0));

  Tap("img_agreement_box");
  EXPECT_TRUE(Ticked());
  EXPECT_EQ(login().GetAgreementState(), 1);
  Wait(0.3);
  Tap("layout_btn_login");
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(1));
}

TEST_F(AgentLoginViewTest, TheTickFollowsTheStoredAgreementAndTheScreenLogsInAtOnce) {
  // An SDK that answers nothing useful leaves the screen up.
  ASSERT_NO_FATAL_FAILURE(OpenScreen("q06", 1, "{}"));
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(1));
  Shot("agent_login_q06");
  EXPECT_TRUE(Ticked());
  Tap("img_agreement_box");
  EXPECT_FALSE(Ticked());
  EXPECT_EQ(login().GetAgreementState(), 0);
  Wait(0.3);
  Tap("layout_btn_login");
  EXPECT_THAT(Texts(), Has(Language::Login::AgreementContent4));
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(1));
}

class ChannelNoticeTest : public AgentLoginViewTest, public testing::WithParamInterface<const char*> {};

TEST_P(ChannelNoticeTest, StandsUnderTheServerList) {
  ASSERT_NO_FATAL_FAILURE(OpenScreen(GetParam(), 1));
  ASSERT_TRUE(RunUntil([] { return user().plat_is_verify; }, 2));
  Wait(0.5);
  Shot(std::string("agent_notice_") + GetParam());
  EXPECT_THAT(Texts(), Has("文号："));
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelNoticeTest, testing::Values("q03", "q13", "q31"));

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

TEST_F(AgentLoginViewTest, ThePlainScreenHasTheLogoAndOneButtonAndLogsInAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenScreen("q25", 0, "{}"));
  Shot("agent_login_q25");
  EXPECT_THAT(device().calls("call_agent_login"), testing::SizeIs(1)) << "no agreement to tick on this screen";
  EXPECT_FALSE(Find("layout_agreement"));
  const NodePtr button = Find("layout_btn_login");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->isVisible());

  // Opened again before it is released, it is the same screen and starts no login; a tap starts one whenever it
  // comes; once released, the next opening builds it again and starts a login by itself.
  login().AgentLoginViewClose(false);
  Wait(1);
  login().AgentLoginViewOpen2();
  Wait(0.5);
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(1));
  Tap("layout_btn_login");
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(2));
  login().AgentLoginViewClose(false);
  Wait(ViewCacheTime::NORMAL + 2);
  login().AgentLoginViewOpen2();
  Wait(0.5);
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(3));
}

}  // namespace
}  // namespace tavo
