// The welfare turntable's tasks: a claim uses up its task's need of the day's count, so that the count sent is what
// is left for claims, and the same kills, gold or activity points pay only once.
#include <gtest/gtest.h>

#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

struct TurnbelTasks : PlayedRole {
  TurnbelState State() {
    const auto info = AskFor<SCWelfareTurnbelInfo>(CSWelfareTurnbelReq{.idx = 5});
    EXPECT_EQ(info.size(), 1u);
    return info.empty() ? TurnbelState{} : info[0].state;
  }
};

// Each task by its request: the GM line that counts it, its need and points (WelfareTable), and the count and score
// of its pair in the state.
struct TaskCase {
  const char* name;
  int idx;
  const char* count_line;
  int64_t need;
  int64_t points;
  int64_t TurnbelState::* count;
  int64_t TurnbelState::* score;
};

TEST_F(TurnbelTasks, TwoClaimsUseTwoNeedsOfTheCount) {
  const TaskCase cases[] = {
      {"boss", 2, "@bosskills 11 60 1", 5, 20, &TurnbelState::kill_boss_num, &TurnbelState::kill_boss_score},
      {"recharge", 3, "@charge 1300", 600, 30, &TurnbelState::recharge_num, &TurnbelState::recharge_score},
      {"activity", 4, "@turnbel active 210", 100, 20, &TurnbelState::active_num, &TurnbelState::active_score},
  };
  for (const TaskCase& task : cases) {
    SCOPED_TRACE(task.name);
    Gm(task.count_line);
    const TurnbelState before = State();
    const int64_t counted = before.*task.count;
    ASSERT_GE(counted, 2 * task.need);
    ASSERT_LT(counted, 3 * task.need);
    for (int claim = 1; claim <= 2; ++claim) {
      const auto change = AskFor<SCWelfareTurnbelChange>(CSWelfareTurnbelReq{.idx = task.idx});
      ASSERT_EQ(change.size(), 1u) << "claim " << claim;
      EXPECT_EQ(change[0].state.*task.count, counted - claim * task.need) << "claim " << claim;
      EXPECT_EQ(change[0].state.*task.score, claim * task.points) << "claim " << claim;
    }
    const TurnbelState after = State();
    EXPECT_EQ(after.*task.count, counted - 2 * task.need) << "the state asked for counts the claims too";
    EXPECT_EQ(after.score, before.score + 2 * task.points);

    // What is left is short of a need: a third claim pays nothing.
    const std::vector<Bytes> third = Ask(CSWelfareTurnbelReq{.idx = task.idx});
    EXPECT_TRUE(OfType<SCWelfareTurnbelChange>(third).empty());
    EXPECT_EQ(Tips(third), std::vector<std::string>{"任务尚未完成"});
    EXPECT_EQ(State().*task.score, 2 * task.points);
  }
}

// A new need's worth of kills counts for one more claim, and a new day counts afresh.
TEST_F(TurnbelTasks, NewKillsCountForTheNextClaimAndANewDayCountsAfresh) {
  Gm("@bosskills 5 60 1");
  ASSERT_EQ(AskFor<SCWelfareTurnbelChange>(CSWelfareTurnbelReq{.idx = 2}).size(), 1u);
  EXPECT_EQ(State().kill_boss_num, 0);
  Gm("@bosskills 5 60 1");
  EXPECT_EQ(State().kill_boss_num, 5);
  const auto change = AskFor<SCWelfareTurnbelChange>(CSWelfareTurnbelReq{.idx = 2});
  ASSERT_EQ(change.size(), 1u);
  EXPECT_EQ(change[0].state.kill_boss_score, 40);
  EXPECT_EQ(change[0].state.kill_boss_num, 0);

  Gm("@passday");
  Gm("@bosskills 5 60 1");
  const TurnbelState next_day = State();
  EXPECT_EQ(next_day.kill_boss_num, 5);
  EXPECT_EQ(next_day.kill_boss_score, 0);
}

}  // namespace
}  // namespace tavo::sandbox
