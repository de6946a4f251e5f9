/*
 * Plays a role against the sandbox server and checks the activity messages that come back. GM
 * lines open, close and configure activities; client requests of type 1 to 4 ask for the open
 * list, a configuration, a record and an operation. SCActivityBrilliant carries the replies to
 * both, and with type 5 or 6 it announces an opening or a closing. Configurations, records and
 * results travel as table text, which the tests parse back.
 */
#include "sandbox/act_brilliant.h"

#include <gmock/gmock.h>

#include "base/server_table.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "tests/sandbox/played_role.h"
#include "tests/support/log_check.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ActBrilliantTest : PlayedRole {
  // Keeps just the activity messages of the one step after the request, so an empty result means
  // that the server sent none in that step.
  std::vector<SCActivityBrilliant> Ask(CSSendActivityBrillantReq request) {
    client.Send(request);
    return OfType<SCActivityBrilliant>(Step());
  }
};

TEST_F(ActBrilliantTest, GmLinesOpenAndCloseActivitiesWhoseRecordsTravelAsTableText) {
  std::vector<SCActivityBrilliant> got = OfType<SCActivityBrilliant>(Gm("@actopen 103 7"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].type, 5);
  EXPECT_EQ(got[0].act_id, 103);
  EXPECT_EQ(got[0].cmd_id, 7);
  Gm("@actopen 104 7");
  // With no module named, 31 lands in module 1, as the list below shows.
  Gm("@actopen 31");
  // A sample opens in its own module (3) when the line names none.
  Gm("@actopen 44");

  got = Ask({.type = 1});
  ASSERT_EQ(got.size(), 1u);
  // The samples that the calendar opens come first.
  EXPECT_THAT(got[0].can_list, ElementsAre(ActivityEntry{14, 3}, ActivityEntry{107, 3}, ActivityEntry{103, 7},
                                           ActivityEntry{104, 7}, ActivityEntry{31, 1}, ActivityEntry{44, 3}));

  // Only the name and the package type are set here. The cmd_id and end_time checked below come
  // from the server: 7 is the module named at the opening.
  SetActivityConfig(server, 103, Value::Object({{"act_name", "每日首充"}, {"pkg_type", 11}}));
  got = Ask({.type = 2, .cmd_id = 7, .act_id = 103});
  ASSERT_EQ(got.size(), 1u);
  const std::optional<Value> config = ParseServerTable(got[0].act_cfg, "test");
  ASSERT_TRUE(config) << got[0].act_cfg;
  EXPECT_EQ((*config)["act_name"].AsString(), "每日首充");
  EXPECT_EQ((*config)["pkg_type"].AsInt(), 11);
  EXPECT_EQ((*config)["cmd_id"].AsInt(), 7);
  EXPECT_GT((*config)["end_time"].AsInt64(), server.UnixTime());

  // Act 31, which no page of the sandbox answers, keeps the record as it is set; the gift shelf (103) answers from
  // its purchases.
  ActivityData(role, 31) = Value::Object({{"sign", 5}, {"mine_num", 600}});
  got = Ask({.type = 3, .act_id = 31});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].is_go, 0);
  EXPECT_EQ(ParseServerTable(got[0].act_data, "test"), ActivityData(role, 31));

  // Activity 0 stands for the whole module: a single notice with act_id 0 closes both 103 and 104,
  // while the entries of modules 1 and 3 stay.
  got = OfType<SCActivityBrilliant>(Gm("@actclose 0 7"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].type, 6);
  EXPECT_EQ(got[0].act_id, 0);
  EXPECT_THAT(Ask({.type = 1})[0].can_list,
              ElementsAre(ActivityEntry{14, 3}, ActivityEntry{107, 3}, ActivityEntry{31, 1}, ActivityEntry{44, 3}));
  LogCapture log;
  // A request for a closed activity gets no reply, so the log line is what shows that it was
  // refused.
  EXPECT_THAT(Ask({.type = 2, .act_id = 103}), IsEmpty());
  EXPECT_TRUE(log.Contains("activity 103 is not open"));
}

TEST_F(ActBrilliantTest, AnOperationIsRefusedUnlessAFeatureAnswersIt) {
  Gm("@actopen 25 3");
  // No feature answers operations of 25 yet, so the reply carries result 1.
  std::vector<SCActivityBrilliant> got = Ask({.type = 4, .act_id = 25, .activity_index = 2});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].type, 4);
  EXPECT_EQ(got[0].result, 1);

  OnActivityOperation(server, 25, [](Role& who, const CSSendActivityBrillantReq& request) {
    SendActivityResult(who, 25, 0, request.activity_index, Value::Object({{"award_list", Value::Array({3, 4})}}));
  });
  // The same request now reaches the handler, whose 0 comes back as the result beside the index
  // that was asked for. Value arrays count from zero, so entry 1 of {3, 4} is 4.
  got = Ask({.type = 4, .act_id = 25, .activity_index = 2});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].result, 0);
  EXPECT_EQ(got[0].activity_index, 2);
  EXPECT_EQ((*ParseServerTable(got[0].act_result, "test"))["award_list"][1].AsInt(), 4);
}

TEST_F(ActBrilliantTest, AConfigurationCanBeSentAsTypedToTryTheClientsReading) {
  // The text after the activity number goes out unparsed, open braces included. Reading it back
  // then gives nothing and logs the name passed to the parser.
  const std::vector<SCActivityBrilliant> got = OfType<SCActivityBrilliant>(Gm("@actcfg 103 {act_name = {{{"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].act_cfg, "{act_name = {{{");
  LogCapture log;
  EXPECT_FALSE(ParseServerTable(got[0].act_cfg, "activity 103 configuration"));
  EXPECT_TRUE(log.Contains("activity 103 configuration"));
  // 99 is not open here, and closing it sends no notice.
  EXPECT_THAT(OfType<SCActivityBrilliant>(Gm("@actclose 99")), IsEmpty());
}

}  // namespace
}  // namespace tavo::sandbox
