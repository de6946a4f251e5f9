/*
 * Checks the server's core with a fixture of two made-up requests: sessions, the stepped clock,
 * attribute messages, GM words and the noting of states. Nothing moves until Update is called; it
 * handles what clients have sent and advances the clock by the seconds given, so replies can be
 * compared byte for byte. A test request binds a session to the role, and only then do requests
 * handled on behalf of a role reach their handler. The last tests use the state slots directly,
 * without any session.
 */
#include "sandbox/game_server.h"

#include <gmock/gmock.h>

#include "config/client_global_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "tests/protocolcommon/hex.h"
#include "tests/support/raw_client.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum OBJ_ATTR;

// A fixed start makes the server time in each heartbeat answer predictable: start plus the seconds
// stepped.
constexpr int64_t kStartTime = 1'700'000'000;

// Pairs that no feature uses.
struct CSTestEnter : Protocol<CSTestEnter, 254, 250> {};
struct CSTestBuy : Protocol<CSTestBuy, 254, 251> {};

struct GameServerTest : testing::Test {
  // Handlers come in two shapes: one takes the session and works before a role has entered, the
  // other, used by CSTestBuy, takes the role. The two hooks write down entries and departures in
  // the order they happen.
  GameServerTest() {
    server.On<CSTestEnter>([this](Session& session, const auto&) { server.Enter(session, role); });
    server.OnRoleEntered([this](Role&) { history.push_back("entered"); });
    server.OnRoleLeft([this](Role&) { history.push_back("left"); });
  }

  // Drains the entry messages, so that the next Receive starts with what the test itself causes.
  void Enter(RawClient& who) {
    who.Send(CSTestEnter{});
    server.Update(0);
    who.Receive();
  }

  // The exact frame expected for a heartbeat answered that many seconds after the start, echoing
  // the client's own time.
  static Bytes Ack(int seconds, uint32_t client_time) {
    return Encode(SCHeartBeatAck{.server_time = kStartTime + seconds, .client_time = client_time}, 0);
  }

  // The server is declared first because the role is created in it and the client needs its port.
  GameServer server{{.start_time = kStartTime}};
  Role& role = server.CreateRole("s1.甲");
  RawClient client{server.Port()};
  std::vector<std::string> history;
};

// The unknown type and the one-byte heartbeat are passed over and the session lives on. The bytes
// ffffffff, which make no frame, close the other connection, yet the heartbeat sent ahead of them
// is still answered.
TEST_F(GameServerTest, AnswersEachClientOnItsSteppedClockAndSkipsWhatItCannotRead) {
  RawClient other(server.Port());
  client.Write(MakeFrame(MakeMsgType(254, 0), Hex("0102")));
  client.Write(MakeFrame(CSHeartBeatReq::msg_type, Hex("01")));
  client.Send(CSHeartBeatReq{.client_time = 1});
  other.Send(CSHeartBeatReq{.client_time = 2});
  other.Write(Hex("ffffffff"));
  server.Update(30);
  EXPECT_THAT(client.Receive(), ElementsAre(Ack(30, 1)));
  EXPECT_THAT(other.Receive(), ElementsAre(Ack(30, 2)));
  EXPECT_FALSE(client.closed);
  EXPECT_TRUE(other.closed);
}

TEST_F(GameServerTest, AttributeChangesTravelTogetherAheadOfTheReply) {
  // Of the two purchases below, the first leaves 100 - 60 = 40 coins and the second cannot pay 60,
  // so the handler returns before changing anything.
  server.On<CSTestBuy>([](Role& buyer, const CSTestBuy&) {
    if (!buyer.Spend(ACTOR_COIN, 60)) return;
    buyer.SetWide(CREATURE_HP_L, 0x100000002);
    buyer.Send(SCInnerEquipResult{.item_num = ++buyer.State<SCInnerEquipResult>().item_num});
  });
  role.Set(ACTOR_COIN, 100);
  client.Send(CSTestBuy{});  // Skipped: no role has entered.
  Enter(client);

  client.Send(CSTestBuy{});
  client.Send(CSTestBuy{});
  server.Update(0);
  // The wide value 0x100000002 travels as two halves, low 2 and high 1. The coin was spent first
  // but is listed last: the list does not keep the order of the changes.
  const SCMainRoleAttrChange change{.attr_list = {{CREATURE_HP_L, 2}, {CREATURE_HP_H, 1}, {ACTOR_COIN, 40}}};
  const std::vector<Bytes> expected = {Encode(change, 0), Encode(SCInnerEquipResult{.item_num = 1}, 0)};
  // Other features may have more to say.
  const std::vector<Bytes> frames = client.Receive();
  // The search wants the two frames side by side and in this order, so the attributes must come
  // directly before the reply.
  EXPECT_FALSE(std::ranges::search(frames, expected).empty());
  EXPECT_EQ(role.State<SCInnerEquipResult>().item_num, 1);
}

TEST_F(GameServerTest, ARoleIsPlayedByOneSessionAtATime) {
  Enter(client);
  {
    // The second entry pushes out the first session: "left" is noted before the new "entered".
    // When this block ends the client disconnects, and the Update after it notes the last "left".
    RawClient other(server.Port());
    Enter(other);
    client.Receive();
    EXPECT_TRUE(client.closed);
    EXPECT_THAT(server.OnlineRoles(), ElementsAre(&role));
  }
  server.Update(0);
  EXPECT_THAT(history, ElementsAre("entered", "left", "entered", "left"));
  EXPECT_THAT(server.OnlineRoles(), IsEmpty());
  EXPECT_EQ(server.SessionCount(), 0u);
  EXPECT_EQ(server.FindRole("s1.甲"), server.FindRole(role.id));
}

TEST_F(GameServerTest, ThePackagedPowerRateIsTheWires) {
  EXPECT_EQ(server.Tables().Keep(CLIENT_GAME_GLOBAL_CFG).power_rate, kPowerRate);
}

TEST_F(GameServerTest, GmWords) {
  Enter(client);
  EXPECT_FALSE(server.RunGm(role, "hello there"));
  // The two spaces before 1084 are deliberate: extra blanks between words must not shift the
  // arguments.
  EXPECT_TRUE(server.RunGm(role, "@attr  1084 7"));
  EXPECT_EQ(role.Get(ACTOR_1084), 7);

  // The silence covers ten seconds. At second 9 nothing arrives; the heartbeat sent meanwhile is
  // kept and answered with the time 11, along with the full attribute list.
  server.RunGm(role, "silent 10");
  client.Send(CSHeartBeatReq{});
  server.Update(9);
  EXPECT_THAT(client.Receive(), IsEmpty());
  server.Update(1);
  server.Update(1);
  EXPECT_THAT(
      client.Receive(),
      testing::IsSupersetOf({Encode(SCMainRoleSpecialAttrChange{.attr_other_list = role.attr}, 0), Ack(11, 0)}));

  server.RunGm(role, "drop");
  server.Update(0);
  client.Receive();
  EXPECT_TRUE(client.closed);
}

// A role's record, noted and put back: the states that can be compared tell what changed, one made since the note
// is back at its defaults, one shared with another role is put back for both, and one that cannot be copied stays.
struct Levels {
  std::map<int, int> by_slot;
  bool operator==(const Levels&) const = default;
};
struct Choices {
  std::vector<int> ticked;  // no comparison: put back, but not told apart
};
struct Made {
  int count = 0;
  bool operator==(const Made&) const = default;
};

TEST(StateSlotsTest, ARecordPutsBackWhatCanBeCopied) {
  Role role(1, "a");
  Role copy(1, "a");
  role.State<Levels>().by_slot[1] = 2;
  role.State<Choices>().ticked = {1};
  // Both roles now look at the same Levels, so restoring it through one must show through the
  // other.
  copy.ShareState<Levels>(role);
  // A unique_ptr cannot be copied, so the note holds no value for it and the 8 set later survives
  // PutBack.
  role.State<std::unique_ptr<int>>() = std::make_unique<int>(7);
  const StateSlots::Record noted = role.Note();
  EXPECT_THAT(role.ChangedSince(noted), IsEmpty());

  role.State<Levels>().by_slot[1] = 3;
  role.State<Choices>().ticked = {1, 2};
  role.State<Made>().count = 4;
  *role.State<std::unique_ptr<int>>() = 8;
  // Choices changed as well but has no equality operator, so it is missing from this list; it is
  // still restored below.
  EXPECT_THAT(role.ChangedSince(noted),
              testing::UnorderedElementsAre(std::type_index(typeid(Levels)), std::type_index(typeid(Made))));

  role.PutBack(noted);
  EXPECT_THAT(role.ChangedSince(noted), IsEmpty());
  EXPECT_EQ(copy.State<Levels>().by_slot[1], 2);
  EXPECT_THAT(role.State<Choices>().ticked, ElementsAre(1));
  EXPECT_EQ(role.State<Made>().count, 0);
  EXPECT_EQ(*role.State<std::unique_ptr<int>>(), 8);
  // A state made since the note and untouched is no change.
  role.State<Made>();
  // Compared with a default-made value, so first access alone does not count as a change.
  struct Fresh {
    int value = 0;
    bool operator==(const Fresh&) const = default;
  };
  role.State<Fresh>();
  EXPECT_THAT(role.ChangedSince(noted), IsEmpty());
}

// A record of the logs alone tells and puts back the logs, and leaves every other state as it is.
struct Log {
  // This flag is what sets a state apart as a log for NoteLogs; Made lacks it.
  static constexpr bool kLog = true;
  std::string text = "a;";
  bool operator==(const Log&) const = default;
};

TEST(StateSlotsTest, ARecordOfTheLogsPutsBackOnlyTheLogs) {
  StateSlots server;
  server.State<Made>().count = 1;
  const StateSlots::Record noted = server.NoteLogs();
  server.State<Log>().text += "b;";
  server.State<Made>().count = 2;
  // Made went from 1 to 2 but is not named, since the note covers logs alone.
  EXPECT_THAT(server.ChangedSince(noted), ElementsAre(std::type_index(typeid(Log))));
  server.PutBack(noted);
  EXPECT_EQ(server.State<Log>().text, "a;") << "made since the note: back as it was made";
  EXPECT_EQ(server.State<Made>().count, 2);
  EXPECT_THAT(server.ChangedSince(noted), IsEmpty());
}

}  // namespace
}  // namespace tavo::sandbox
