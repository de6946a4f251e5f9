/*
 * Drives a playing client through GM commands and checks two things that depend on the scene: the
 * arena's bar with its countdown, and the place of the other role's head in the main HUD. The one
 * test runs on a single timeline, so each wait builds on the ones before it.
 */
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class ArenaBar : public PlayingTest {
 protected:
  void Enter(std::string_view gm) {
    Gm(gm);
    Wait(1.5);
  }
};

TEST_F(ArenaBar, TheArenaBarCountsDownToTheEnd) {
  Enter("@teleport 87");
  ASSERT_TRUE(CrossExpeditionCtrl::GetArenaBar());
  EXPECT_FALSE(Find("jingji_chang_top/layout_jingji_top")) << "no standings yet";
  Gm("@arena 1 15");
  Wait(0.3);
  const NodePtr end = CrossExpeditionCtrl::GetArenaBar()->findByName("layout_end_time");
  ASSERT_TRUE(end);
  EXPECT_FALSE(end->isVisible());
  EXPECT_TRUE(CrossExpeditionCtrl::GetArenaBar()->findByName("rich_m_num")->isVisible());
  Shot("scene_bars_arena");
  // About 4.8 of the 15 seconds are then gone, leaving some 10.2, just inside the last 11.
  Wait(4.5);
  EXPECT_TRUE(end->isVisible()) << "11 seconds or less are left";
  Shot("scene_bars_arena_end");
  Wait(11);
  EXPECT_FALSE(end->isVisible()) << "the time is up";

  // The other role's head stands aside in the arena, and comes back elsewhere.
  const auto& head = *MainuiCtrl::GetView().FindPart<MainuiHeadBar>();
  EXPECT_NE(head.GetOtherRoleHeadPosition(), Vec2(100, -5));
  Enter("@teleport 2");
  EXPECT_FALSE(CrossExpeditionCtrl::GetArenaBar());
  EXPECT_EQ(head.GetOtherRoleHeadPosition(), Vec2(100, -5));
}

}  // namespace
}  // namespace tavo
