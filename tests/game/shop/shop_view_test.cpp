#include "game/bag/bag_data.h"
#include "game/common/feature_tables.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shop/quick_buy_with_confirm.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_views.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class ShopWindow : public PlayingTest {
 protected:
  void OpenTab(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
};

TEST_F(ShopWindow, TheCountStaysWithinWhatTheBalancePaysAndBuysThatMany) {
  Gm("@attr 93 45");  // 45 gold: two of the experience pills at 20
  OpenTab("Shop#Prop");
  EXPECT_TRUE(Shows("经验丹"));
  EXPECT_TRUE(Shows("当前剩余购买数量："));
  EXPECT_TRUE(Shows("2")) << "the count is the smaller of the day's 5 and the 2 that 45 gold pay";
  EXPECT_TRUE(Find("ph_items_list/item_1/img_select")) << "the first offer is selected and marked";
  Tap("btn_plus");
  Wait(0.3);
  EXPECT_TRUE(Shows("已达到最大数量"));
  Shot("shop_prop");

  TestNet net;
  Tap("btn_buy");
  Wait(0.5);
  const auto sent = net.Take<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tuple(sent[0].buy_id, sent[0].buy_count, sent[0].auto_use), std::tuple(301, 2, 0));
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), 5);
  ASSERT_TRUE(Find("lbl_yuanbao_num"));
  EXPECT_EQ(dynamic_cast<XText&>(*Find("lbl_yuanbao_num")).getString(), "5")
      << "the balance at the foot follows the purchase, as the row's does";
  // The purchase changed the balance: the row's count is worked out again, and one unit is still 1.
  EXPECT_TRUE(Shows("当前剩余购买数量："));
  Tap("btn_minus");
  Tap("btn_buy");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSBuyItemFromStore>().empty()) << "a balance below one price buys nothing";
  EXPECT_TRUE(Shows("钻石不足，是否前往充值？"));
}

// On the treasure tab, paid in bound diamonds: a row with a day limit counts down what is left, and its count goes no
// higher than that, which is all the store would sell; a row without one reads 1 left, yet sells as many as the
// balance pays.
TEST_F(ShopWindow, TheTreasureTabSellsWithinTheDayLimit) {
  Gm("@addmoney 2 1000");  // 1200 bound diamonds
  OpenTab("Shop#Bind_yuan");
  EXPECT_TRUE(Shows("每日限购: 10 / 10"));
  EXPECT_TRUE(Shows("当前剩余购买数量：10"));
  TestNet net;
  Tap("btn_plus");
  Wait(0.3);
  EXPECT_TRUE(Shows("已达到最大数量")) << "no more than the 10 left";
  Tap("btn_buy");
  Wait(0.5);
  const auto sent = net.Take<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].buy_count, 10);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6303), 10);
  EXPECT_TRUE(Shows("当前剩余购买数量：0"));
  Tap("btn_plus");
  Tap("btn_buy");
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6303), 10) << "nothing is left today";

  const int64_t balance = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD);
  Tap("ph_items_list/item_5");
  Wait(0.3);
  EXPECT_TRUE(Shows("神羽"));
  EXPECT_TRUE(Shows("当前剩余购买数量：1"));
  Tap("btn_plus");
  Tap("btn_plus");
  Tap("btn_buy");
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(3477), 3);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD), balance - 3 * 15);
}

// A refusal that comes without the server's reason says that the purchase failed; one with its reason says only that.
TEST_F(ShopWindow, ARefusedPurchaseSaysItFailed) {
  TestNet net;
  net.Deliver(SCBuyResult{.is_succeed = false});
  Wait(0.3);
  EXPECT_TRUE(Shows("购买失败")) << testing::PrintToString(Texts());
  Wait(3);
  EXPECT_FALSE(Shows("购买失败"));

  net.Deliver(SCSystemTipsMsg{.tips_type = 2, .content = "货币不足"});
  net.Deliver(SCBuyResult{.is_succeed = false});
  Wait(0.3);
  EXPECT_TRUE(Shows("货币不足"));
  EXPECT_FALSE(Shows("购买失败"));
  net.Deliver(SCBuyResult{.is_succeed = true});
  Wait(0.3);
  EXPECT_FALSE(Shows("购买失败"));
}

// The item tab shows three lines of two; a finger drags the rest into sight, down to the last row, which a tap picks.
TEST_F(ShopWindow, EveryRowOfTheItemTabCanBeDraggedIntoSightAndPicked) {
  OpenTab("Shop#Prop");
  const std::vector<StoreRow> rows = ShopNormalView::RowsOf(ViewDef("Shop#Prop"));
  ASSERT_GT(rows.size(), 6u);
  const std::string last = "ph_items_list/item_" + std::to_string(rows.size());
  EXPECT_FALSE(Visible(last));
  for (int drag = 0; drag < 4; ++drag) Drag(Vec2(480, 150), Vec2(480, 600));
  Wait(1);
  ASSERT_TRUE(Visible(last));
  Tap(last);
  Wait(0.3);
  EXPECT_TRUE(Find(last + "/img_select"));
  EXPECT_TRUE(Shows(ItemData::GetItemName(rows.back().item))) << "its name heads the purchase panel";
}

// A teleport stone is sold by the fifty uses that one stone holds; another offer's cell shows its count of one.
TEST_F(ShopWindow, ATeleportStoneOfferReadsFiftyUses) {
  OpenTab("Shop#Prop");
  const std::vector<StoreRow> rows = ShopNormalView::RowsOf(ViewDef("Shop#Prop"));
  const auto stone = std::ranges::find(rows, 6094, &StoreRow::item);
  ASSERT_NE(stone, rows.end());
  const std::string cell = "ph_items_list/item_" + std::to_string(stone - rows.begin() + 1);
  for (int drag = 0; drag < 4 && !Visible(cell); ++drag) Drag(Vec2(480, 150), Vec2(480, 450));
  Wait(1);
  const NodePtr offer = Find(cell);
  ASSERT_TRUE(offer);
  EXPECT_THAT(ShownTexts(*offer), testing::Contains("50")) << "buyOnceCount 1 times 50";
  EXPECT_THAT(ShownTexts(*offer), testing::Not(testing::Contains("1")));
}

TEST_F(ShopWindow, ARowOfALaterDayIsListedFromThatDayOn) {
  const auto has_row = [] {
    const auto rows = ShopNormalView::RowsOf(ViewDef("Shop#Yongzhe"));
    return std::ranges::any_of(rows, [](const StoreRow& row) { return row.id == 908; });
  };
  Gm("@openday 2");
  Wait(0.3);
  EXPECT_FALSE(has_row());
  Gm("@openday 3");
  Wait(0.3);
  EXPECT_TRUE(has_row());
}

TEST_F(ShopWindow, TheNoblePageAsksItsLevelAndStampsWhatIsBought) {
  Gm("@attr 93 1000");
  OpenTab("Shop#Noble");
  EXPECT_TRUE(Shows("每人只能购买一次"));
  EXPECT_TRUE(Shows("贵族等级需求：1"));
  TestNet net;
  Tap("btn_buy");
  Wait(0.3);
  EXPECT_TRUE(Shows("需要贵族1才可购买"));
  EXPECT_TRUE(net.Take<CSBuyItemFromStore>().empty());

  net.Deliver(SCShopLimitInfo{.shop_limit_list = {{601, 0}}});
  Wait(0.5);
  EXPECT_TRUE(Find("ph_items_list/item_1/img_have_buy"));
  EXPECT_EQ(ViewDef("Shop#Noble").IsOpen(), true);
  Shot("shop_noble");
}

TEST_F(ShopWindow, TheMysticalCountdownRunsAgainAfterAnotherTabAndAsksAtZero) {
  Gm("@charge 200");  // the shop opens at 200 gold charged
  TestNet net;
  OpenTab("Shop#Mystical");
  ASSERT_EQ(net.Take<CSRefreshMysticalItemReq>().size(), 1u) << "before any data the page asks with type 0";
  Wait(0.5);
  EXPECT_FALSE(ShopData::Instance().GetMysticalShopList().empty());
  EXPECT_TRUE(Shows("剩余刷新次数："));
  Shot("shop_mystical");

  OpenTab("Shop#Prop");
  OpenTab("Shop#Mystical");
  // A short countdown: the page must run it down and ask once at 0.
  net.Deliver(
      SCMysticalShopInfo{.refre_left_time = 3, .item_list = ShopData::Instance().GetMysticalShopData().item_list});
  net.Take<CSRefreshMysticalItemReq>();
  OpenTab("Shop#Prop");
  OpenTab("Shop#Mystical");
  Wait(4);
  const auto asked = net.Take<CSRefreshMysticalItemReq>();
  ASSERT_EQ(asked.size(), 1u) << "a countdown stopped by another tab starts again when the page shows";
  EXPECT_EQ(asked[0].refresh_type, 0);
}

// Buy all asks once for each slot shown: not for a slot without an id, one sent twice, or one whose price, read as
// 0xFFFFFFFF, is below 0.
TEST_F(ShopWindow, BuyAllSkipsSlotsWithoutAnIdAndARefreshAsksFirst) {
  Gm("@charge 200");
  OpenTab("Shop#Mystical");
  TestNet net;
  net.Deliver(SCMysticalShopInfo{.refre_left_time = 600,
                                 .item_list = {{.shop_id = 7, .type = 1, .index = 1, .money_type = 3, .price = 10},
                                               {.shop_id = 0, .type = 1, .index = 2, .money_type = 2, .price = 10},
                                               {.shop_id = 8, .type = 2, .index = 1, .money_type = 1, .price = 10},
                                               {.shop_id = 7, .type = 1, .index = 1, .money_type = 3, .price = 10},
                                               {.shop_id = 10, .type = 1, .index = 2, .money_type = 3, .price = -1},
                                               {.shop_id = 9, .type = 1, .index = 3, .price = 10, .zhekou = 85}}});
  Wait(0.5);
  EXPECT_TRUE(Find("ph_myshop_list/item_4"));
  EXPECT_FALSE(Find("ph_myshop_list/item_5")) << "four offers shown";
  EXPECT_FALSE(Shows("-1"));
  Tap("btn_buy_all");
  Wait(0.2);
  const auto sent = net.Take<CSBuyMysticalItemReq>();
  std::vector<int> slots;
  for (const auto& request : sent) slots.push_back(request.shop_idx);
  EXPECT_EQ(slots, (std::vector<int>{7, 8, 9}));
  EXPECT_FALSE(Shows("是否花费")) << "buying all asks nothing";

  Tap("btn_re");
  Wait(0.5);
  EXPECT_TRUE(Shows("是否花费20钻石立即刷新神秘商店？"));
  EXPECT_TRUE(net.Take<CSRefreshMysticalItemReq>().empty());
}

TEST_F(ShopWindow, TheLabelOverAnEmptyListTellsTheOpeningOrSaysAllIsBought) {
  using Label = std::pair<std::string, Color3B>;
  EXPECT_EQ(ShopMysticalView::SoldOutText(), Label("累计1元开启（0/1）", COLOR3B::RED));
  Gm("@charge 200");
  Wait(0.3);
  EXPECT_EQ(ShopMysticalView::SoldOutText(), Label("本次已购买完了", COLOR3B::WHITE));
  // Ten refreshes of the table, and card 2 adds two.
  EXPECT_EQ(ShopMysticalView::RefreshesLeft(), 10);
  Gm("@privilege 2");
  Wait(0.3);
  EXPECT_EQ(ShopMysticalView::RefreshesLeft(), 12);
}

TEST_F(ShopWindow, AQuickBuyWithConfirmationHandsThePurchaseToItsCaller) {
  FeatureTables::Instance().Add(Value::ParseJson(R"({"views": {"ConfirmedBuy": {"name": "购买"}}})").value(), "test");
  QuickBuyWithConfirm dialog(ViewDef("ConfirmedBuy"));
  std::vector<std::tuple<int, int64_t, int>> asked;
  dialog.SetConfirmCallback([&](int row, int64_t count, int item, bool) { asked.emplace_back(row, count, item); });
  ViewDef("ConfirmedBuy").Open();
  ViewDef("ConfirmedBuy").Flush(0, "param", Value::Array({351, static_cast<int>(MoneyType::Yuanbao)}));
  Wait(1);
  TestNet net;
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_EQ(asked, (std::vector<std::tuple<int, int64_t, int>>{{301, 1, 351}}));
  EXPECT_TRUE(net.Take<CSBuyItemFromStore>().empty()) << "the caller decides";
  EXPECT_TRUE(dialog.IsOpen());
}

}  // namespace
}  // namespace tavo
