// The roads where channels behave differently: sign-out and back to login, the payment pause, the order and signing
// scripts' failures, the values that a restart must keep, and what may never reach the log.
#include "agent/sdk_adapter.h"
#include "base/text.h"
#include "host/device_bridge.h"
#include "platform/agent_adapter.h"
#include "platform/platform_adapter.h"
#include "sandbox/accounts.h"
#include "tests/game/login/login_test.h"

namespace tavo {
namespace {

using testing::SizeIs;

// Serves channels that read different keys, hence the four spellings of the user id. The secret
// values share the word SECRET, so a log test can look for all of them at once.
constexpr char kSdkAnswer[] =
    R"({"uid":"u1","userId":"u1","userID":"u1","userid":"u1","token":"SECRET-token","sdk":7,"sid":"s1",)"
    R"("scode":"SECRET-scode","tokenKey":"SECRET-key","sign":"SECRET-sign","msg":"m","time":"1",)"
    R"("platformId":"p1","timestamp":"1"})";

class ChannelRoadTest : public LoginRoadTest {
 protected:
  // Throws std::bad_cast, which fails the test, when the current adapter is not an SdkAdapter.
  static SdkAdapter& channel() { return dynamic_cast<SdkAdapter&>(AgentAdapter::Instance()); }
  static size_t Paid() { return device().calls("call_agent_pay").size(); }

  // Stops on the channel login screen with the SDK's answer scripted, signed in unless `answer` is empty.
  void OpenLogin(const std::string& spid, const std::string& answer = kSdkAnswer,
                 const std::function<void()>& before = {}) {
    // An ASSERT leaves this helper, not the test, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Boot({.channel = spid, .platform = Platform::Android}));
    ViewManager::Instance().CloseAllView();
    // Runs after the boot and before the screen opens, which is the moment to fill the device's
    // data cache.
    if (before) before();
    // The answer and the ticked agreement must be in place first, because the screen may start the
    // login as it opens.
    device().setCallbackAnswer("call_agent_login", answer);
    login().SetAgreementState(1);
    login().AgentLoginViewOpen2();
    Wait(0.5);
  }

  void SignInAndPlay(const std::string& spid) {
    ASSERT_NO_FATAL_FAILURE(OpenLogin(spid));
    ASSERT_TRUE(user().plat_is_verify);
    // The role goes under the platform name of the signed-in account, so this follows the
    // verification. It precedes EnterServer, after which the role list is awaited.
    sandbox::CreateAccountRole(server(), channel().GetPlatName(), "s1.Tom", 1, 0);
    login().EnterServer(GLOBAL_CONFIG.server_info.server_list.front());
    ASSERT_TRUE(RunUntil([] { return !user().GetRoleList().empty(); }, 1));
    login().TryEnterGameServer(user().GetRoleList()[0]);
    ASSERT_TRUE(RunUntilPlaying());
  }

  static void SdkSignsOut() { device().post({"call_agent_logout", "", "true"}); }
  static const PayRequest kSix;
};

const PayRequest ChannelRoadTest::kSix{.role_id = 42, .role_name = "s1.Tom", .amount = 6, .server_id = 1};

class BadSdkAnswerTest : public ChannelRoadTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadSdkAnswerTest, SendsNoVerificationAndLeavesTheButtonWorking) {
  const LogCapture log;
  ASSERT_NO_FATAL_FAILURE(OpenLogin("q07", GetParam()));
  EXPECT_TRUE(log.Contains("the SDK's login answer"));
  EXPECT_THAT(sandbox().web().Requests("/q07/login_verify.php"), SizeIs(0));
  EXPECT_TRUE(login().AgentLoginViewIsOpen());
  // Nothing waits, so a second press asks the SDK again.
  Tap("layout_btn_login");
  // One call from the opening screen and one from the press.
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(2));
}

// Not JSON, an object without a token, and an array that holds the key names as plain items.
INSTANTIATE_TEST_SUITE_P(Answers, BadSdkAnswerTest,
                         testing::Values("<html>", R"({"uid":"u1","sdk":7})", R"(["uid","token","sdk"])"));

// The later channels check only that the answer is a JSON object: what it lacks goes to the verification empty, and
// the verification decides.
TEST_F(ChannelRoadTest, ALaterChannelVerifiesAnAnswerThatLacksAKey) {
  ASSERT_NO_FATAL_FAILURE(OpenLogin("q27", R"({"uid":"u1"})"));
  const auto requests = sandbox().web().Requests("/q27/login_verify.php");
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_EQ(requests[0].query.at("uid"), "u1");
  // at() throws on a missing key, so this also shows that the empty token was sent.
  EXPECT_EQ(requests[0].query.at("token"), "");
}

// A back-to-login answer takes the sign-out event's place once; the event must work again afterwards.
class BridgeBackToLoginTest : public ChannelRoadTest, public testing::WithParamInterface<const char*> {};

TEST_P(BridgeBackToLoginTest, LogsInAgainAndLaterSignOutsStillRestart) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay(GetParam()));
  login().AgentLoginViewOpen2();
  channel().OnClickBackLogin();
  // The sign-in made the first call, so a total of 2 means one new request.
  ASSERT_TRUE(RunUntil([] { return device().calls("call_agent_login").size() == 2; }, 1));
  EXPECT_FALSE(channel().GetOpenId().empty()) << "going back keeps the account";
  // The screen closes first, because a sign-out while it is open may clear the account without a
  // restart.
  login().AgentLoginViewClose(false);
  EXPECT_TRUE(Restarts(SdkSignsOut));
}

INSTANTIATE_TEST_SUITE_P(Channels, BridgeBackToLoginTest, testing::Values("q09", "q30", "q13"));

TEST_F(ChannelRoadTest, ASignOutOnTheOpenLoginScreenOnlyClearsTheAccount) {
  // The empty answer brings no new account, so the id comes from the cached name: "q12_abc"
  // without its prefix is "abc".
  ASSERT_NO_FATAL_FAILURE(
      OpenLogin("q12", "", [] { HostAdapter::getInstance().setDataCache("PRVE_ACCOUNT_NAME", "q12_abc"); }));
  EXPECT_EQ(channel().GetOpenId(), "abc");
  EXPECT_FALSE(Restarts(SdkSignsOut)) << "the player logs in again on the open screen";
  EXPECT_EQ(channel().GetOpenId(), "");
}

TEST_F(ChannelRoadTest, SomeChannelsRestartOnEverySignOut) {
  // No game is entered here: a sign-out right after the login is enough for a restart.
  ASSERT_NO_FATAL_FAILURE(OpenLogin("q17"));
  EXPECT_TRUE(Restarts(SdkSignsOut));
}

// The first part runs against a pause of 5 seconds. The payment at about 3.4 seconds is refused,
// so the events in between did not end the pause; the one at about 5.9 goes through, so they did
// not lengthen it either.
TEST_F(ChannelRoadTest, ThePaymentPauseHoldsForItsTimeAndAPauseWithoutTimeUntilATimedOneEnds) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q03"));
  const auto pause = [this](const std::string& event) {
    device().post({"call_doruppay_delate", "", event});
    Wait(0.1);
  };
  pause(R"({"delate_time":5})");
  channel().Pay(kSix);
  Wait(0.1);
  EXPECT_THAT(Texts(), Has("请稍候"));
  pause(R"({"delate_time":0})");
  pause("not json");
  Wait(3);
  channel().Pay(kSix);
  EXPECT_EQ(Paid(), 0u) << "an event without a positive time leaves the running pause as it is";
  Wait(2.5);
  channel().Pay(kSix);
  EXPECT_EQ(Paid(), 1u);

  // Now no pause is running, so the same event starts one, and it has no end. The total stays at 1
  // until an event with a time replaces it: 1 second, checked after about 1.3.
  pause(R"({"delate_time":0})");
  pause(R"({"delate_time":-3})");
  Wait(30);
  EXPECT_TRUE(channel().IsPayPaused()) << "a pause without a time has no end of its own";
  channel().Pay(kSix);
  EXPECT_EQ(Paid(), 1u);
  pause(R"({"delate_time":1})");
  Wait(1.2);
  channel().Pay(kSix);
  EXPECT_EQ(Paid(), 2u);
}

TEST_F(ChannelRoadTest, AChannelWithoutThePauseIgnoresItsEvent) {
  // No account is signed in, yet the payment reaches the SDK on this channel; q09 refuses it in
  // the same state.
  ASSERT_NO_FATAL_FAILURE(OpenLogin("q04", ""));
  device().post({"call_doruppay_delate", "", R"({"delate_time":5})"});
  Wait(0.1);
  channel().Pay(kSix);
  EXPECT_EQ(Paid(), 1u);
}

// A server names the main role once it stands in the game, and the channel reports the entry on that.
TEST_F(ChannelRoadTest, TheEntryIsReportedOnceTheServerNamesTheRole) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q09"));
  const auto entries = [] {
    return std::ranges::count_if(device().calls("send_user_info"),
                                 [](const auto& call) { return Contains(call.param, R"("dateType":"enterserver")"); });
  };
  ASSERT_TRUE(RunUntil([&] { return entries() > 0; }, 2));
  // A second more after the first report, so that a repeated one would be counted.
  Wait(1);
  EXPECT_EQ(entries(), 1);
}

TEST_F(ChannelRoadTest, ARestartKeepsTheSdkUserIdForTheOrders) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q21"));
  // Set before the restart. No login step follows: the test expects the game to return to play by
  // itself.
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ASSERT_TRUE(Restarts(ReStart) && RunUntilPlaying());
  channel().Pay(kSix);
  // This channel fetches an order from its script first, so the payment comes a little later.
  ASSERT_TRUE(RunUntil([] { return Paid() == 1; }, 2));
  EXPECT_EQ((*Value::ParseJson(device().calls("call_agent_pay").back().param))["userID"], Value("u1"));
}

TEST_F(ChannelRoadTest, ARestartKeepsTheLoginCodeForTheReportsInMemoryOnly) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q08"));
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ASSERT_TRUE(Restarts(ReStart) && RunUntilPlaying());
  // The level change is there to bring a fresh report; the last one is then read.
  Gm("@level 12");
  const auto reports = device().calls("call_agent_submit_extend_data");
  ASSERT_FALSE(reports.empty());
  const Value report = *Value::ParseJson(reports.back().param);
  EXPECT_EQ(report["scode"], Value("SECRET-scode"));
  EXPECT_EQ(report["dataType"], Value("4"));
  // The empty cache entry shows that the code was not written to the device under this key.
  EXPECT_EQ(HostAdapter::getInstance().getDataCache("q08_scode"), "");
}

TEST_F(ChannelRoadTest, ASignReplyWithoutASignatureIsAFailedPaymentAndOnlyOneSignRequestRuns) {
  // Starts before the sign-in, so the check for SECRET at the end covers the login as well as the
  // payments.
  const LogCapture log;
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q18"));
  for (const char* reply : {"<html>", R"({"ret":0})", R"({"ret":0,"sign":""})"}) {
    Answer("/q18/pay_sign.php", 200, reply);
    channel().Pay(kSix);
    Wait(0.3);
    EXPECT_THAT(Texts(), Has("支付失败，请联系客服")) << reply;
  }
  EXPECT_EQ(Paid(), 0u);

  Answer("/q18/pay_sign.php", 200, R"({"ret":0,"sign":"SECRET-gamesign"})");
  channel().Pay(kSix);
  // No wait between the two, so this one arrives while the first request for a signature still
  // runs.
  channel().Pay(kSix);
  Wait(0.05);
  EXPECT_THAT(Texts(), Has("正在支付中，请稍等..."));
  ASSERT_TRUE(RunUntil([] { return Paid() == 1; }, 2));
  EXPECT_EQ((*Value::ParseJson(device().calls("call_agent_pay").back().param))["gamesign"], Value("SECRET-gamesign"));
  EXPECT_TRUE(log.Contains("\"gamesign\":\"***\""));
  EXPECT_FALSE(log.Contains("SECRET")) << "no token, login code or signature is logged";
}

TEST_F(ChannelRoadTest, AnOrderScriptThatGivesNoOrderStartsNoPayment) {
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay("q21"));
  // Not JSON, no order id, an empty id, and an id without an extension.
  for (const char* reply : {"<html>", R"({"ret":0})", R"({"orderID":"","extension":"x"})", R"({"orderID":"A1"})"}) {
    // A new capture for each reply, so one reply's log line cannot satisfy the check for the next.
    const LogCapture log;
    Answer("/q21/get_order.php", 200, reply);
    channel().Pay(kSix);
    Wait(0.3);
    EXPECT_TRUE(log.Contains("gave no order")) << reply;
  }
  Answer("/q21/get_order.php", 500, "");
  channel().Pay(kSix);
  Wait(0.3);
  EXPECT_EQ(Paid(), 0u);
}

TEST_F(ChannelRoadTest, TheVerificationAddressIsLoggedWithoutItsQuery) {
  const LogCapture log;
  ASSERT_NO_FATAL_FAILURE(OpenLogin("q33"));
  // Shows that the address was logged at all; without this, the last check would pass on an empty
  // log.
  EXPECT_TRUE(log.Contains("log_real_url====http://"));
  EXPECT_TRUE(user().plat_is_verify);
  EXPECT_FALSE(log.Contains("SECRET") || log.Contains("login_verify.php?"));
}

TEST_F(ChannelRoadTest, OnlyTheOneLeadingPrefixComesOffTheCachedAccount) {
  ASSERT_NO_FATAL_FAILURE(
      OpenLogin("q12", "", [] { HostAdapter::getInstance().setDataCache("PRVE_ACCOUNT_NAME", "q12_q12_abc"); }));
  // Taking off both prefixes would give "abc", a different account. GetPlatName still has the full
  // cached name.
  EXPECT_EQ(channel().GetOpenId(), "q12_abc");
  EXPECT_EQ(channel().GetPlatName(), "q12_q12_abc");
}

class BusyPressTest : public ChannelRoadTest, public testing::WithParamInterface<std::pair<const char*, bool>> {};

// A press while the verification runs starts no second SDK login. Some channels let it name the continuation that
// the verification then calls; the others keep the first.
TEST_P(BusyPressTest, APressDuringTheVerificationIsRefused) {
  // The flag says whether the second continuation is the one called.
  const auto [spid, second_is_told] = GetParam();
  // The empty answer lets the screen open without signing in; the real one is scripted afterwards
  // for the test's own login.
  ASSERT_NO_FATAL_FAILURE(OpenLogin(spid, ""));
  device().setCallbackAnswer("call_agent_login", kSdkAnswer);
  const size_t logins = device().calls("call_agent_login").size();
  std::vector<std::string> told;
  const auto continuation = [&told](const char* who) {
    return [&told, who](const std::string&) { told.emplace_back(who); };
  };
  sandbox().web().Route(fmt::format("/{}/login_verify.php", spid), [&](const auto&) {
    // Pressing from inside the web reply guarantees that the verification is still running.
    channel().Login(continuation("second"));
    return sandbox::WebReply(200, R"({"ret":0,"user":{"uid":"u1"}})");
  });
  channel().Login(continuation("first"));
  ASSERT_TRUE(RunUntil([&] { return !told.empty(); }, 2));
  EXPECT_THAT(Texts(), Has("正在登录验证中，请稍等..."));
  EXPECT_EQ(told, std::vector<std::string>{second_is_told ? "second" : "first"});
  // Counted from `logins`, since opening the screen may have asked the SDK already.
  EXPECT_THAT(device().calls("call_agent_login"), SizeIs(logins + 1));
}

INSTANTIATE_TEST_SUITE_P(Channels, BusyPressTest,
                         testing::Values(std::pair{"q01", true}, std::pair{"q11", true}, std::pair{"q17", false},
                                         std::pair{"q27", false}),
                         [](const auto& info) { return std::string(info.param.first); });

// The refusal shows only once a role is in the game, which is where payments start.
TEST_F(ChannelRoadTest, APaymentBeforeAnyAccountIsRefusedWhereTheChannelNeedsOne) {
  ASSERT_NO_FATAL_FAILURE(OpenLogin("q09", ""));
  channel().Pay(kSix);
  EXPECT_EQ(Paid(), 0u);
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

using testing::SizeIs;

class ChannelExitTest : public LoginRoadTest {
 protected:
  // Whether the back key ends the game when the SDK declines and the player says `player`.
  bool Exits(const char* player) {
    // The SDK's "false" declines the exit. When no end is requested within 0.3 seconds, RunUntil
    // gives false, which counts as staying in the game.
    device().setCallbackAnswer("call_agent_ask_exit", "false");
    device().setCallbackAnswer("call_open_alert_dialog", player);
    PlatformAdapter::OpenExitDialog();
    return RunUntil([] { return HostAdapter::getInstance().isEndRequested(); }, 0.3);
  }
};

TEST_F(ChannelExitTest, SomeAlertsEndTheGameWithoutAskingTheSdkToFinish) {
  ASSERT_TRUE(Boot({.channel = "q24", .platform = Platform::Android}));
  EXPECT_TRUE(Exits("positive"));
  EXPECT_THAT(device().calls("call_agent_ask_exit"), SizeIs(1));
  EXPECT_THAT(device().calls("call_agent_exit"), SizeIs(0));
}

TEST_F(ChannelExitTest, WhereTheSdkOwnsTheExitADeclineChangesNothing) {
  ASSERT_TRUE(Boot({.channel = "q08", .platform = Platform::Android}));
  EXPECT_FALSE(Exits("positive"));
  // The player's answer is scripted, but the dialog is not opened, so it cannot count.
  EXPECT_THAT(device().calls("call_open_alert_dialog"), SizeIs(0));
  device().setCallbackAnswer("call_agent_ask_exit", "true");
  // Not through Exits, which would script the SDK's "false" again.
  PlatformAdapter::OpenExitDialog();
  EXPECT_TRUE(RunUntil([] { return HostAdapter::getInstance().isEndRequested(); }, 0.3));
}

TEST_F(ChannelExitTest, AChannelWithoutItsOwnExitLeavesTheQuestionToThePlatform) {
  ASSERT_TRUE(Boot({.channel = "q27", .platform = Platform::Android}));
  EXPECT_TRUE(Exits("positive"));
  EXPECT_THAT(device().calls("call_agent_ask_exit"), SizeIs(0));
}

TEST_F(ChannelExitTest, TheSubChannelsAgentIdComesBackFromItsOwnKey) {
  ASSERT_TRUE(Boot({.channel = "q07", .platform = Platform::Android}));
  ViewManager::Instance().CloseAllView();
  HostAdapter::getInstance().setDataCache("q07_channeld", "q07b");
  // The answer carries no id, so "q07b" has to come from the cache.
  device().setCallbackAnswer("call_agent_login", "{}");
  login().AgentLoginViewOpen2();
  Wait(0.2);
  EXPECT_EQ(GLOBAL_CONFIG.package_info.config.agent_id, "q07b");
}

}  // namespace
}  // namespace tavo
