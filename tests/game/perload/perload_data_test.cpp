#include "game/perload/perload_data.h"

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "tests/support/game_test.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using PerloadTest = GameTest;

TEST_F(PerloadTest, ReportsEachPartByItsWeight) {
  PerloadData& perload = PerloadData::Instance();
  // The login screens have started it. The HUD is built at once, and the atlases follow.
  EXPECT_EQ(perload.GetPercent(), 20);
  EXPECT_TRUE(MainuiCtrl::GetView().IsLoadedIndex(0));
  EXPECT_FALSE(MainuiCtrl::GetView().IsOpen());
  std::vector<double> heard;
  const Handle callback = perload.SetCallbackFunc([&](double percent) { heard.push_back(percent); });
  ASSERT_TRUE(RunUntil([&] { return perload.GetPercent() == 100; }));
  EXPECT_THAT(heard, testing::ElementsAre(60, 100));
}

// A second object is refused as the instance, and still runs the parts: with the callback given to Start, every
// weight is counted before any part finishes.
TEST_F(PerloadTest, ACallbackGivenToStartHearsEveryPart) {
  const ExpectedError twice("[PerloadCtrl]:Attempt to create singleton twice!");
  PerloadData perload_again;
  EXPECT_NE(&PerloadData::Instance(), &perload_again);
  EXPECT_EQ(perload_again.GetPercent(), 100) << "nothing is weighted yet";
  std::vector<double> heard;
  perload_again.Start([&](double percent) { heard.push_back(percent); });
  ASSERT_TRUE(RunUntil([&] { return perload_again.GetPercent() == 100; }));
  EXPECT_THAT(heard, testing::ElementsAre(20, 60, 100));
}

}  // namespace
}  // namespace tavo
