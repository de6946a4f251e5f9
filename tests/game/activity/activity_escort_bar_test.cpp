#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class EscortBar : public PlayingTest {
 protected:
  static MainuiSmallParts& Tracker() { return *MainuiCtrl::GetView().FindPart<MainuiSmallParts>(); }
  static bool BarShown(const NodePtr& bar) { return bar && bar->isVisible() && bar->getParent(); }
  void Enter(std::string_view gm) {
    Gm(gm);
    Wait(1.5);
  }
};

TEST_F(EscortBar, TheEscortBarFollowsTheCart) {
  Enter("@teleport 1");  // the fields are escort scenes
  EXPECT_FALSE(ActivityCtrl::GetEscortBar());
  Gm("@escort 1");
  Wait(0.3);
  ASSERT_TRUE(BarShown(ActivityCtrl::GetEscortBar()));
  EXPECT_FALSE(Tracker().Get("layout_task")->isVisible()) << "the tracker makes way while the role escorts";
  Shot("scene_bars_escort");

  TestNet net;
  Tap("escort_bar_2");
  Wait(0.3);
  EXPECT_TRUE(Shows("确定传送到镖车旁边吗？"));
  Tap("btn_OK");
  EXPECT_EQ(net.Take<CSTransmitToCarReq>().size(), 1u);
  Tap("escort_bar_3");
  Wait(0.3);
  EXPECT_TRUE(Shows("当前不在护送活动中")) << "the role is in no escort activity";

  // Into the town and back out: the bar goes, and comes back only while escorting.
  Enter("@teleport 3");
  EXPECT_TRUE(BarShown(ActivityCtrl::GetEscortBar())) << "another escort scene, still escorting";
  Tap("escort_bar_1");
  Wait(0.3);
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_EQ(net.Take<CSQuitEscortReq>().size(), 1u);
  EXPECT_FALSE(ActivityData::IsEscorting());
  EXPECT_FALSE(BarShown(ActivityCtrl::GetEscortBar())) << "the escort has ended";
  EXPECT_TRUE(Tracker().Get("layout_task")->isVisible());
  Enter("@teleport 1");
  EXPECT_TRUE(ActivityCtrl::GetEscortBar()) << "not escorting, an escort scene leaves the bar as it was";
  EXPECT_FALSE(BarShown(ActivityCtrl::GetEscortBar()));
  Enter("@teleport 2");
  EXPECT_FALSE(ActivityCtrl::GetEscortBar()) << "the town is no escort scene";
}

// The escort's report can come before the escort state: following the cart starts first, and the tracker makes way at
// once, and comes back when following stops.
TEST_F(EscortBar, TheTrackerMakesWayWhenFollowingTheCartStartsFirst) {
  ASSERT_TRUE(Tracker().Get("layout_task")->isVisible());
  Push(SCRefreActivityData{.act_id = DAILY_ACTIVITY_TYPE::YA_SONG, .esc_left_time = 600, .max_hp = 1000});
  Wait(0.3);
  ASSERT_TRUE(ActivityData::IsAutoYabiao());
  ASSERT_FALSE(ActivityData::IsEscorting());
  EXPECT_FALSE(Tracker().Get("layout_task")->isVisible());
  Shot("escort_following_first");
  ActivityCtrl::StopAutoEscort();
  Wait(0.1);
  EXPECT_TRUE(Tracker().Get("layout_task")->isVisible());
  // A state that goes back to 0 without a quit: the tracker returns too.
  Push(SCEscortStateChange{.escort_state = 2});
  EXPECT_FALSE(Tracker().Get("layout_task")->isVisible());
  Push(SCEscortStateChange{.escort_state = 0});
  EXPECT_TRUE(Tracker().Get("layout_task")->isVisible());
}

}  // namespace
}  // namespace tavo
