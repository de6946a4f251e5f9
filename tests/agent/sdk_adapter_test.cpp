// A channel with an SDK, played by the device bridge.
#include <filesystem>

#include "app/application.h"
#include "host/device_bridge.h"
#include "host/util_ex.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"
#include "sandbox/accounts.h"
#include "tests/game/login/login_test.h"

namespace tavo {
namespace {

using testing::SizeIs;

constexpr char kVerifyPath[] = "/q01/login_verify.php";

// Signing in is split in two: OpenLoginScreen gets the SDK to answer, and SignInAndPlay puts a
// server and a role around it. Tests of a failed sign-in use just the first.
class SdkAdapterTest : public LoginRoadTest {
 protected:
  static AgentAdapter& channel() { return AgentAdapter::Instance(); }
  // No call at all and a parameter that is not JSON both come back as a default Value, so a test
  // that must tell them apart has to look at the calls itself.
  static Value LastParam(std::string_view call) {
    const auto calls = device().calls(call);
    return calls.empty() ? Value() : Value::ParseJson(calls.back().param).value_or(Value());
  }

  void OpenLoginScreen() {
    BootToChannelLogin({.channel = "q01", .platform = Platform::Android});
    // The & and the + have a meaning of their own in a query string, so they arrive whole only if
    // they are escaped. The uid also holds "q01_" in its middle, which must survive where the
    // channel's prefix is put on or taken off.
    device().setCallbackAnswer("call_agent_login", R"({"uid":"a&q01_b","token":"SECRET+token","sdk":7})");
    Wait(0.5);
  }

  // The text of barred goes into the JSON without quotes, so "1" becomes a number and "true" a
  // boolean. A failed ASSERT leaves just this helper, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void SignInAndPlay(const std::string& barred) {
    // The account is the channel, an underscore and the uid. It and the web answer must stand
    // before the login screen opens, because the sign-in then runs without a tap.
    sandbox::CreateAccountRole(server(), "q01_a&q01_b", "s1.Tom", 1, 0);
    Answer(kVerifyPath, 200,
           R"({"ret":0,"user":{"uid":"a&q01_b","login_sign":"SECRET-key","is_shieldingPay":)" + barred + "}}");
    OpenLoginScreen();
    login().EnterServer(GLOBAL_CONFIG.server_info.server_list.front());
    ASSERT_TRUE(RunUntil([] { return !user().GetRoleList().empty(); }, 1));
    login().TryEnterGameServer(user().GetRoleList()[0]);
    ASSERT_TRUE(RunUntilPlaying());
  }
};

TEST_F(SdkAdapterTest, SignsInWithoutATapThenPaysReportsAndSignsOut) {
  // Only the boolean bars an account.
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("1"));
  const auto query = sandbox().web().Requests(kVerifyPath).at(0);
  EXPECT_EQ(query.Param("uid") + query.Param("token") + query.Param("sdk"), "a&q01_bSECRET+token7");

  channel().Pay({.role_id = 42, .role_name = "s1.Tom", .amount = 6, .server_id = 1, .goods_type = "103|5"});
  const Value order = LastParam("call_agent_pay");
  EXPECT_EQ(order["order_id"].AsString(), fmt::format("1_q01_a&q01_b_{}_103|5_42", Clock::Wall()));
  EXPECT_EQ(order["goods_name"].AsString(), "礼包充值");
  // The amount of 6 goes out as 6000 units at 0.001 each, which multiplies back to 6.
  EXPECT_EQ(order["count"].AsInt(), 6000);
  EXPECT_EQ(order["price"].AsDouble(), 0.001);
  EXPECT_EQ(order["callback_url"].AsString(), sandbox().web().Url("/q01/pay.php"));

  Gm("@level 12");
  const Value report = LastParam("send_user_info");
  EXPECT_EQ(report["sub_type"].AsInt(), 2);
  EXPECT_EQ(report["user_level"], Value("12"));
  EXPECT_EQ(report["server_name"], Value("1服-苍云古道"));

  EXPECT_TRUE(Restarts([&] { Gm("@kick"); }));
  EXPECT_THAT(device().calls("call_agent_logout"), SizeIs(1));
}

TEST_F(SdkAdapterTest, ARestartKeepsTheAccountAndItsBarButNoSecretIsWrittenDown) {
  // The capture begins before the sign-in, so the lines of both runs are searched below.
  const LogCapture log;
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("true"));
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ASSERT_TRUE(Restarts(ReStart) && RunUntilPlaying());
  EXPECT_EQ(channel().GetOpenId(), "a&q01_b");
  EXPECT_EQ(user().plat_session_key, "SECRET-key");
  channel().Pay({.amount = 6});
  EXPECT_THAT(Texts(), Has("充值失败，请联系游戏客服"));
  // The bar must hold before the SDK is reached: the player sees the notice and no payment call
  // goes out.
  EXPECT_THAT(device().calls("call_agent_pay"), SizeIs(0));

  std::string written = Join(log.lines(), "\n");
  for (const auto& file : std::filesystem::recursive_directory_iterator(UtilEx::getDataPath())) {
    if (file.is_regular_file()) written += UtilEx::readText(file.path().string()).value_or("");
  }
  // Finding the account's key proves that the search had real text to read; without it the next
  // check would also pass on nothing. "SECRET" begins both the token and the login key, so one
  // search covers the two.
  EXPECT_TRUE(Contains(written, "PRVE_ACCOUNT_NAME"));
  EXPECT_FALSE(Contains(written, "SECRET") || Contains(written, SETTINGS.login_password));
}

TEST_F(SdkAdapterTest, ABadOrSlowVerificationLeavesThePlayerOnTheLoginScreen) {
  Answer(kVerifyPath, 200, "");
  OpenLoginScreen();
  Shot("login_channel");
  for (const char* body : {"<html>", R"({"ret":0})", R"({"ret":3,"user":{"uid":"a"}})"}) {
    Answer(kVerifyPath, 200, body);
    Tap("layout_btn_login");
  }
  // Opening the screen sends one request and the three taps send one each, which makes 4.
  EXPECT_THAT(sandbox().web().Requests(kVerifyPath), SizeIs(4));
  EXPECT_FALSE(user().plat_is_verify);
  EXPECT_EQ(channel().GetOpenId(), "");
  EXPECT_FALSE(Restarts([] { channel().OnClickRestartGame(); })) << "on this screen it only signs out";

  // A host that takes the request and says nothing. The driver's own frames would wait for it.
  std::optional<sandbox::TcpListener> mute(0);
  // Port 0 let the system choose a free port, so the address can be built only after the listener
  // exists.
  SETTINGS.verify_host = fmt::format("127.0.0.1:{}", mute->Port());
  // The second press comes while the first request is still unanswered.
  for (int press = 0; press < 2; ++press) {
    channel().Login({});
    for (int frame = 0; frame < 30; ++frame) app().Frame(kFrameSeconds);
  }
  EXPECT_THAT(Texts(), Has("正在登录验证中，请稍等..."));
  EXPECT_TRUE(login().AgentLoginViewIsOpen());
}

TEST_F(SdkAdapterTest, ExitAsksTheSdkFirstAndThePlayerOnlyIfItDeclines) {
  ASSERT_TRUE(Boot({.channel = "q01", .platform = Platform::Android}));
  const auto exits = [this](const char* player) {
    device().setCallbackAnswer("call_open_alert_dialog", player);
    PlatformAdapter::OpenExitDialog();
    return RunUntil([] { return HostAdapter::getInstance().isEndRequested(); }, 0.2);
  };
  // The refusal has to come first: once the end is requested, the same question would be answered
  // with true whatever the player says.
  EXPECT_FALSE(exits("negative"));
  EXPECT_TRUE(exits("positive"));
  EXPECT_THAT(device().calls("call_agent_ask_exit"), SizeIs(2));
  EXPECT_EQ(device().calls("call_agent_exit").at(0).param, "true");
}

}  // namespace
}  // namespace tavo
