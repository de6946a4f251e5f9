#include <gmock/gmock.h>

#include "base/server_table.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

struct ActWheelPagesTest : PlayedRole {
  Value Record(int act_id) {
    client.Send(CSSendActivityBrillantReq{.type = 3, .act_id = act_id});
    const auto records = OfType<SCActivityBrilliant>(Step());
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? Value() : ParseServerTable(records[0].act_data, "test").value_or(Value());
  }
};

TEST_F(ActWheelPagesTest, TheConsumptionWheelCountsTodayWhileTheLuckyDrawKeepsWhatWasSpent) {
  for (const int act : {27, 45}) Gm("@actopen " + std::to_string(act));
  Gm("@wheelspend 100000");
  const Value spend = Record(27);
  EXPECT_EQ(spend["consum_gold"].AsInt64(), 100000);
  ASSERT_GT(spend["all_num"].AsInt64(), 0);
  client.Send(CSSendActivityBrillantReq{.type = 4, .act_id = 27});
  Step();
  EXPECT_EQ(Record(27)["draw_num"].AsInt64(), spend["all_num"].AsInt64() - 1) << "a turn is used";
  const Value lucky = Record(45);
  ASSERT_GT(lucky["lk_draw_num"].AsInt64(), 0);

  Gm("@passday");
  const Value next = Record(27);
  EXPECT_EQ(next["consum_gold"].AsInt64(), 0) << "a new day spends nothing yet";
  EXPECT_EQ(next["all_num"].AsInt64(), 0);
  EXPECT_EQ(next["draw_num"].AsInt64(), 0);
  EXPECT_EQ(Record(45)["lk_draw_num"].AsInt64(), lucky["lk_draw_num"].AsInt64()) << "the lucky draw has no day";
  EXPECT_EQ(Record(45)["mine_num"].AsInt64(), lucky["mine_num"].AsInt64());

  Gm("@wheelspend 500");
  EXPECT_EQ(Record(27)["consum_gold"].AsInt64(), 500);
  EXPECT_EQ(Record(27)["draw_num"].AsInt64(), Record(27)["all_num"].AsInt64()) << "today's turns are all left";
}

// The rebate wheel earns a draw for each step of gold consumed, and the ticket wheel a consumption ticket, what was
// spent before their pages were asked for included.
TEST_F(ActWheelPagesTest, TheRebateAndTicketWheelsCountTheGoldConsumed) {
  Gm("@addmoney 3 250");
  Gm("@consume 20");
  for (const int act : {46, 101}) Gm("@actopen " + std::to_string(act));
  EXPECT_EQ(Record(46)["gold_46_num"].AsInt64(), 20);
  EXPECT_EQ(Record(101)["consum_gold"].AsInt64(), 20);
  Gm("@consume 230");
  EXPECT_EQ(Record(46)["gold_46_num"].AsInt64(), 250);
  EXPECT_EQ(Record(101)["consum_gold"].AsInt64(), 250);
  Gm("@flconsume 100");
  EXPECT_EQ(Record(46)["gold_46_num"].AsInt64(), 100) << "the GM line sets the count";
  Gm("@zpconsume 40");
  EXPECT_EQ(Record(101)["consum_gold"].AsInt64(), 40) << "the GM line sets the count";
}

// The two score pages count the day's charge, the gold consumed and the activity points that the charge pages, the
// consumption pages and the daily page show; the score page's charge task gives its score for every whole step.
TEST_F(ActWheelPagesTest, TheScorePagesCountTheDaysChargeConsumptionAndActivityPoints) {
  // Yesterday's charge is in the total, which neither page's charge task counts.
  Gm("@charge 2000");
  Gm("@passday");
  for (const int act : {49, 57}) Gm("@actopen " + std::to_string(act));
  const int64_t before = Record(49)["mine_num"].AsInt64();
  Gm("@charge 3600");
  Gm("@consume 20");
  // Keyed by task type: types 1 and 2 lead the table, so they are its first two items.
  const Value tasks = Record(49)["rank_list"];
  EXPECT_EQ(tasks[size_t{0}][size_t{0}].AsInt64(), 3600);
  EXPECT_EQ(tasks[size_t{0}][size_t{1}].AsInt64(), 300) << "three steps of 1000 gold at 100 a step";
  EXPECT_EQ(tasks[size_t{1}][size_t{0}].AsInt64(), 20);
  EXPECT_EQ(Record(49)["mine_num"].AsInt64(), before + 300);
  const Value wheel = Record(57)["rank_list"];
  EXPECT_EQ(wheel[size_t{0}][size_t{0}].AsInt64(), 3600);
  EXPECT_EQ(wheel[size_t{1}][size_t{0}].AsInt64(), 20);
  EXPECT_GT(wheel[size_t{2}][size_t{0}].AsInt64(), 0) << "the day's charge did the daily page's charge task";
}

}  // namespace
}  // namespace tavo::sandbox
