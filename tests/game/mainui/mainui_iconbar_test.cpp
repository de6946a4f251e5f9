#include "game/common/events/other_event_type.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class IconBar : public PlayingTest {
 protected:
  static MainUiIconbar& Bar() { return *MainuiCtrl::GetView().FindPart<MainUiIconbar>(); }
};

TEST_F(IconBar, OpensTheWindowsThatAreWrittenAndHidesTheOthers) {
  Wait(0.5);
  EXPECT_TRUE(Find("Skill"));
  EXPECT_FALSE(Find("Equipment#StrengthMain")) << "its window is not written yet";
  EXPECT_FALSE(Find("MainuiChildWelfare")) << "an area of hidden icons";
  Shot("icon_bar");
  Tap("Skill");
  Wait(1);
  EXPECT_TRUE(ViewDef("Skill").IsOpen());
}

TEST_F(IconBar, TheRightMenuTakesThePlaceOfTheSkillWheel) {
  Wait(0.5);
  Tap("img_menu");
  Wait(0.3);
  EXPECT_TRUE(Bar().IsRightMenuShown());
  EXPECT_FALSE(Find("skill_cell0"));
  Shot("icon_bar_right_menu");
  Tap("Setting");
  Wait(1);
  EXPECT_TRUE(ViewDef("Setting").IsOpen());
  ViewDef("Setting").Close();
  Wait(0.5);
  Tap("img_menu");
  Wait(0.3);
  EXPECT_TRUE(Find("skill_cell0"));
}

TEST_F(IconBar, RowsShownAgainSoonAfterFoldingStayVisible) {
  Wait(0.5);
  Bar().HideIconBar();
  Wait(0.05);
  Bar().ShowIconBar();
  Wait(0.3);
  EXPECT_TRUE(Bar().IsArrowUp());
  EXPECT_TRUE(Bar().GetTopContainer().isVisible()) << "the hide's timer was cancelled";

  Bar().HideIconBar();
  Wait(0.05);
  Bar().HideAndShowIconBar();
  Wait(0.3);
  EXPECT_TRUE(Bar().GetTopContainer().isVisible());
}

TEST_F(IconBar, RowsFoldedByThePlayerStayFoldedUnderATargetsHead) {
  Wait(0.5);
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
  Wait(0.3);
  EXPECT_FALSE(Bar().IsArrowUp());
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::nullopt);
  Wait(0.3);
  EXPECT_TRUE(Bar().IsArrowUp()) << "they come back";

  Tap("img_arrow");
  Wait(0.3);
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::nullopt);
  Wait(0.3);
  EXPECT_FALSE(Bar().IsArrowUp()) << "the player folded them";
}

}  // namespace
}  // namespace tavo
