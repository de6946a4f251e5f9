/*
 * Opens the recharge page in a running game and checks that its counts, balances and marks follow
 * the role's state. GM commands set that state, either before the page opens or while it is
 * showing, and a short wait lets the change reach the labels. The payment test goes further,
 * through the confirmation to the order received by the sandbox's web side and back to the row.
 */
#include "base/format.h"
#include "config/chongzhi_cfg.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_consumes.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/chongzhi/chongzhi_strings.h"
#include "game/common/game_math.h"
#include "game/common/view_def.h"
#include "host/user_default.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{FreePayCfg, PrivilegeCardCfg, PayMoneyLevelCfg, OtherMoneyCfg};

class RechargePage : public PlayingTest {
 protected:
  // Returns void because the ASSERT macros need it. A failed one leaves only this helper, so the
  // calling test still runs on.
  void OpenPage() {
    ViewDef("ZsVip#Recharge").Open();
    Wait(1.5);
    ASSERT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
    ASSERT_TRUE(ViewDef("ZsVip").IsOpen()) << "the page lives in the noble VIP window";
  }
};

TEST_F(RechargePage, TodaysFreeRechargesCountTheCardsHeld) {
  Gm("@privilege 1");
  Gm("@freerecharge 2");
  Wait(0.5);
  OpenPage();
  EXPECT_THAT(Texts(), Has("今日免费充值：2/2次")) << "one a day, and one of card 1";
  Shot("recharge_page");
  Tap("btn_1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(Format(Language::ChongZhi::Text_4, 10))) << "the confirmation names the round's seconds";

  // Only the number left drops; the day's total stays 2, and the open page must redraw without
  // being opened again.
  Gm("@freerecharge 0");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("今日免费充值：0/2次"));
}

// Coins and diamonds that change while the page is open, such as the protection's purchases, show at its foot as
// in the top bar.
TEST_F(RechargePage, TheBalancesAtItsFootFollowTheTopBar) {
  OpenPage();
  // The label must be on screen and be an XText, since neither the search nor the cast is checked
  // before use.
  const auto shown = [this](const char* label) { return std::dynamic_pointer_cast<XText>(Find(label))->getString(); };
  // The expected text is built from the role's current count, so no starting amount is written
  // into the test.
  const auto role_has = [](tagAwardType money) {
    return GameMath::GetStringShowMoneynum(BagConsumes::GetConsumesCount(0, money));
  };
  // The texts from before the change are kept to show that each label really moved; matching the
  // role's count alone would not show that.
  const std::string coins = shown("lbl_coin_num"), diamonds = shown("lbl_yb_num");
  Gm("@addmoney 1 -50");  // a purchase of the protection
  Wait(0.5);
  EXPECT_NE(shown("lbl_coin_num"), coins);
  EXPECT_EQ(shown("lbl_coin_num"), role_has(tagAwardType::qatMoney));
  Gm("@addmoney 3 1000");
  Wait(0.5);
  EXPECT_NE(shown("lbl_yb_num"), diamonds);
  EXPECT_EQ(shown("lbl_yb_num"), role_has(tagAwardType::qatYuanbao));
}

TEST_F(RechargePage, NoFreeRechargeLeftSaysSoAndOpensNothing) {
  // Set before the page opens, so the button is tapped with nothing left from the start.
  Gm("@freerecharge 0");
  Wait(0.5);
  OpenPage();
  Tap("btn_1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(Language::ChongZhi::NoTimesLeft));
  EXPECT_FALSE(ViewDef("FreeRecharge").IsOpen());
}

TEST_F(RechargePage, ARowPaysItsPriceAndItsRebateMarkGoesOnceUsed) {
  Gm("@doublerebate 1");
  Wait(0.5);
  OpenPage();
  EXPECT_THAT(Texts(), Has(Format(Language::ChongZhi::RebateTimes, 1)));
  Tap("ph_items_list/item_1");
  EXPECT_TRUE(Find("ph_items_list/item_1/img_select")) << "the row is selected as it pays";
  ASSERT_TRUE(ConfirmPayment());
  // The order goes out some time after the confirmation, so the test runs the game until it
  // arrives, for at most 5 seconds, before reading it.
  ASSERT_TRUE(RunUntil([&] { return !sandbox().web().Requests("/dev/pay.php").empty(); }, 5));
  const auto order = sandbox().web().Requests("/dev/pay.php").front();
  EXPECT_EQ(order.Param("type"), "0");
  EXPECT_EQ(order.Param("amount"), "10");
  // Waits for the payment's result to reach the config. Its entries count from 0 and the rows from
  // 1, so entry 0 is item_1. The mark on item_2 must stay, as each tier uses up its own rebate.
  ASSERT_TRUE(RunUntil([] { return ChongzhiData::Instance().GetRechargeCfg()[0].show_double == 1; }, 5));
  Wait(0.5);
  EXPECT_FALSE(Find("ph_items_list/item_1/img_ratio")) << "the 2000 tier's one rebate is used";
  EXPECT_TRUE(Find("ph_items_list/item_2/img_ratio"));
}

TEST_F(RechargePage, TheGuideEffectShowsOnceOnADevice) {
  // Overwrites whatever an earlier run left under this key, so that the next opening counts as the
  // first on the device.
  UserDefault::getInstance().setStringForKey("free_recharge_guide", "");
  OpenPage();
  // The flag is written as soon as the effect shows, not when the page closes.
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("free_recharge_guide"), "1");
  EXPECT_TRUE(Find("guide_effect")) << "the first show on a device";
  ViewDef("ZsVip#Recharge").Close();
  Wait(0.5);
  OpenPage();
  EXPECT_FALSE(Find("guide_effect")) << "gone at the next show";
}

TEST_F(RechargePage, ThePacketsButtonOpensTheNobleRedPackets) {
  OpenPage();
  Tap("btn_3");
  Wait(1.5);
  EXPECT_TRUE(ViewDef("ZsVipRedpacker").IsOpen());
}

}  // namespace
}  // namespace tavo
