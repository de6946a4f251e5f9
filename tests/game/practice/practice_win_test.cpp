/*
 * Opens the win panel through PracticeCtrl::ShowWinPanel with awards, a count in seconds and an
 * end callback. The tests check that the callback runs once, whether the count runs out, the
 * player leaves, the panel is closed or another panel replaces it. The gallery entry shows the
 * same panel inside a dungeon.
 */
#include "game/common/view_def.h"
#include "game/practice/practice_ctrl.h"
#include "game/practice/practice_win_view.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const std::vector<Award> kAwards = {{.id = 4102, .count = 2}, {.type = tagAwardType::qatBindMoney, .count = 50000}};

class WinPanel : public PlayingTest {
 protected:
  static ViewNode& Panel() { return ViewDef("PracticeWin"); }
};

TEST_F(WinPanel, ShowsTheAwardsCountsDownAndCallsItsEndOnce) {
  int done = 0;
  PracticeCtrl::ShowWinPanel(kAwards, 5, [&done] { ++done; });
  Wait(0.5);
  ASSERT_TRUE(Panel().IsOpen());
  EXPECT_THAT(Texts(), Has("5秒后自动离开副本"));
  Shot("practice_win");
  // About 2.5 seconds of the 5 are gone after this, and the rest is shown rounded up, as 3.
  Wait(2);
  EXPECT_THAT(Texts(), Has("3秒后自动离开副本"));
  EXPECT_EQ(done, 0);
  Wait(3);
  EXPECT_EQ(done, 1) << "at the end of the count";
  EXPECT_FALSE(Panel().IsOpen());
  Wait(3);
  EXPECT_EQ(done, 1);
}

TEST_F(WinPanel, LeavingSoonerClosingOrAnotherPanelEndsItOnce) {
  struct Case {
    const char* what;
    std::function<void()> end;
  };
  int second = 0;
  for (const Case& ending :
       {Case{"the leave button", [this] { Tap("btn_leave"); }}, Case{"a close", [] { Panel().Close(); }},
        Case{"another panel", [&second] { PracticeCtrl::ShowWinPanel({}, 5, [&second] { ++second; }); }}}) {
    int done = 0;
    PracticeCtrl::ShowWinPanel(kAwards, 5, [&done] { ++done; });
    Wait(0.5);
    ending.end();
    Wait(0.2);
    EXPECT_EQ(done, 1) << ending.what;
    // Six seconds outlast the count of 5, so a countdown that survived the early end would raise
    // done to 2.
    Wait(6);
    EXPECT_EQ(done, 1) << ending.what;
  }
  EXPECT_EQ(second, 1) << "the panel that took the place counts down as well";
  EXPECT_FALSE(Panel().IsOpen());
}

}  // namespace

// In the dungeon that it was won in, as a player meets it.
GALLERY(PracticeWin) {
  // A scene whose type is not 0 is kept, so the command to enter is skipped there.
  if (Scene::Instance().GetSceneLogic().GetFubenType() == 0) {
    Gm("@fuben 7 1003");
    Wait(3);
  }
  PracticeCtrl::ShowWinPanel(kAwards, 5, {});
}

}  // namespace tavo
