/*
 * Plays the TiShuTask window through its buttons and compares its label of remaining times with
 * the config and with what TaskData has from the server. The label follows the day's limit plus
 * the times bought less the times done, and stops at zero. Entering closes the window, so a case
 * that goes on must open it again.
 */
#include "config/task_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/base_view.h"
#include "game/common/view_def.h"
#include "game/task/task_data.h"
#include "game/task/task_strings.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kToken = 6600;

class TianShuTask : public PlayingTest {
 protected:
  void OpenWindow() {
    ViewDef("TiShuTask").Open();
    Wait(1);
  }
  // Needs OpenWindow first, since the view object is used without a test for null.
  static bool IsOpen() { return ViewDef("TiShuTask").view_obj->IsOpen(); }
  std::string RemainingText() const { return dynamic_cast<XText&>(*Find("lbl_task_num")).getString(); }
};

TEST_F(TianShuTask, EnteringUsesATimeAndTheRewardCostsTokens) {
  const TianShuConfig& config = Config(TianShuRenWuConfig);
  OpenWindow();
  EXPECT_EQ(RemainingText(), std::to_string(config.daylimit));
  EXPECT_TRUE(Shows("拥有天书令:0"));
  Shot("tianshu");

  Tap("btn_enter");
  EXPECT_FALSE(IsOpen());
  ASSERT_TRUE(RunUntil([] { return TaskData::Instance().GetHadCompeleteNum().done == 1; }, 3));

  Gm("@additem " + std::to_string(kToken) + " 4");
  OpenWindow();
  EXPECT_EQ(RemainingText(), std::to_string(config.daylimit - 1));
  EXPECT_TRUE(Shows("拥有天书令:4")) << "a bag change turns the count green";
  const int64_t potions = BagData::Instance().GetItemNumInBagById(5937);
  Tap("btn_get_reward2");
  ASSERT_TRUE(RunUntil([&] { return BagData::Instance().GetItemNumInBagById(5937) == potions + 10; }, 3))
      << "the double reward";
  // The count ends at 4, where it began, so it could not show by itself that a reward was taken.
  // The ten potions above show that.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kToken), 2 + 2) << "two spent, two more in the reward";
}

TEST_F(TianShuTask, TimesCanBeBoughtUpToTheLimit) {
  Gm("@addmoney 15 1000");
  OpenWindow();
  const TianShuConfig& config = Config(TianShuRenWuConfig);
  for (int bought = 1; bought <= config.maxBuyTimes; ++bought) {
    Tap("lbl_buy_time");
    EXPECT_TRUE(Shows(Format(Language::Task::BuyTimeTxt, config.buyTmsCost.front().count.value_or(0))));
    Tap("确定");
    // Each purchase is awaited before the next tap, so that the label and the dialog work from the
    // new count.
    ASSERT_TRUE(RunUntil([&] { return TaskData::Instance().GetHadCompeleteNum().bought == bought; }, 3));
  }
  Wait(0.5);
  EXPECT_EQ(RemainingText(), std::to_string(config.daylimit + config.maxBuyTimes));
  EXPECT_FALSE(Find("lbl_buy_time")->isTouchEnabled()) << "no more to buy";
}

TEST_F(TianShuTask, MoreDoneThanAllowedLeavesNoneRatherThanLess) {
  OpenWindow();
  // With a limit of 3, for example, 3 + 1 - 5 would give -1, and the label must show 0.
  Push(SCGetHadCompeleteTime{.complete_time = 5, .buy_time = 1});
  EXPECT_EQ(RemainingText(), "0");
}

}  // namespace
}  // namespace tavo
