/*
 * Drives GameNet against a sandbox server on the loopback address, in frames of simulated time.
 * The fixture turns what GameNet reports into plain records: login events become strings,
 * heartbeat answers their client times, and unstable-net events a count of tips. Tests connect,
 * send or stay silent, call Run to let everything move, and compare the records. The server side
 * of a connection is reached through session, which is null until a first heartbeat has come in.
 */
#include "gamenet/game_net.h"

#include <gmock/gmock.h>

#include "game/common/events/app_event_type.h"
#include "game/common/events/login_event_type.h"
#include "host/game_net_manager.h"
#include "host/host_adapter.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "sandbox/game_server.h"
#include "tests/support/core_services.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GameNetTest : testing::Test, Listener {
  explicit GameNetTest(bool with_stray = false) : stray_id(with_stray ? ConnectPastGameNet() : 0) {
    net.SetGameServerInfo("127.0.0.1", server->Port());
    server->On<CSHeartBeatReq>([this](sandbox::Session& sender, const auto&) { session = &sender; });
    Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool ok) { events.push_back(ok ? "up" : "failed"); });
    Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](auto reason) { events.push_back(ToString(reason)); });
    Bind(LoginEventType::NET_UNSTABLE, [this] { ++tips; });
    Own(ProtocolPool::Instance().Register<SCHeartBeatAck>(
        [this](const auto& ack) { acks.push_back(ack.client_time); }));
  }
  // EnterOnAPhone sets this global; resetting it here covers tests that end early on a failed
  // assertion.
  ~GameNetTest() override { IS_IOS_OR_ANDROID = false; }

  // A frame is 1/16 s, which a double holds exactly, so the sum gathers no rounding error: the
  // default 0.25 is four frames. The server may be gone, since one test resets it to make a
  // connect fail.
  void Run(double seconds = 0.25) {
    constexpr double kFrame = 0.0625;
    for (double run = 0; run < seconds; run += kFrame) {
      if (server) server->Update(kFrame);
      host.Deliver();
      core.Frame(kFrame);
    }
  }

  // GameNet closes any connection that it did not ask for, unless that one was up before GameNet was made.
  uint32_t ConnectPastGameNet() {
    const int id = GameNetManager::getInstance().connectAsyn("127.0.0.1", server->Port(), 3000);
    host.Deliver();
    return id;
  }

  // The events are cleared at the end, so the "up" of this connect is missing from what the tests
  // expect. A failed ASSERT leaves this helper but not the test that called it.
  void EnterOnAPhone() {
    IS_IOS_OR_ANDROID = true;
    ASSERT_TRUE(net.AsyncConnectGameServer(3));
    Run();
    Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    events.clear();
  }

  std::optional<sandbox::GameServer> server{std::in_place};
  sandbox::Session* session = nullptr;
  TestHost host;
  CoreServices core;
  // Members are built in this order: the stray connection needs the server, host and core above
  // it, and must be up before net below it exists. Moving it changes what the stray tests check.
  uint32_t stray_id;
  GameNet net;
  std::vector<std::string> events;
  std::vector<uint32_t> acks;
  int tips = 0;
};

TEST_F(GameNetTest, ConnectsTalksAndReportsEachEndWithItsReason) {
  Send(CSHeartBeatReq{.client_time = 1});  // There is no connection yet.
  EXPECT_TRUE(net.AsyncConnectGameServer(3));
  EXPECT_FALSE(net.AsyncConnectGameServer(3));
  Run();
  // The second argument replaces an attempt that is still pending, as a later test shows, but not
  // a connection that is up.
  EXPECT_FALSE(net.AsyncConnectGameServer(3, true));
  Send(CSHeartBeatReq{.client_time = 2});
  Run();
  EXPECT_THAT(acks, ElementsAre(2));

  net.DisconnectGameServer(DisconnectReason::Kickout);
  Run();
  EXPECT_EQ(net.GetGameServerNetId(), GameNetManager::kNoConnection);
  net.AsyncConnectGameServer(3);
  Run();
  server->DropConnections();
  Run();
  server.reset();
  net.AsyncConnectGameServer(3);
  Run();
  // Three connections, five events: the first ends with the reason given to DisconnectGameServer,
  // the second is dropped by the server, and the third finds no server.
  EXPECT_THAT(events, ElementsAre("up", "kickout", "up", "normal", "failed"));
  EXPECT_FALSE(net.IsGameServerConnected() || net.IsGameServerInAsyncConnect());
}

// A second network is reported with the network's own line and leaves the connection to the first.
TEST_F(GameNetTest, ASecondNetworkIsReportedAndTakesNothingFromTheFirst) {
  {
    const ExpectedError twice("[GameNet] attempt to create singleton twice!");
    // The inner scope also destroys the second network before the connect, so its destructor is
    // covered as well as its constructor.
    GameNet again;
    EXPECT_EQ(&GameNet::Instance(), &net);
  }
  EXPECT_TRUE(net.AsyncConnectGameServer(3));
  Run();
  Send(CSHeartBeatReq{.client_time = 4});
  Run();
  EXPECT_THAT(events, ElementsAre("up"));
  EXPECT_THAT(acks, ElementsAre(4));
}

TEST_F(GameNetTest, AConnectThatWasGivenUpIsClosedWithoutAnEvent) {
  net.AsyncConnectGameServer(3);
  net.DisconnectGameServer();
  Run();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(server->SessionCount(), 0u);

  net.AsyncConnectGameServer(3);
  EXPECT_TRUE(net.AsyncConnectGameServer(5, true));
  Run();
  // Two attempts, one "up" and one session: the replaced attempt leaves no trace on either side.
  EXPECT_THAT(events, ElementsAre("up"));
  EXPECT_EQ(server->SessionCount(), 1u);
}

TEST_F(GameNetTest, ABadMessageIsSkippedAndABadFrameEndsTheConnection) {
  EnterOnAPhone();
  Send(CSHeartBeatReq{.client_time = 1});
  Run();
  // This frame is well formed and just its 11-byte body is wrong for the type, so answer 2 behind
  // it still arrives. The four 0xff bytes spoil the framing itself, so 3 is lost and the
  // connection ends.
  session->SendBytes(MakeFrame(SCHeartBeatAck::msg_type, Bytes(11)));
  session->Send(SCHeartBeatAck{.client_time = 2});
  session->SendBytes(Bytes(4, 0xff));
  session->Send(SCHeartBeatAck{.client_time = 3});
  Run();
  EXPECT_THAT(acks, ElementsAre(1, 2));
  EXPECT_THAT(events, ElementsAre("normal"));
}

TEST_F(GameNetTest, AQuickReconnectAbandonsASilentConnectionAndHearsNoMoreOfIt) {
  EnterOnAPhone();
  Send(CSHeartBeatReq{.client_time = 1});
  Run();
  sandbox::Session* const abandoned = session;

  // With this entry set, 31 s of silence gives up the connection with neither a tip nor an event,
  // and the server still counts its session. Without it the same silence brings tips.
  host.host.adapter().setDataCache("QUICK_RECONNECT", "true");
  Run(31);
  EXPECT_FALSE(net.IsGameServerConnected());
  EXPECT_EQ(server->SessionCount(), 1u);
  EXPECT_EQ(tips, 0);

  ASSERT_TRUE(net.AsyncConnectGameServer(5, true));
  // Just the host delivers here: no server update runs before the late answer goes out through the
  // abandoned session.
  host.Deliver();
  ASSERT_TRUE(net.IsGameServerConnected());
  abandoned->Send(SCHeartBeatAck{.client_time = 2});
  Run();
  Send(CSHeartBeatReq{.client_time = 3});
  Run();
  EXPECT_THAT(acks, ElementsAre(1, 3));
  EXPECT_THAT(events, ElementsAre("up"));
  EXPECT_EQ(server->SessionCount(), 1u);
}

struct GameNetStrayTest : GameNetTest {
  GameNetStrayTest() : GameNetTest(true) {}
};

TEST_F(GameNetStrayTest, MessagesOfAnotherConnectionReachNoHandlerAndDoNotEndTheSilence) {
  EnterOnAPhone();
  Run(20);
  // The sandbox answers each heartbeat on the connection that sent it.
  ASSERT_TRUE(GameNetManager::getInstance().send(stray_id, Encode(CSHeartBeatReq{.client_time = 1}, 0)));
  // 20 + 11 s passes the 30 s at which tips begin. Had the stray answer at 20 s counted as
  // traffic, the silence would be 11 s and tips would stay 0.
  Run(11);
  ASSERT_NE(session, nullptr);
  EXPECT_THAT(acks, IsEmpty());
  EXPECT_GT(tips, 0);

  Send(CSHeartBeatReq{.client_time = 2});
  Run();
  EXPECT_THAT(acks, ElementsAre(2));
}

TEST_F(GameNetTest, SilenceOnAPhoneBringsTipsAndThenADisconnect) {
  EnterOnAPhone();
  // The silence is read at 29 s, 30.5 s, 59.5 s and 61.5 s: no tip, the first one, about one for
  // each second since, and then the disconnect past a minute.
  Run(29);
  EXPECT_EQ(tips, 0);
  Run(1.5);
  EXPECT_EQ(tips, 1);
  Run(29);
  EXPECT_NEAR(tips, 29, 1);
  EXPECT_THAT(events, IsEmpty());
  Run(2);
  EXPECT_THAT(events, ElementsAre("normal"));
}

TEST_F(GameNetTest, SilenceDoesNotCountInTheBackgroundOrOnADesktop) {
  EnterOnAPhone();
  Fire(AppEventType::ENTER_BACKGROUND);
  // One frame of 20 s and 15 s more make 35 s in the background, beyond the first tip; the 70 s as
  // a desktop are beyond the disconnect.
  core.Frame(20);
  Run(15);
  IS_IOS_OR_ANDROID = false;
  Run(70);
  EXPECT_EQ(tips, 0);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(GameNetTest, AMeasuredRoundTripHoldsForTenSeconds) {
  net.SetDelayTime(0.5);
  Run(5);
  net.SetDelayTime(0.2);
  Run(9);
  // This is 14 s after the first measurement but 9 s after the second, so the hold counts from the
  // latest. At 11 s it has lapsed and the delay reads 10.
  EXPECT_EQ(net.GetDelayTime(), 0.2);
  Run(2);
  EXPECT_EQ(net.GetDelayTime(), 10);
}

}  // namespace
}  // namespace tavo
