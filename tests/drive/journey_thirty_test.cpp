// What a role around level 30 meets when it plays on, tapped as a player does and checked by what the screen shows:
// the daily activity list that opens at level 30.
#include "game/common/view_def.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyThirty : public LoginTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Play({.account = "thirty", .name = "s1.三十"})); }
};

// At level 31 the HUD's 活动 button opens 日常; its 活动 tab lists the worship that runs all day, with its hours and
// rewards, and 参加活动 takes the role to it.
TEST_F(JourneyThirty, TheDailyListAtLevelThirtyShowsTheWorshipAndJoinsIt) {
  Gm("@level 31");
  Gm("@time 15:00");
  Wait(1);
  Tap("btn_act");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Activity").IsOpen(); }, 3));
  Tap("tab_Activity");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Activity#Activity").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("膜拜城主")) << "the day's activities";
  EXPECT_THAT(Texts(), Has("进行中"));
  const NodePtr time = Find("rich_activity_time");
  ASSERT_TRUE(time);
  EXPECT_THAT(ShownTexts(*time), Has("-22:0")) << "the selected row's hours";
  Shot("thirty_daily_list");
  Tap("btn_join");
  EXPECT_TRUE(RunUntil([] { return ViewDef("WangChengZhengBa#Worship").IsOpen(); }, 3)) << "参加活动 goes somewhere";
}

}  // namespace
}  // namespace tavo
