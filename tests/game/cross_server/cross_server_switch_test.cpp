// The switch to the sandbox's cross server and the ways home.
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "tests/game/login/login_test.h"

namespace tavo {
namespace {

// Starts each test with the role already playing on its home server and keeps two things for later
// checks: the last login request that reached the cross server, and the id the role has at home.
// The id finds the same role on either sandbox server, which shows whether the role itself moved.
class CrossSwitch : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    // Registered before any switch, so the first login over there is caught. A later login
    // overwrites the earlier one.
    sandbox().cross().On<CSLoginReq>([this](sandbox::Session&, const CSLoginReq& request) { cross_login_ = request; });
    ASSERT_TRUE(Play());
    home_role_id_ = role().id;
  }

  // The command runs inside Restarts, which watches for the restart that it causes. Play is
  // awaited only if that restart came, so false means that either step failed.
  bool GoOver() {
    return Restarts([this] { Gm("@crossserver"); }) && RunUntilPlaying();
  }
  bool OnCross() const { return IS_ON_CROSSSERVER; }

  CSLoginReq cross_login_;
  uint32_t home_role_id_ = 0;
};

TEST_F(CrossSwitch, TheSameRolePlaysOnTheCrossServerAndTheReturnBringsItHome) {
  // Both ids are read before the switch, so the later checks compare with the home values whatever
  // user() holds by then.
  const int home_id = user().plat_server_id;
  const int home_merge = user().merge_id;
  ASSERT_TRUE(GoOver());
  EXPECT_TRUE(OnCross());
  EXPECT_EQ(GameVoManager::Instance().GetMainRoleVo().role_id, home_role_id_);
  // The login names two servers: the cross server's id, 2, goes in server_span_id, and the home
  // server's merge id in server_id.
  EXPECT_EQ(std::pair(cross_login_.server_span_id, cross_login_.server_id), std::pair(2, home_merge));
  EXPECT_EQ(SessionKey::CROSS_BEFORE_ID.GetInt(), home_id);
  EXPECT_EQ(SessionKey::CROSS_SERVER_INFO.Get(), "") << "cleared once the role list came";

  // A second address while over there must not take the cross ids for the home ones.
  sandbox::Role* visitor = sandbox().cross().FindRole(home_role_id_);
  ASSERT_TRUE(visitor);
  // The visitor sends the address because the role's live connection is now the one to the cross
  // server.
  ASSERT_TRUE(Restarts([&] {
    visitor->Send(
        SCCrossServerAddress{.server_id = 2, .server_ip = "127.0.0.1", .server_port = sandbox().cross().Port()});
  }));
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_TRUE(OnCross());
  // Had the second switch stored the current ids again, these would now name the cross server and
  // the way home would be lost.
  EXPECT_EQ(SessionKey::CROSS_BEFORE_ID.GetInt(), home_id);
  EXPECT_EQ(SessionKey::CROSS_BEFORE_MERGE_ID.GetInt(), home_merge);

  // Leaving: the server names the way home.
  ASSERT_TRUE(Restarts([] { CrossServerCtrl::SentQuitCrossServerReq(); }));
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_FALSE(OnCross());
  // Back home the server id is the original one, and the stored merge id is empty, the state from
  // which a new switch can store it again.
  EXPECT_EQ(SessionKey::PRVE_SRVER_ID.GetInt(), home_id);
  EXPECT_EQ(SessionKey::CROSS_BEFORE_MERGE_ID.Get(), "");
  EXPECT_TRUE(server().FindRole(home_role_id_)->GetSession()) << "logged in at home again";
}

// Each address breaks one condition and keeps the others valid: the home server's own id, an empty
// ip, and port 0. A single missing check therefore shows up in its own round.
TEST_F(CrossSwitch, AnAddressThatNamesTheHomeServerOrNoPlaceChangesNothing) {
  const std::string before = SessionKey::PRVE_SRVER_ID.Get();
  const SCCrossServerAddress addresses[] = {
      {.server_id = user().plat_server_id, .server_ip = "127.0.0.1", .server_port = 9},
      {.server_id = 2, .server_ip = "", .server_port = 9},
      {.server_id = 2, .server_ip = "127.0.0.1", .server_port = 0},
  };
  for (const SCCrossServerAddress& address : addresses) {
    Push(address);
    // Nothing is expected to happen, so there is no event to wait for. The half second gives a
    // wrong switch time to begin.
    Wait(0.5);
    EXPECT_FALSE(OnCross()) << address.server_ip << ":" << address.server_port;
    EXPECT_EQ(SessionKey::PRVE_SRVER_ID.Get(), before);
    EXPECT_EQ(SessionKey::CROSS_SERVER_INFO.Get(), "");
    EXPECT_TRUE(Scene::Find() && Scene::Find()->IsCreateMainRole()) << "still playing";
  }
}

TEST_F(CrossSwitch, AnAddressOfTheHomeServerSentOverThereIsTheWayHome) {
  const int home_id = user().plat_server_id;
  ASSERT_TRUE(GoOver());
  sandbox::Role* visitor = sandbox().cross().FindRole(home_role_id_);
  ASSERT_TRUE(visitor);
  // The same server id that is ignored at home must be acted on here, since the role is away from
  // the server it names.
  ASSERT_TRUE(Restarts([&] {
    visitor->Send(SCCrossServerAddress{.server_id = home_id, .server_ip = "127.0.0.1", .server_port = server().Port()});
  }));
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_FALSE(OnCross()) << "home is no cross server";
  EXPECT_EQ(SessionKey::PRVE_SRVER_ID.GetInt(), home_id);
  EXPECT_EQ(SessionKey::CROSS_BEFORE_MERGE_ID.Get(), "");
  EXPECT_TRUE(server().FindRole(home_role_id_)->GetSession());
}

TEST_F(CrossSwitch, ACrossServerThatCannotBeReachedSendsTheRoleHome) {
  const int home_id = user().plat_server_id;
  ASSERT_TRUE(Restarts([&] {
    // Nothing listens on a closed port, so the switch begins but its connection fails. The role is
    // still at home when this is sent, so its home session carries the address.
    role().Send(SCCrossServerAddress{.server_id = 2, .server_ip = "127.0.0.1", .server_port = ClosedPort()});
  }));
  // The switch has already restarted the game once. This waits until the failed attempt is given
  // up, with both the flag and the stored merge id cleared, and the next line then waits for a
  // further start, at home.
  ASSERT_TRUE(RunUntil([] { return !IS_ON_CROSSSERVER && SessionKey::CROSS_BEFORE_MERGE_ID.Get().empty(); }, 40));
  ASSERT_TRUE(RunUntilStarted() && RunUntilPlaying());
  EXPECT_FALSE(OnCross());
  EXPECT_EQ(SessionKey::PRVE_SRVER_ID.GetInt(), home_id);
  EXPECT_TRUE(server().FindRole(home_role_id_)->GetSession());
}

TEST_F(CrossSwitch, TheCrossServerClosingTheConnectionLeadsHome) {
  const int home_id = user().plat_server_id;
  ASSERT_TRUE(GoOver());
  sandbox().cross().DropConnections();
  ASSERT_TRUE(RunUntil([&] {
    const auto texts = Texts();
    return std::find(texts.begin(), texts.end(), std::string(Language::Login::Disconnect)) != texts.end();
  }));
  // Checked before the restart button is tapped: the home id must already be stored by the time
  // the player sees the message.
  EXPECT_EQ(SessionKey::PRVE_SRVER_ID.GetInt(), home_id) << "the way home is written at once";
  ASSERT_TRUE(Restarts([&] { Tap(Language::Common::AutoReStart); }));
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_FALSE(OnCross());
  EXPECT_TRUE(server().FindRole(home_role_id_)->GetSession());
}

TEST_F(CrossSwitch, TheGuardSpeaksOnlyOnACrossServer) {
  EXPECT_FALSE(CrossServerCtrl::CrossServerPingbi());
  // Cross-server play opens on day 4, so day 3 is the last day on which it is still closed.
  Gm("@openday 3");
  EXPECT_FALSE(CrossServerData::CrossServerIsOpen().first);
  EXPECT_EQ(CrossServerData::CrossServerIsOpen().second, "开服第4天开启");
  EXPECT_THAT(Texts(), testing::Not(Has(Language::Common::OnCrossServerTip)));
  ASSERT_TRUE(GoOver());
  // The call both answers true and puts up the tip. At home it answered false and left no tip,
  // which is why the home half has to run first.
  EXPECT_TRUE(CrossServerCtrl::CrossServerPingbi());
  Wait(0.2);
  EXPECT_THAT(Texts(), Has(Language::Common::OnCrossServerTip));
  EXPECT_TRUE(CrossServerData::CrossServerIsOpen().first) << "open on a cross server whatever the day";
}

TEST_F(CrossSwitch, OverThereTheBrandPageTurnsACardAtOnceWhateverItCosts) {
  ASSERT_TRUE(GoOver());
  DismissItemOffers();
  ViewDef("CrossBattle#Brand").Open();
  Wait(1);
  Tap("card_1");
  // No flip has been granted yet, so the tap only explains how to earn one. The command below
  // grants three.
  EXPECT_THAT(Texts(), Has(Language::CrossServer::KillBossCanTurn)) << "no flip earned yet";
  Gm("@crossflop 3");
  Wait(0.5);
  Tap("card_1");
  Wait(1.5);
  // This is the price of the next flip, not of the one just made.
  ASSERT_EQ(CrossServerData::Instance().GetTurnCurBrandConsume(), 20) << "the first flip was free";
  // Read on the cross server, where the role now plays, and only after the free flip, so that the
  // difference at the end is the price of the second flip alone: 20.
  const int64_t gold = sandbox().cross().FindRole(home_role_id_)->Get(OBJ_ATTR::ACTOR_GOLD);
  // No confirm button is tapped after this, whereas the flop card page of the cross boss window
  // asks before it spends gold.
  Tap("card_2");
  Wait(1.5);
  const CrossBrandCard* card = CrossServerData::Instance().GetBrandData(2);
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->is_open) << "turned without a confirmation";
  EXPECT_EQ(sandbox().cross().FindRole(home_role_id_)->Get(OBJ_ATTR::ACTOR_GOLD), gold - 20);
}

}  // namespace
}  // namespace tavo
