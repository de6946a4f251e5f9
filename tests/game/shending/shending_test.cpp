/*
 * Checks the activity points behind the tripod page: how levels split into phases, how task counts
 * add up to a score, and how the score opens tiers whose awards are claimed once each. Most cases
 * set counts through GM commands and read the client's data after the sandbox has answered; one
 * feeds the data hand-made messages to control their order.
 */
#include <gmock/gmock.h>

#include "config/activity_points_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/shending/shending_ctrl.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Field;

const KnownTables kTables{ActivityAllConfig};

// Phases begin at 1, and so do the levels within them: 20 is still the last of phase 1, and 21 is
// the first of phase 2. Level 0 is the exception, in phase 1 with child level 0.
TEST(TripodLevel, LevelsRunInPhasesOfTwenty) {
  for (const auto& [level, phase, child] :
       std::vector<std::tuple<int, int, int>>{{0, 1, 0}, {1, 1, 1}, {20, 1, 20}, {21, 2, 1}, {40, 2, 20}, {41, 3, 1}}) {
    EXPECT_EQ(ShenDingData::GetData(level), (TripodLevel{.level = level, .child_level = child, .phase = phase}))
        << level;
  }
}

class ActivityPoints : public PlayingTest {
 protected:
  // Old enough for red dots.
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 60");
    Wait(0.3);
  }
  // The number given is the task's whole count, not an addition to it. The wait lets the change
  // reach the client.
  void Done(int index, int times) {
    Gm("@activetask " + std::to_string(index) + " " + std::to_string(times));
    Wait(0.3);
  }
  static ShenDingData& Data() { return ShenDingData::Instance(); }
  // Has the reminder worked out again before reading it, so that no stored value is tested.
  static int Remind() {
    RemindManager::Instance().DoRemind(RemindName::ShenDingCanUp);
    return RemindManager::Instance().GetRemind(RemindName::ShenDingCanUp);
  }
};

TEST_F(ActivityPoints, DoneTasksSinkBelowOpenOnesAndTheScoreIsUncapped) {
  EXPECT_EQ(Data().GetScore(), 0);
  EXPECT_EQ(Data().GetProgressPercent(), 0);
  // Tier 1 is also the answer when nothing can be claimed, so the index alone does not tell that
  // an award is waiting; the reminder does.
  EXPECT_EQ(Data().GetRewaedIndex(), 1) << "nothing reached";
  EXPECT_EQ(Remind(), 0);
  Done(1, 1);   // sign in: 10 points, done at 1
  Done(8, 30);  // kills: 2 points, done at 20, but every one counts
  const auto list = Data().GetTaskList();
  ASSERT_EQ(list.size(), 19u);
  EXPECT_EQ(list.front().index, 2);
  EXPECT_THAT(std::vector(list.end() - 2, list.end()),
              ElementsAre(Field(&ActivityTaskEntry::index, 1), Field(&ActivityTaskEntry::index, 8)));
  EXPECT_EQ(Data().GetScore(), 10 + 2 * 30);
  EXPECT_EQ(Data().GetTaskTimes(8), 30);
}

TEST_F(ActivityPoints, TasksAfterAPositionNeverSentAreNotCounted) {
  Data().SetTaskList(SCActiveData{.task_list = {{.comtime = 1}, {.comtime = 1}}});  // sign-in and feather: 20
  ASSERT_EQ(Data().GetScore(), 20);
  // Positions in this message count from 0, unlike the task indexes from 1 above. With two tasks
  // held, position 4 leaves 2 and 3 open, so it is kept back. Once they arrive there are five
  // tasks, and the fifth adds its 10 points to the 20.
  Data().SetTaskListChange(SCActiveDataChange{.index = 4, .com_num = 1});  // gem dungeon, past a gap
  EXPECT_EQ(Data().GetTaskList().size(), 2u);
  EXPECT_EQ(Data().GetScore(), 20);
  Data().SetTaskListChange(SCActiveDataChange{.index = 2, .com_num = 0});
  Data().SetTaskListChange(SCActiveDataChange{.index = 3, .com_num = 0});
  EXPECT_EQ(Data().GetTaskList().size(), 5u) << "the gap is filled";
  EXPECT_EQ(Data().GetScore(), 30);
}

TEST_F(ActivityPoints, TiersAreClaimedOnceEachLowestFirst) {
  Done(8, 20);  // 40 points: tiers 1 (20) and 2 (40)
  EXPECT_TRUE(Data().IsTierReached(2));
  EXPECT_FALSE(Data().IsTierReached(3));
  EXPECT_EQ(Data().GetRewaedIndex(), 1);
  EXPECT_EQ(Remind(), 1);
  ShenDingCtrl::SendActRewReq(1);
  Wait(0.3);
  EXPECT_TRUE(Data().IsTierClaimed(1));
  EXPECT_EQ(Data().GetRewaedIndex(), 2);
  EXPECT_GT(BagData::Instance().GetItemNumInBagById(6210), 0) << "the tier's award";
  ShenDingCtrl::SendActRewReq(3);  // not reached: refused
  // Sent straight after the refused claim, to show that the refusal does not hold up the next one.
  ShenDingCtrl::SendActRewReq(2);
  Wait(0.3);
  EXPECT_EQ(Data().GetRewaedIndex(), 1) << "no tier is claimable";
  EXPECT_FALSE(Data().IsTierClaimed(3));
  EXPECT_EQ(Remind(), 0);
  EXPECT_THAT(Data().GetIsRewIndex(), testing::Contains(ActivityTierState{.index = 2, .state = 1}));
  EXPECT_EQ(Data().GetIsRewIndex().front().index, 7) << "highest tier first";

  // The progress reaches 100 only above the last tier.
  Done(7, 3);
  Done(10, 3);
  Done(11, 3);
  Done(18, 3);
  Done(19, 3);
  Done(6, 1);
  Done(1, 1);
  // Tier 7 is the last. The five tasks done three times give 30 each, so the score is 220, while
  // the progress stops at 100.
  EXPECT_EQ(Data().GetScore(), 40 + 5 * 30 + 20 + 10);
  EXPECT_EQ(Data().GetProgressPercent(), 100);
}

}  // namespace
}  // namespace tavo
