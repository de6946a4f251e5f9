#include <gmock/gmock.h>

#include "agent/dev/dev_adapter.h"
#include "config/activity_samples_cfg.h"
#include "config/welfare_cfg.h"
#include "game/common/feature_tables.h"
#include "game/common/view_manager.h"
#include "game/shop/shop_ctrl.h"
#include "platform/platform.h"
#include "tests/support/item_models.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{kStoreTables, SecretShopConfig, shop_preview_cfg, SevenDayAwardCfg, ActivitySamples};

constexpr int kStone = 6094;  // In store 1 for bound yuanbao, and in store 3 for yuanbao.
constexpr int kHorn = 26908;  // In store 1, but not on a cross server.

struct Shop : testing::Test, ItemModels {
  ~Shop() override { IS_ON_CROSSSERVER = false; }

  TestNet net;
  DevAdapter agent;
  FeatureTables features;
  ViewManager views;
  ShopCtrl ctrl;
  ShopData& data = ShopData::Instance();
};

TEST_F(Shop, APriceComesFromTheFirstRowThatSuits) {
  const int first = ShopData::GetItemPriceCfg(kStone).value().id;
  const int in_yuanbao = ShopData::GetItemPriceCfg(kStone, MoneyType::Yuanbao).value().id;
  EXPECT_EQ(std::pair(first / 100, in_yuanbao / 100), std::pair(1, 3));
  EXPECT_EQ(ShopData::GetItemPriceCfg(kStone, {}, in_yuanbao)->id, first);
  EXPECT_FALSE(ShopData::GetItemPriceCfg(kStone, MoneyType::Yuanbao, first));
  EXPECT_FALSE(ShopData::GetItemPriceCfg(7101) || ShopData::CanBuy(7101));
  EXPECT_TRUE(ShopData::GetShopCfg(0).empty() && ShopData::GetShopCfg(10).empty());
}

TEST_F(Shop, ACrossServerListsFewerRowsButPricesThemAll) {
  IS_ON_CROSSSERVER = true;
  EXPECT_THAT(ShopData::GetShopCfg(1), testing::Each(testing::Field(&StoreRow::canBuyInCross, 1)));
  EXPECT_FALSE(ShopData::GetShopItemCfgByIndexAndItemId(1, kHorn));
  EXPECT_TRUE(ShopData::GetItemPriceCfg(kHorn) && ShopData::CanBuy(kHorn));
  EXPECT_TRUE(ShopData::GetCrossServerItemCanUse(kHorn) && !ShopData::GetCrossServerItemCanUse(kStone));
}

TEST_F(Shop, LimitsAreMergedByRow) {
  net.Deliver(SCShopLimitInfo{.shop_limit_list = {{5, 3}, {9, 2}}});
  net.Deliver(SCShopLimitInfo{.shop_limit_list = {{5, 0}, {7, 1}}});
  EXPECT_EQ(data.GetShopLeftBuyTimes(5), 0);
  EXPECT_EQ(data.GetShopLeftBuyTimes(9), 2);
  EXPECT_EQ(data.GetShopLeftBuyTimes(6), std::nullopt);
}

TEST_F(Shop, TheMysticalShopCountsDownAndListsWhatIsLeft) {
  net.Deliver(SCMysticalShopInfo{.refre_left_time = 600,
                                 .item_list = {{.shop_id = 1, .type = 2, .index = 1},
                                               {.shop_id = 2, .type = 1, .index = 1, .buy_mark = 1},
                                               {.shop_id = 3, .type = 3, .index = 1},
                                               {.shop_id = 4, .type = 1, .index = 0},
                                               {.shop_id = 5, .type = 1, .index = 2}}});
  const auto offers = data.GetMysticalShopList();
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(std::pair(offers[0].shop_cfg.id, offers[1].data.shop_id), std::pair(4, 5));
  Frame(100);
  EXPECT_NEAR(data.GetMyRefreLeftTime(), 500, 0.01);
  Frame(600);
  EXPECT_EQ(data.GetMyRefreLeftTime(), 0);
}

// A second model or controller is reported with its own line, and the first stays the one that answers.
// The mystical shop is the first tab of the shop window, beside the prop and treasure shops: a good that those sell
// costs it, at its list price, no more than they ask for as many in the same money, so that a discount is a saving.
TEST_F(Shop, TheMysticalShopsListPricesAreNoDearerThanTheShopsBesideIt) {
  int compared = 0;
  for (const MysticalRow& row : Config(SecretShopConfig).material) {
    for (const int store : {3, 4}) {
      for (const StoreRow& offer : ShopData::GetShopCfg(store)) {
        if (offer.item != row.id) continue;
        const StorePrice each = offer.Price();
        const int64_t list = each.type == MoneyType::Yuanbao ? row.yb : each.type == MoneyType::BindYuanbao ? row.bj : 0;
        if (list == 0) continue;
        ++compared;
        EXPECT_LE(list, each.price * row.count / offer.buyOnceCount) << "item " << row.id << " beside store " << store;
      }
    }
  }
  EXPECT_GE(compared, 4);
}

// One amount for each item that the stores (but `skipped`) sell for `money`: checked alike across them, with the row that
// asks it first; and the mystical shop's `listed` price of as many, before its discount, is that amount.
using ListPrices = std::map<int, std::pair<int64_t, int>>;  // item, its price for one item and the row that asks it
ListPrices ListPricesIn(MoneyType money, int skipped = 0) {
  ListPrices list;
  for (int store = 1; store <= 9; ++store) {
    if (store == skipped) continue;
    for (const StoreRow& row : ShopData::GetShopCfg(store)) {
      const StorePrice price = row.Price();
      if (price.type != money) continue;
      EXPECT_GT(row.buyOnceCount, 0) << "row " << row.id;
      if (row.buyOnceCount <= 0) continue;
      EXPECT_EQ(price.price % row.buyOnceCount, 0) << "row " << row.id;
      const auto [first, fresh] = list.emplace(row.item, std::pair(price.price / row.buyOnceCount, row.id));
      EXPECT_EQ(first->second.first, price.price / row.buyOnceCount)
          << "item " << row.item << ": row " << row.id << " beside row " << first->second.second;
    }
  }
  EXPECT_GE(list.size(), 20u);
  return list;
}
void ExpectTheMysticalShopListsAt(const ListPrices& list, int64_t MysticalRow::*listed) {
  int mystical = 0;
  for (const MysticalRow& row : Config(SecretShopConfig).material) {
    const auto sold = list.find(row.id);
    if (sold == list.end()) continue;
    ++mystical;
    EXPECT_EQ(row.*listed, sold->second.first * row.count) << "the mystical shop's item " << row.id;
  }
  EXPECT_GE(mystical, 3);
}

// A good has one list price in diamonds, whichever shop sells it: the stores' rows ask it for each item, the mystical
// shop lists it before the discount that it shows, the king road shop strikes it through above the bound diamonds
// that it asks instead, and an activity's ticket shop asks it. Each level's tab of the king road shop sells goods of its own, not another level's again.
TEST_F(Shop, AGoodsListPriceInDiamondsIsOneAmountInEveryShop) {
  const ListPrices list = ListPricesIn(MoneyType::Yuanbao);
  ExpectTheMysticalShopListsAt(list, &MysticalRow::yb);
  std::map<int, int> levels;  // item, the king road level whose tab sells it
  int struck = 0;
  for (const StoreRow& row : ShopData::GetShopCfg(8)) {
    const auto [first, fresh] = levels.emplace(row.item, row.kingRoadLv);
    EXPECT_TRUE(fresh) << "item " << row.item << " on the tabs of levels " << first->second << " and " << row.kingRoadLv;
    EXPECT_LT(row.Price().price, row.yuan_jia) << "row " << row.id;
    const auto sold = list.find(row.item);
    if (sold == list.end()) continue;
    ++struck;
    EXPECT_EQ(row.yuan_jia, sold->second.first * row.buyOnceCount) << "the king road shop's row " << row.id;
  }
  EXPECT_GE(struck, 3);
  // An activity's ticket shop shows no struck price: each of its rows asks the list price of as many.
  int tickets = 0;
  for (const ActivitySample& act : Config(ActivitySamples)) {
    for (const Value& row : act.record["config"]["buy_key"].Items()) {
      const Value& good = row["awards"][0];
      const Value& price = row["consumes"][0];
      if (price["type"].AsInt() != static_cast<int>(tagAwardType::qatYuanbao)) continue;
      const auto sold = list.find(good["id"].AsInt());
      ASSERT_NE(sold, list.end()) << "activity " << act.act_id << " sells " << good["id"].AsInt();
      ++tickets;
      EXPECT_EQ(price["count"].AsInt64(), sold->second.first * good["count"].AsInt64())
          << "activity " << act.act_id << "'s ticket shop, " << good["count"].AsInt() << " of item "
          << good["id"].AsInt();
    }
  }
  EXPECT_GE(tickets, 2);
}

// So has a good in bound diamonds: the stores that sell it for them ask one amount for each item, and the mystical
// shop lists as many at that amount before its discount. The king road shop's bound price is its own, below the former
// price that it strikes through.
TEST_F(Shop, AGoodsListPriceInBoundDiamondsIsOneAmountInEveryShop) {
  ExpectTheMysticalShopListsAt(ListPricesIn(MoneyType::BindYuanbao, 8), &MysticalRow::bj);
}

// The king road shop strikes through what the mystical shop lists for the same good, and the star soul stones that it
// sells, one grade a level, cost more the higher their grade: 特级星魂石 on the fifth level's tab is not cheaper than
// 高级星魂石 on the third's.
TEST_F(Shop, TheKingRoadShopsStruckPricesAgreeWithTheMysticalShopAndRiseWithTheStonesGrade) {
  std::map<int, int64_t> mystical;  // item, the mystical shop's list price for one
  for (const MysticalRow& row : Config(SecretShopConfig).material) {
    if (row.count > 0 && row.yb % row.count == 0) mystical.emplace(row.id, row.yb / row.count);
  }
  std::map<int, int64_t> struck;  // item, the king road shop's struck price for one
  int compared = 0;
  for (const StoreRow& row : ShopData::GetShopCfg(8)) {
    ASSERT_GT(row.buyOnceCount, 0) << "row " << row.id;
    struck[row.item] = row.yuan_jia / row.buyOnceCount;
    const auto listed = mystical.find(row.item);
    if (listed == mystical.end()) continue;
    ++compared;
    EXPECT_EQ(row.yuan_jia, listed->second * row.buyOnceCount) << "the king road shop's row " << row.id;
  }
  EXPECT_GE(compared, 1);
  const std::vector<int> grades = {6520, 6521, 6522, 6523};  // 初级, 中级, 高级, 特级星魂石
  for (size_t i = 1; i < grades.size(); ++i) {
    ASSERT_TRUE(struck.contains(grades[i - 1]) && struck.contains(grades[i])) << grades[i];
    EXPECT_LT(struck[grades[i - 1]], struck[grades[i]]) << grades[i - 1] << " beside " << grades[i];
  }
}

// The seven-day login states the worth of each day's reward in diamonds: what the shops ask in diamonds for its goods
// (the price that the shops' own search finds), and its diamonds themselves.
TEST_F(Shop, TheSevenDayLoginsStatedWorthIsWhatTheShopsAskForItsGoods) {
  const auto& days = Config(SevenDayAwardCfg);
  ASSERT_EQ(days.size(), 7u);
  for (const SevenDayRow& day : days) {
    int64_t worth = 0;
    for (const Award& award : day.award) {
      if (award.type == tagAwardType::qatYuanbao) {
        worth += award.count;
      } else if (const auto row = award.IsItem() ? ShopData::GetItemPriceCfg(award.id, MoneyType::Yuanbao) : std::nullopt) {
        worth += row->Price().price * award.count / row->buyOnceCount;
      } else {
        ADD_FAILURE() << "day " << day.id << ": no shop sells award " << award.id << " of type "
                      << static_cast<int>(award.type) << " for diamonds";
      }
    }
    EXPECT_EQ(day.money, worth) << "day " << day.id;
  }
}

TEST_F(Shop, ASecondModelLeavesTheFirstInCharge) {
  {
    const ExpectedError error("[ShopData] Attemp to create a singleton twice !");
    const ShopData second;
    EXPECT_EQ(&ShopData::Instance(), &data);
  }
  {
    const ExpectedError error("[ShopCtrl] Attemp to create a singleton twice !");
    const ExpectedError its_model("[ShopData] Attemp to create a singleton twice !");
    const ExpectedError its_windows("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    const ShopCtrl second;
    EXPECT_EQ(&ShopCtrl::Instance(), &ctrl);
  }
  EXPECT_EQ(&ShopData::Instance(), &data);
  net.Deliver(SCShopLimitInfo{.shop_limit_list = {{5, 3}}});
  EXPECT_EQ(data.GetShopLeftBuyTimes(5), 3);
}

}  // namespace
}  // namespace tavo
