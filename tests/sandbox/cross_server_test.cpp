/*
 * Drives a home server and a cross server inside one sandbox through raw clients, and checks what
 * a role's visit to the other server gives it. Requests are only queued by Send; a step of the
 * sandbox at zero seconds handles them, and Receive then hands over the replies. The usual path is
 * an account login, which lists roles, then a role login by id, after which the role can be found
 * on the cross server. The home role is created once by the fixture and is the yardstick for what
 * the visitor shows.
 */
#include "sandbox/cross_server.h"

#include <gmock/gmock.h>

#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "sandbox/accounts.h"
#include "sandbox/role_attrs.h"
#include "sandbox/sandbox.h"
#include "tests/support/raw_client.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CrossServerTest : testing::Test {
  // Updates by zero seconds, so requests are handled while the clock stands still, and returns
  // what this client received. Frames for another client stay unread until that client is stepped.
  std::vector<Bytes> Step(RawClient& client) {
    sandbox.Update(0);
    return client.Receive();
  }
  // Gives an empty list when no role list came, so callers never index a missing reply. EXPECT is
  // used because gtest's ASSERT macros need a function that returns void.
  std::vector<RoleListEntry> LogIn(RawClient& client) {
    client.Send(CSLoginReq{.account = "tester"});
    const std::vector<SCRoleListAck> lists = OfType<SCRoleListAck>(Step(client));
    EXPECT_EQ(lists.size(), 1u);
    return lists.empty() ? std::vector<RoleListEntry>{} : lists[0].role_list;
  }
  // The account login must come first, then the role login. Replies are dropped, so a later Step
  // on this client shows only what follows.
  void Play(RawClient& client, uint32_t role_id) {
    LogIn(client);
    client.Send(CSLoginRoleReq{.role_id = role_id});
    Step(client);
  }

  // Members are built in this order: the references need the sandbox, and the role needs the home
  // server.
  Sandbox sandbox;
  GameServer& home = sandbox.game();
  GameServer& cross = sandbox.cross();
  // The 2 is the profession, read back on the cross server as ACTOR_PROF.
  Role& role = CreateAccountRole(home, "tester", "s1.远行", 2, 1);
};

TEST_F(CrossServerTest, JoiningGivesTheCrossServerWhichHoldsTheSameRoleAndLeavingSendsItHome) {
  EXPECT_TRUE(sandbox.IsListening());
  EXPECT_EQ(cross.ServerId(), 2);
  RawClient at_home(home.Port());
  Play(at_home, role.id);
  ASSERT_TRUE(role.GetSession());

  at_home.Send(CSJoinCrossServerReq{.cross_server_type = 4, .entrance_index = 1});
  const std::vector<SCCrossServerAddress> addresses = OfType<SCCrossServerAddress>(Step(at_home));
  ASSERT_EQ(addresses.size(), 1u);
  EXPECT_EQ(addresses[0].server_id, 2);
  EXPECT_EQ(addresses[0].server_ip, "127.0.0.1");
  EXPECT_EQ(addresses[0].server_port, cross.Port());
  // Leaving does nothing at home.
  at_home.Send(CSQuitCrossServerReq{});
  EXPECT_THAT(OfType<SCReturnOriginalServer>(Step(at_home)), IsEmpty());

  RawClient over_there(cross.Port());
  const auto listed = LogIn(over_there);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].role_id, role.id);
  EXPECT_EQ(listed[0].role_name, role.name);
  over_there.Send(CSLoginRoleReq{.role_id = role.id});
  Step(over_there);
  Role* const visitor = cross.FindRole(role.id);
  ASSERT_TRUE(visitor && visitor->GetSession());
  EXPECT_EQ(visitor->Get(OBJ_ATTR::ACTOR_PROF), 2);
  // A second login lists the role once.
  EXPECT_THAT(LogIn(over_there), testing::SizeIs(1));

  over_there.Send(CSQuitCrossServerReq{});
  EXPECT_THAT(OfType<SCReturnOriginalServer>(Step(over_there)), testing::SizeIs(1));
}

// The role over there is the role at home: its attributes and its fight power are what they are at home, and stay so
// when its attributes are counted again there.
TEST_F(CrossServerTest, TheVisitorKeepsItsAttributesAndFightPower) {
  RawClient at_home(home.Port());
  Play(at_home, role.id);
  const int64_t power = role.Get(OBJ_ATTR::ACTOR_BATTLE_POWER);
  const int64_t attack = role.Get(OBJ_ATTR::CREATURE_MAGIC_ATTACK_MAX);
  // Without this, two powers of zero would pass the comparisons below.
  ASSERT_GT(power, 0);
  RawClient over_there(cross.Port());
  LogIn(over_there);
  over_there.Send(CSLoginRoleReq{.role_id = role.id});
  Step(over_there);
  Role* const visitor = cross.FindRole(role.id);
  ASSERT_TRUE(visitor);
  EXPECT_EQ(visitor->Get(OBJ_ATTR::ACTOR_BATTLE_POWER), power);
  EXPECT_EQ(visitor->Get(OBJ_ATTR::CREATURE_MAGIC_ATTACK_MAX), attack);
  // Equal numbers alone could be mere copies; counting them again shows that the visitor also
  // brought what they are counted from.
  RefreshAttrs(cross, *visitor);
  EXPECT_EQ(visitor->Get(OBJ_ATTR::ACTOR_BATTLE_POWER), power) << "counted again over there";
  // A second visit changes nothing.
  LogIn(over_there);
  over_there.Send(CSLoginRoleReq{.role_id = role.id});
  Step(over_there);
  EXPECT_EQ(visitor->Get(OBJ_ATTR::ACTOR_BATTLE_POWER), power);
}

// The request is written out because LogIn is tied to the account "tester". An unknown account
// still gets one answer, with an empty list.
TEST_F(CrossServerTest, AnAccountWithNoRoleAtHomeHasNoneThere) {
  RawClient over_there(cross.Port());
  over_there.Send(CSLoginReq{.account = "nobody"});
  const std::vector<SCRoleListAck> lists = OfType<SCRoleListAck>(Step(over_there));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_THAT(lists[0].role_list, IsEmpty());
}

}  // namespace
}  // namespace tavo::sandbox
