// A player who closes the game and comes back: the HUD offers after the restart what it offered before, and the
// pages that its buttons lead to tell the same. Each road is tapped as the player did; GM lines stand in for the hours
// of play between.
#include <set>

#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "protocolcommon/obj_attr.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class JourneyReturn : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "returner", .name = "s1.归来"}));
    DismissItemOffers();
  }
  // The buttons that the HUD shows: its feature icons, which are named by the links they open, and the invitations
  // and icons over the bottom bar.
  std::set<std::string> HudButtons() const {
    std::set<std::string> names;
    const Value nodes = DescribeNodes();
    for (const Value& node : nodes.Items()) {
      const std::string name = node["name"].AsString();
      if (name.starts_with("tip_") || name.starts_with("icon_") || (name != "MainUi" && FindViewDef(name)))
        names.insert(name);
    }
    return names;
  }
  void OpenByIcon(const std::string& icon, const std::string& link) {
    Tap(icon);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << icon << " opens " << link;
    Wait(0.5);
  }
  // Leaves the HUD as a player finds it: no window, the day's activities counted again for their invitations, as
  // they are every five seconds, and the invitations slid in from the screen's edge to their places.
  void Settle() {
    ViewManager::Instance().CloseAllView();
    Wait(8);
  }
};

// A role pays 10元 at level 20, below the daily rebate's level of 30, hunts on its level task to 39 and comes back
// after a restart. The rebate's day 1, paid for and now within its level, is to be taken on 每日返利 both before and
// after the restart, and the HUD's buttons are the same: the calendar that invites to pay for a day not yet reached
// was left standing until the restart took it away, and 每日返利 read 未达成 over a day that could be taken.
TEST_F(JourneyReturn, TheHudKeepsItsButtonsThroughARestartAfterTheRebatesLevelIsReached) {
  Gm("@time 15:00");  // in the worship's hours, well after they begin
  Gm("@level 20");
  Gm("@task 20");
  Wait(1);
  OpenByIcon("ZsVip#Recharge", "ZsVip#Recharge");
  const int64_t diamonds = role().Get(OBJ_ATTR::ACTOR_GOLD);
  Tap("ph_items_list/item_1");  // 10元
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) > diamonds; }, 5)) << "paid";
  Settle();
  EXPECT_TRUE(Visible("tip_43")) << "below level 30 the calendar invites to the rebate of the day paid for";

  Gm("@level 39");  // the level task's hunt
  Tap("ph_task_view/item_1");
  Wait(2);
  Settle();
  const std::set<std::string> before = HudButtons();
  Shot("return_before");
  EXPECT_FALSE(before.contains("tip_43")) << "the day paid for waits on 每日返利 instead";
  EXPECT_TRUE(before.contains("tip_22")) << "the worship, open from level 30, invites";
  const auto day_one_can_be_taken = [this](const char* when) {
    Tap("MainuiChildWelfare");  // 福利, and its 返利
    Wait(0.5);
    OpenByIcon("MainuiChildWelfare/Investment#Everyrebate", "Investment#Everyrebate");
    // The rows put the one to take first.
    EXPECT_TRUE(Visible("ph_list/item_1/btn_1")) << when << testing::PrintToString(Texts());
    EXPECT_FALSE(Visible("ph_list/item_1/lbl_1")) << when;
  };
  day_one_can_be_taken("before the restart");
  Shot("return_rebate_before");

  ASSERT_TRUE(Reopen());
  Settle();
  Shot("return_after");
  EXPECT_EQ(HudButtons(), before);
  day_one_can_be_taken("after the restart");
}

}  // namespace
}  // namespace tavo
