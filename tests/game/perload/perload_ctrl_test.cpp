/*
 * Runs the preloader from its idle 100 percent and records the progress it reports until it is
 * back at 100.
 */
#include "game/perload/perload_ctrl.h"

#include "tests/support/game_test.h"

namespace tavo {
namespace {

using PerloadTest = GameTest;

TEST_F(PerloadTest, ReportsEachPartByItsWeight) {
  PerloadCtrl& perload = PerloadCtrl::Instance();
  EXPECT_EQ(perload.GetPercent(), 100);
  std::vector<double> heard;
  const Handle callback = perload.SetCallbackFunc([&](double percent) { heard.push_back(percent); });
  perload.Start();
  EXPECT_LT(perload.GetPercent(), 100);
  ASSERT_TRUE(RunUntil([&] { return perload.GetPercent() == 100; }));
  // Parts weighing 20, 40 and 40 fit every sequence allowed here, whichever finishes first.
  EXPECT_THAT(heard, testing::ElementsAre(testing::AnyOf(20, 40), testing::AnyOf(60, 80), 100));
}

}  // namespace
}  // namespace tavo
