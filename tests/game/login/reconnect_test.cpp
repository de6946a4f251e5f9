// Every way in which the connection ends, over real sockets.
#include "game/common/common_strings.h"
#include "game/login/login_view.h"
#include "gamenet/game_net.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "sandbox/accounts.h"
#include "tests/game/login/login_test.h"
#include "tests/support/raw_client.h"

namespace tavo {
namespace {

using ReconnectTest = LoginRoadTest;
using testing::Not;

TEST_F(ReconnectTest, ADropAtAnyStepOfTheLoginOffersARestartIntoAFreshLogin) {
  ASSERT_TRUE(Boot());
  for (const MsgType step :
       {CSLoginReq::msg_type, CSCreateRoleReq::msg_type, CSRoleListReq::msg_type, CSLoginRoleReq::msg_type}) {
    SCOPED_TRACE(step);
    {
      const TestNet net;
      const std::string name = std::to_string(step);
      const auto sent = [&] { return std::ranges::count(net.SentTypes(), step) > 0; };
      login().LoginPlatSucc(name);
      login().EnterServer(GLOBAL_CONFIG.server_info.server_list.front());
      // If the step does not come by itself within 0.2 seconds, the login is waiting at role
      // creation, and sending a new role carries it on. The account is named after the step, so
      // each round starts without a role.
      if (!RunUntil(sent, 0.2)) login().SendCreateRole(name, 1, 0);
      ASSERT_TRUE(RunUntil(sent, 1));
    }
    // The request is on its way, and stays unread.
    server().SetSilent(true);
    Frame();
    server().DropConnections();
    Wait(1.5);
    server().SetSilent(false);
    ASSERT_THAT(Texts(), Has(Language::Login::Disconnect));
    ASSERT_TRUE(Restarts([&] { Tap(Language::Common::AutoReStart); }));
    EXPECT_FALSE(LoginCtrl::GetIsReConnectIng());
  }
}

TEST_F(ReconnectTest, ADropInTheGameIsMendedInPlaceAfterFiveSeconds) {
  ASSERT_TRUE(Play());
  EXPECT_EQ(user().plat_server_name, "苍云古道");
  const std::string runs = HostAdapter::getInstance().getDataCache("LOGIN_TIMES");
  // The second time the login view has been released.
  for (int time = 0; time < 2; ++time) {
    Gm("@drop");
    // The quick reconnect comes about five seconds after the drop: at 4.5 there must be no session
    // yet, and within one more second the role is back.
    Wait(4.5);
    EXPECT_TRUE(SessionKey::QUICK_RECONNECT.IsTrue());
    EXPECT_EQ(server().SessionCount(), 0);
    ASSERT_TRUE(RunUntil(HasRole, 1));
    Wait(5);
    EXPECT_FALSE(SessionKey::QUICK_RECONNECT.IsTrue() || LoginCtrl::GetIsReConnectIng());
    EXPECT_FALSE(login().GetLoginView().IsOpen());
  }
  // LOGIN_TIMES changes with a restart, which is how Restarts detects one; the same value here
  // means that the client ran on through both drops.
  EXPECT_EQ(HostAdapter::getInstance().getDataCache("LOGIN_TIMES"), runs);
}

TEST_F(ReconnectTest, AQuickReconnectThatFailsFiveTimesEndsInAFreshLogin) {
  ASSERT_TRUE(Play());
  // Nothing listens on this port, so the attempts fail. The first comes about five seconds after
  // the drop, which leaves 1.5 of the 6.5 seconds for the rest of them.
  GameNet::Instance().SetGameServerInfo("127.0.0.1", ClosedPort());
  Gm("@drop");
  Wait(6.5);
  EXPECT_THAT(Texts(), Has(Language::Login::Disconnect));
  EXPECT_THAT(Texts(), Not(Has(Language::Login::ReconnectGameServer)));
  Shot("login_disconnected");
  ASSERT_TRUE(Restarts([&] { Tap(Language::Common::AutoReStart); }));
  EXPECT_FALSE(RunUntil(HasRole, 2));
}

TEST_F(ReconnectTest, APhoneGivesUpOnASilentServerAndComesBackByARestart) {
  ASSERT_TRUE(Play({.launch = {.platform = Platform::Android}}));
  server().SetSilent(true);
  const auto pass = [this](int seconds) {
    for (int i = 0; i < 4 * seconds; ++i) Frame(0.25);
  };
  // At 55 silent seconds the phone still waits, by 65 it has begun a quick reconnect, and by 95 it
  // has given up with the alert.
  pass(55);
  EXPECT_FALSE(SessionKey::QUICK_RECONNECT.IsTrue());
  pass(10);
  EXPECT_TRUE(SessionKey::QUICK_RECONNECT.IsTrue());
  pass(30);
  ASSERT_THAT(Texts(), Has(Language::Login::Disconnect));

  server().SetSilent(false);
  Wait(1);
  EXPECT_EQ(server().SessionCount(), 0) << "nothing logs in behind the alert";
  ASSERT_TRUE(Restarts([&] { Tap(Language::Common::AutoReStart); }));
  EXPECT_TRUE(RunUntilPlaying());
}

TEST_F(ReconnectTest, TheServersReasonDecidesWhatFollows) {
  LaunchIntoReconnect();
  // Brings the role back from whatever the last kick left. Right after LaunchIntoReconnect a
  // reconnect is already under way and just has to finish; after a kick that restarted into a
  // plain login, the flag and one more restart make it a reconnect.
  const auto come_back = [this] {
    ASSERT_TRUE(RunUntilStarted());
    if (!LoginCtrl::GetIsReConnectIng()) {
      SessionKey::IS_RECONNECT_ING.SetFlag(true);
      ASSERT_TRUE(Restarts(ReStart));
    }
    ASSERT_TRUE(RunUntilPlaying());
  };
  for (const char* kick : {"@kick 2", "@kick 5", "@kick 9"}) {
    come_back();
    EXPECT_TRUE(Restarts([&] { Gm(kick); })) << kick;
    EXPECT_FALSE(LoginCtrl::GetIsReConnectIng());
  }
  // The first three reasons restart the client without a tap. These two start a quick reconnect,
  // and reason 0 below shows an alert, with the restart following the tap on its button.
  for (const char* kick : {"@kick 3", "@kick 200"}) {
    come_back();
    Gm(kick);
    EXPECT_TRUE(SessionKey::QUICK_RECONNECT.IsTrue()) << kick;
  }
  come_back();
  Gm("@kick 0");
  Wait(1);
  EXPECT_THAT(Texts(), Has(Language::Login::Disconnect2));
  EXPECT_TRUE(Restarts([&] { Tap("重新登录(5)"); }));
}

TEST_F(ReconnectTest, OnlyTheSameAccountElsewhereEndsTheSession) {
  ASSERT_TRUE(Play({.account = "tom"}));
  RawClient stranger(server().Port()), owner(server().Port());
  stranger.Send(CSLoginReq{.account = "ann"});
  stranger.Send(CSLoginRoleReq{.role_id = role().id});
  Wait(0.5);
  EXPECT_TRUE(HasRole());
  EXPECT_EQ(stranger.Receive().size(), 1) << "a role list, and no role";

  owner.Send(CSLoginReq{.account = "tom"});
  // Longer than the five seconds before a quick reconnect, so an attempt by the first client to
  // take the session back would show.
  Wait(7);
  EXPECT_THAT(Texts(), Has(Language::Login::MultiLogin));
  EXPECT_FALSE(HasRole());
  EXPECT_TRUE(Restarts([&] { Tap(Language::Common::ReLogin); }));
}

TEST_F(ReconnectTest, ADropDuringAReconnectStartsItAgain) {
  LaunchIntoReconnect();
  server().SetSilent(true);
  // The silence holds the reconnect in the middle, connected but unanswered, so the drop hits it
  // there; the server answers again before the next attempt.
  ASSERT_TRUE(RunUntil([&] { return server().SessionCount() > 0; }));
  server().DropConnections();
  server().SetSilent(false);
  EXPECT_TRUE(RunUntilPlaying());
}

TEST_F(ReconnectTest, ACrossServerTakesTheCachedRoleAndAFailedSwitchLeavesNothingBehind) {
  // Leaves the values that a switch hands to the next start: the record as id, a text, address and
  // port, the home id 1, the target id 900 and the reconnect flag.
  const auto switch_to = [](int port) {
    SessionKey::CROSS_SERVER_INFO.Set(fmt::format("900##cross_server##127.0.0.1##{}", port));
    SessionKey::CROSS_BEFORE_MERGE_ID.Set(1);
    SessionKey::MERGE_ID.Set(900);
    SessionKey::IS_RECONNECT_ING.SetFlag(true);
  };
  CSLoginReq seen;
  server().On<CSLoginReq>([&](sandbox::Session&, const CSLoginReq& request) { seen = request; });
  LaunchIntoReconnect();
  switch_to(server().Port());
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_TRUE(IS_ON_CROSSSERVER);
  // On a cross server the two ids part: server_span_id is the server connected to, and server_id
  // is still the home server.
  EXPECT_EQ(std::pair(seen.server_span_id, seen.server_id), std::pair(900, 1));
  EXPECT_EQ(user().real_server_id, 900);
  Gm("@drop");
  EXPECT_THAT(Texts(), Has(Language::Login::Disconnect)) << "no quick reconnect on a cross server";

  switch_to(ClosedPort());
  ASSERT_TRUE(Restarts(ReStart));
  Wait(1.5);
  EXPECT_THAT(Texts(), Has(Language::Login::ConnectGameServerFailTip));
  EXPECT_FALSE(IS_ON_CROSSSERVER || LoginCtrl::GetIsReConnectIng() || Find("layout_loading"));
  EXPECT_TRUE(login().AgentLoginViewIsOpen());
}

// A home id left behind by a cross server that was left some other way names no server at a login at home.
TEST_F(ReconnectTest, AStaleHomeIdIsSentOnlyFromACrossServer) {
  CSLoginReq seen;
  server().On<CSLoginReq>([&](sandbox::Session&, const CSLoginReq& request) { seen = request; });
  LaunchIntoReconnect();
  ASSERT_TRUE(RunUntilPlaying());
  // Set without a cross-server record, so the restart goes home. seen keeps the latest request,
  // the one from this restart, which must not carry 77.
  SessionKey::CROSS_BEFORE_MERGE_ID.Set(77);
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ASSERT_TRUE(Restarts(ReStart));
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_FALSE(IS_ON_CROSSSERVER);
  EXPECT_NE(seen.server_id, 77);
  EXPECT_EQ(seen.server_id, seen.server_span_id) << "the home server's own id";
}

// A kept cross-server record that no connection can be made to: the start says why and the login screen follows.
TEST_F(ReconnectTest, ACachedServerThatCannotBeReachedEndsTheReconnectAtTheLoginScreen) {
  // 99999 and -5 lie outside the port range, which ends at 65535, and the second record has an
  // empty address. 99999999999 does not fit a 32-bit int and the last record lacks the field; both
  // are reported as port 0.
  for (const auto& [record, why] :
       std::vector<std::pair<std::string, std::string>>{{"900##cross_server##127.0.0.1##99999", "port 99999"},
                                                        {"900##cross_server####8000", "no address"},
                                                        {"900##cross_server##127.0.0.1##-5", "port -5"},
                                                        {"900##cross_server##127.0.0.1##99999999999", "port 0"},
                                                        {"900##cross_server##127.0.0.1", "port 0"}}) {
    SCOPED_TRACE(record);
    LogCapture log;
    LaunchIntoReconnect();
    // Set after the launch but before the start has finished, so this start still reads it. The
    // failure empties the record, and the next start does not try the same server again.
    SessionKey::CROSS_SERVER_INFO.Set(record);
    ASSERT_TRUE(RunUntilStarted());
    ASSERT_TRUE(RunUntil([&] { return login().AgentLoginViewIsOpen(); }, 2));
    EXPECT_TRUE(log.Contains("cannot connect to server 900")) << why;
    EXPECT_TRUE(log.Contains(why));
    EXPECT_FALSE(IS_ON_CROSSSERVER || LoginCtrl::GetIsReConnectIng());
    EXPECT_EQ(SessionKey::CROSS_SERVER_INFO.Get(), "");
  }
}

TEST_F(ReconnectTest, ARoleThatIsGoneDoesNotTakeThePlaceOfANewOne) {
  LaunchIntoReconnect({.account = "tom"});
  // The reconnect still knows the role that has just gone from the account. It must leave the
  // login at a point where a creation is accepted, and New then enters as s1.New with the server
  // prefix.
  sandbox::GetAccount(server(), "tom").roles.clear();
  ASSERT_TRUE(RunUntilStarted());
  Wait(0.5);
  login().SendCreateRole("New", 1, 0);
  ASSERT_TRUE(RunUntil(HasRole, 1));
  EXPECT_EQ(DescribeRole()["name"].AsString(), "s1.New");
}

TEST_F(ReconnectTest, ChoosingAnotherRoleComesBackToTheSameServersRoles) {
  ASSERT_TRUE(Play());
  sandbox::CreateAccountRole(server(), user().plat_name, "s1.次号", 2, 1);
  // The two flags work together: the first returns to the same server without the login screens,
  // the second stops at the role list instead of entering. Both are cleared on the way.
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  SessionKey::IS_RESELECTROLE.SetFlag(true);
  ASSERT_TRUE(Restarts(ReStart));
  ASSERT_TRUE(RunUntil([this] { return Find("ph_role_list") != nullptr; }, 2));
  EXPECT_FALSE(HasRole());
  EXPECT_FALSE(LoginCtrl::GetIsReConnectIng() || SessionKey::IS_RESELECTROLE.IsTrue());
  EXPECT_THAT(Texts(), Has("s1.次号"));
  EXPECT_FALSE(Find("layout_enter_game")) << "the server choice stays hidden";
  EXPECT_TRUE(Find("layout_loading")) << "the loading screen stays under the role selection";

  Tap("s1.次号");
  Tap("layout_begin_btn");
  ASSERT_TRUE(RunUntil(HasRole, 2));
  EXPECT_EQ(DescribeRole()["name"].AsString(), "s1.次号");
}

TEST_F(ReconnectTest, TwentyRestartsEachComeBackToTheRole) {
  ASSERT_TRUE(Play());
  for (int i = 0; i < 20; ++i) {
    // A reconnect uses the flag up, so it is set again for each restart.
    SessionKey::IS_RECONNECT_ING.SetFlag(true);
    ASSERT_TRUE(Restarts(ReStart) && RunUntil(HasRole)) << i;
    // Each at another moment of the loading.
    Wait(0.07 * i);
  }
  // One session after twenty restarts: the old connections were closed and not left beside the new
  // one.
  EXPECT_EQ(server().SessionCount(), 1);
  // Orders and reports name the server that the role came back to.
  EXPECT_EQ(std::pair(user().plat_server_name, user().real_server_id), std::pair(std::string("苍云古道"), 1));
}

}  // namespace
}  // namespace tavo
