/*
 * Tests the dialogs and rows that buy items: how the count is limited by the purse and the day's
 * purchases, what is sent to the server, and what opens instead when money is short. Most tests
 * open a dialog through TipCtrl, change the purse on the sandbox role, tap buttons and compare the
 * labels with the captured purchase requests. The sandbox's own purchase rules are tested too,
 * since the results in the bag depend on them.
 */
#include "core/render_unit.h"
#include "game/bag/bag_data.h"
#include "game/dialogs/buy_renders.h"
#include "game/dialogs/item_alerts.h"
#include "game/dialogs/quick_buy.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/item/item_data.h"
#include "game/shop/shop_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "tests/game/dialogs/buy_row_layout.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kKey = 2353;      // 20 yuanbao, with no limit.
constexpr int kPill = 351;      // 20 yuanbao, five a day.
constexpr int kRevive = 26900;  // 10 yuanbao.

class Buying : public PlayingTest {
 protected:
  // Sets the purse on the server's role and waits for the client to hear of it. It is often called
  // while a dialog is open, which also checks that the dialog follows the change.
  void Own(int64_t yuanbao) {
    role().Set(OBJ_ATTR::ACTOR_GOLD, yuanbao);
    Wait(1);
  }
  // A missing node gives a readable text, so the comparison fails with a message instead of
  // following a null pointer.
  std::string TextOf(const char* name) { return Find(name) ? Find(name)->getShownText() : "(not shown)"; }
};

TEST_F(Buying, TheCountStaysWithinThePurse) {
  TestNet net;
  TipCtrl::OpenQuickBuyItem(kKey);
  Own(50);
  for (const char* button : {"btn_minus", "btn_plus", "btn_plus"}) Tap(button);
  // 50 yuanbao at 20 each pay for 2. Minus leaves the count at its floor of 1, the first plus
  // makes it 2, and the second is refused with the tip.
  EXPECT_EQ(TextOf("lbl_num") + " " + TextOf("label_cost"), "2 40");
  EXPECT_TRUE(Shows("最大数量"));
  Own(999999);
  Tap("btn_max");
  // 999999 / 20 is 49999.95, rounded down.
  EXPECT_EQ(TextOf("lbl_num"), "49999");

  Own(500);
  Tap("img9_buy_num_bg");
  for (const char* key : {"layout_num_9", "btn_num_ok", "btn_OK"}) Tap(key);
  // The purse fell from 999999 to 500 while the dialog stayed open, so the most that can go out is
  // 500 / 20 = 25.
  EXPECT_EQ(net.TakeOne<CSBuyItemFromStore>().buy_count, 25);

  TipCtrl::OpenQuickBuyItem(kKey);
  Own(10);
  // 10 yuanbao do not pay for even one, yet the count shows 1 and not 0. The shortage is dealt
  // with on OK, which sends nothing and replaces the dialog with the tip on how to get yuanbao.
  EXPECT_EQ(TextOf("lbl_num"), "1");
  Tap("btn_OK");
  EXPECT_TRUE(net.Take<CSBuyItemFromStore>().empty());
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen() && !ViewDef("QuickBuy").IsOpen());
  EXPECT_EQ(TextOf("lbl_item_name"), ItemData::GetItemName(MoneyTypeDef(MoneyType::Yuanbao)));
}

// Pills sell five a day: after two, the quick buy's max, plus and keypad stop at the three left, which the server
// sells, where they offered all that the purse pays for and the server refused the purchase whole.
TEST_F(Buying, TheQuickBuyStopsAtTheDaysPurchasesLeft) {
  Own(1000);
  ShopCtrl::BuyItemFromStore(ShopData::GetItemPriceCfg(kPill)->id, 2, kPill, false);
  Wait(0.3);
  // Read after the first purchase, so the gain at the end is that of the dialog's purchase alone.
  const double held = BagData::Instance().GetItemNumInBagById(kPill);
  TestNet net;
  TipCtrl::OpenQuickBuyItem(kPill);
  Wait(0.5);
  Tap("btn_max");
  // The purse of 1000 would still pay for far more than 3, so it is the day limit that holds here.
  EXPECT_EQ(TextOf("lbl_num"), "3");
  Tap("btn_plus");
  EXPECT_TRUE(Shows("最大数量"));
  Tap("img9_buy_num_bg");
  for (const char* key : {"layout_num_9", "btn_num_ok"}) Tap(key);
  EXPECT_EQ(TextOf("lbl_num"), "3");
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_EQ(net.TakeOne<CSBuyItemFromStore>().buy_count, 3);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPill), held + 3);
}

TEST_F(Buying, TheSandboxSellsWithinThePurseAndTheDayLimit) {
  const int row = ShopData::GetItemPriceCfg(kPill)->id;
  const auto buy = [&](int count, bool auto_use = false) {
    ShopCtrl::BuyItemFromStore(row, count, kPill, auto_use);
    Wait(0.2);
  };
  Own(50);
  const double held = BagData::Instance().GetItemNumInBagById(kPill);
  for (const int count : {3, -1, 2}) buy(count);
  // Three pills would cost 60 and a count of -1 is no purchase, so only the last order goes
  // through: 50 - 40 = 10.
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 10);
  Own(1000);
  // Two of the five are used, so four more are refused as a whole instead of being cut to three.
  buy(4);
  buy(1, true);
  // The single pill bought with auto_use is consumed at once and never adds to the bag. It still
  // counts for the day, which leaves 5 - 2 - 1 = 2.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPill), held + 2);
  EXPECT_EQ(ShopData::Instance().GetShopLeftBuyTimes(row), 2);
}

TEST_F(Buying, QuickTipsStepsAndLeavesTheMoneyToTheServer) {
  TestNet net;
  // The setting holds for one tip only: the first round sends auto_use 1 and the second falls back
  // to 0.
  UiInstanceMgr::Instance().GetQuickTips().SetOnceAutoUse(true);
  for (const int auto_use : {1, 0}) {
    TipCtrl::OpenQuickTipItem(false, kKey, MoneyType::Yuanbao, 1, 10);
    Own(500);
    for (const char* button : {"btn_minus", "btn_plus", "btn_plus"}) Tap(button);
    // The purse is emptied after the count is chosen. The request still goes out with 20, unlike
    // the quick buy, which checks the purse itself.
    Own(0);
    Tap("btn_OK");
    const auto request = net.TakeOne<CSBuyItemFromStore>();
    EXPECT_EQ(std::pair(request.buy_count, request.auto_use), std::pair(20, auto_use));
  }
}

TEST_F(Buying, ATipShowsNothingOfTheItemBeforeIt) {
  TipCtrl::OpenNewBuyTip(
      "{reward;0;351;3}{viewLink;QuickBuy;去商城}{color;edd9b2;精彩活动}{moveto;1;远方;openDayMin#12}");
  Own(1000);
  // All five purchases are left, and the way marked openDayMin#12 is not listed.
  EXPECT_TRUE(Shows("5 / 5") && Shows("精彩活动") && !Shows("远方"));
  Tap("btn_cancel");

  // The second number is what is left today, not what was bought, as the "2 / 5" below shows.
  Push(SCShopLimitInfo{.shop_limit_list = {{ShopData::GetItemPriceCfg(kPill)->id, 2}}});
  ViewDef("NewBuyTip").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("2 / 5"));
  for (const char* button : {"btn_plus", "btn_plus", "btn_plus"}) Tap(button);
  EXPECT_EQ(TextOf("lbl_num"), "5") << "this tip stops at the whole day limit, not at the purchases left";
  TipCtrl::OpenNewBuyTip("{reward;0;2353;1}");
  Wait(1);
  // This item has no day limit and its text names no ways, so anything of the kind on the screen
  // would be left over from the tip before.
  EXPECT_FALSE(Shows("每日限购") || Shows("去商城"));
}

// The tip opens at the count it is asked for, whatever the purse pays for, and sends nothing that it cannot pay.
TEST_F(Buying, ANewBuyTipOpensAtItsCountAndSendsOnlyWhatIsPaidFor) {
  TestNet net;
  Own(200);
  TipCtrl::OpenNewBuyTip("{reward;0;2353;30}");
  Wait(1);
  // The purse pays for 10 at most, yet the tip keeps the 30 it was given and shows their full cost
  // of 600.
  EXPECT_EQ(TextOf("lbl_num") + " " + TextOf("label_cost"), "30 600");
  Tap("btn_OK");
  EXPECT_TRUE(net.Take<CSBuyItemFromStore>().empty());
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen() && !ViewDef("NewBuyTip").IsOpen());
  EXPECT_EQ(TextOf("lbl_item_name"), ItemData::GetItemName(MoneyTypeDef(MoneyType::Yuanbao)));
}

TEST_F(Buying, AWayOpensItsViewOrAsksBeforeATeleport) {
  const auto open = [&] {
    TipCtrl::OpenBuyTip("{reward;15;0;1}{color;edd9b2;精彩活动}{viewLink;QuickBuy;去商城}{moveto;21;去押镖}");
    Wait(1);
  };
  open();
  // The first entry is plain text with no target, so tapping it leads nowhere. The third is a
  // teleport and asks first, and the tip stays until the question is confirmed.
  Tap("item_1/layout_move_to");
  Tap("item_3");
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen());
  Wait(1);
  Tap("btn_OK");
  EXPECT_FALSE(ViewDef("BuyTip").IsOpen());
  open();
  Tap("item_2/layout_move_to");
  // A view link needs no question: it opens its view and closes the tip at once.
  EXPECT_TRUE(ViewDef("QuickBuy").IsOpen() && !ViewDef("BuyTip").IsOpen());
}

TEST_F(Buying, TheSpecialAlertFollowsTheBag) {
  int closes = 0;
  SpecialAlertBuy alert({}, {}, [&] { ++closes; });
  alert.SetShowConetent(kRevive);
  // Stands in for the shop: the server role adds the item to the bag, and the open alert has to
  // notice the change by itself.
  alert.SetBuyFunc([&] { role().Send(SCAddOneItemToBag{.equip = {.item_id = kRevive, .num = 1, .series = {9001}}}); });
  alert.Open();
  Own(10);
  EXPECT_THAT(Texts(), Has("拥有0个"));
  Tap("btn_Buy");
  EXPECT_THAT(Texts(), Has("拥有1个"));
  Tap(Vec2(20, 400));
  // Closing after a purchase does not call the close function. The second round closes without
  // buying, and then it is called once.
  EXPECT_EQ(std::pair(closes, alert.IsOpen()), std::pair(0, false));
  alert.Open();
  Wait(0.5);
  Tap(Vec2(20, 400));
  EXPECT_EQ(std::pair(closes, alert.IsOpen()), std::pair(1, false));

  // The wing's attribute dialog has nothing to show.
  WingAttrFight wing;
  wing.Open();
  Wait(0.5);
  EXPECT_FALSE(wing.IsOpen());
  EXPECT_FALSE(wing.GetOkBtn() || wing.GetIsNolongerTips());
}

TEST_F(Buying, OnlyTheQuickRowHeedsTheDayLimit) {
  TestNet net;
  // No pills are left today, which is the case that tells the two rows apart.
  net.Deliver(SCShopLimitInfo{.shop_limit_list = {{ShopData::GetItemPriceCfg(kPill)->id, 0}}});
  // The row is passed as a temporary, which lives until the end of the calling statement, so it
  // still exists when its button is tapped.
  const auto requests = [&]<class Row>(Row&& row, int item_id, const char* shown) {
    row.SetUiConfig(QuickBuyRowLayout());
    row.SetPosition({300, 300});
    HandleRenderUnit().AddUi(row.GetView(), 10);
    row.SetData(QuickBuyRow{.item_id = item_id, .shop_index = 3});
    Wait(0.1);
    EXPECT_THAT(Texts(), Has(shown));
    Tap("btn_buy");
    return net.Take<CSBuyItemFromStore>().size();
  };
  // The quick row sends nothing at 0 left, while the plain row shows the same 0 and sends all the
  // same. The key has no day limit, so its 0 does not hold the quick row back.
  EXPECT_EQ(requests(CommonQuickBuyRender(), kPill, "今日还可购买0次"), 0u);
  EXPECT_EQ(requests(CommonBuyRender(), kPill, "每日限购：0 / 5"), 1u);
  EXPECT_EQ(requests(CommonQuickBuyRender(), kKey, "今日还可购买0次"), 1u);
}

}  // namespace
}  // namespace tavo
