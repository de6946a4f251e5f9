// Days four to seven of a new role's week, through the driver and by taps: a payment and what it brings, the welfare
// windows day after day, the activity hall, a boss of the boss hall, a floor of the tower, a dungeon, and a trip to the
// cross server and home. GM lines only stand in for the hours of play between: the calendar, the level, money.
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/inventory.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_server.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyDays : public LoginTest {
 protected:
  // The role of the week, who played days one to three: level 80 by now, and the calendar on `day`.
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "weekday", .name = "s1.行者"}));
    Gm("@level 80");
    Wait(0.5);
    DismissItemOffers();
  }
  void ToDay(int day) {
    Gm("@passday " + std::to_string(day - today_));
    today_ = day;
    Wait(0.5);
  }
  void CloseAll() {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
  // Opens a HUD icon's window and waits until it is there.
  void OpenByIcon(const std::string& icon, const std::string& link) {
    Tap(icon);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << icon << " opens " << link;
    Wait(0.5);
  }
  std::vector<std::string> VipDigits() const {
    const NodePtr digits = Find("rich_vip");
    return digits ? ShownPictures(*digits) : std::vector<std::string>{};
  }
  static double InBag(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }
  int64_t Gold() { return role().Get(OBJ_ATTR::ACTOR_GOLD); }

  int today_ = 1;
};

// Day four: the first payment. The first-charge window leads to the recharge page, an order is paid through the
// sandbox's payment road, the gold shows on the frame and the VIP grade on the HUD, and the first charge's day reward
// goes into the bag.
TEST_F(JourneyDays, DayFourAPaymentBringsGoldVipAndTheFirstChargeReward) {
  ToDay(4);
  const int64_t gold = Gold();
  EXPECT_THAT(VipDigits(), testing::ElementsAre("num_11_vip", "num_11_0"));
  OpenByIcon("ChargeFirst", "ChargeFirst");
  Shot("days_first_charge");
  Tap("layout_first_charge_btn");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ZsVip#Recharge").IsOpen(); }, 3));
  Wait(1);
  EXPECT_THAT(Texts(), Has("10000钻石"));
  Tap("ph_items_list/item_3");
  ASSERT_TRUE(RunUntil([&] { return Gold() > gold; }, 5)) << "the order is credited";
  Wait(0.5);
  const auto orders = sandbox().web().Requests("/dev/pay.php");
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Param("amount"), "50");
  EXPECT_EQ(Gold(), gold + 10000);
  EXPECT_THAT(Texts(), Has("1.01万")) << "the frame's yuanbao";
  Shot("days_recharged");
  ViewDef("ZsVip").Close();
  Wait(0.5);
  EXPECT_THAT(VipDigits(), testing::ElementsAre("num_11_vip", "num_11_6")) << "10000 gold make VIP 6";
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_VIP_GRADE), 6);

  // Back on the first-charge window, the day's reward can be taken.
  ASSERT_TRUE(ViewDef("ChargeFirst").IsOpen());
  ASSERT_TRUE(Find("layout_get_first_gift_btn"));
  const double pills = InBag(5937), stones = InBag(338);
  Tap("layout_get_first_gift_btn");
  Wait(1);
  EXPECT_EQ(InBag(5937), pills + 20) << "the first day's reward";
  EXPECT_EQ(InBag(338), stones + 3);
  EXPECT_EQ(sandbox::CountItem(role(), 5937), InBag(5937));
  Shot("days_first_charge_taken");
}

// Days four to seven: the welfare hall. Its sign-in page signs today when it shows, day after day, and the chest of two
// signed days opens; the online time pays the day's first reward; the seven-day login pays a day that has come.
TEST_F(JourneyDays, DaysFourToSevenTheWelfareHallSignsInDayAfterDayAndPays) {
  const auto open_sign_in = [this] {
    Tap("MainuiChildWelfare");
    Wait(0.5);
    OpenByIcon("MainuiChildWelfare/Welfare#DailyRignIn", "Welfare#DailyRignIn");
  };
  // Day four: today's cell signs by itself, for its level pill.
  ToDay(4);
  const double pills = InBag(6210);
  open_sign_in();
  EXPECT_THAT(Texts(), Has("本月累积签到次数：1"));
  EXPECT_EQ(InBag(6210), pills + 1);
  EXPECT_TRUE(Find("item_4/img_already_receive"));
  EXPECT_TRUE(Find("item_3/img_receive_stamp")) << "a missed day can be found back";
  Shot("days_sign_in");

  // Ten minutes online pay the first online reward.
  Gm("@online 600");
  Tap("在线奖励");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#OnlineReward").IsOpen(); }, 2));
  Wait(0.5);
  const double beads = InBag(351);
  Tap("ph_list/item_1/btn_get_award");
  Wait(1);
  EXPECT_EQ(InBag(351), beads + 1);
  Shot("days_online_reward");

  // The seven-day login: four days have come; the fourth pays two middle level pills.
  Tap("七日登录");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#LoginReward").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("累计登陆天数：4"));
  const double middle = InBag(6211);
  Tap("ph_card_list/item_4");
  Wait(0.3);
  Tap("layout_login_reward/btn_get_award");
  Wait(1);
  EXPECT_EQ(InBag(6211), middle + 2);
  EXPECT_THAT(ShownPictures(*Find("ph_card_list/item_4")), testing::Contains("stamp_1")) << "the taken stamp";
  Shot("days_login_reward");
  CloseAll();

  // Days five to seven: each day's first look signs that day, and two signed days open the first chest.
  for (int day = 5; day <= 7; ++day) {
    ToDay(day);
    open_sign_in();
    EXPECT_THAT(Texts(), Has("本月累积签到次数：" + std::to_string(day - 3))) << "day " << day;
    if (day == 5) {
      const double bags = InBag(352);
      Tap("layout_chest_1");
      ASSERT_TRUE(RunUntil([] { return ViewDef("AddSignRewardTips").IsOpen(); }, 2));
      EXPECT_THAT(Texts(), Has("本月累积签到2天可领取以下奖励"));
      Shot("days_sign_in_chest");
      Tap("领取");
      Wait(1);
      EXPECT_EQ(InBag(352), bags + 1) << "the chest of two days";
    }
    CloseAll();
  }
}

}  // namespace
}  // namespace tavo
