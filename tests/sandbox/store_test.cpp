#include "config/store_cfg.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

// Rows of the rare-treasure store, paid in bound diamonds.
constexpr int kJadeRow = 401, kJade = 6303;        // 20 each, ten a day
constexpr int kFeatherRow = 405, kFeather = 3477;  // 15 each, no limit

struct StoreTest : PlayedRole {
  StoreTest() { Gm("@addmoney 2 1000"); }

  struct Answer {
    bool sold = false;
    std::vector<std::string> tips;
    std::optional<int> left;  // what the limit list says of the row
  };
  Answer Buy(int row, int count) {
    const auto got = Ask(CSBuyItemFromStore{.buy_id = row, .buy_count = count});
    Answer answer{.tips = Tips(got)};
    for (const SCBuyResult& result : OfType<SCBuyResult>(got)) answer.sold = result.is_succeed;
    for (const SCShopLimitInfo& limits : OfType<SCShopLimitInfo>(got)) {
      for (const auto& limit : limits.shop_limit_list) {
        if (limit.shop_id == row) answer.left = limit.can_buy_num;
      }
    }
    return answer;
  }
  int64_t BoundDiamonds() { return role.Get(OBJ_ATTR::ACTOR_BIND_GOLD); }
};

TEST_F(StoreTest, ADayLimitRefusesWhatGoesBeyondItAndSaysWhy) {
  const int64_t before = BoundDiamonds();
  Answer over = Buy(kJadeRow, 11);
  EXPECT_FALSE(over.sold);
  EXPECT_EQ(over.tips, std::vector<std::string>{"还可购买10次"});
  EXPECT_EQ(over.left, 10);
  EXPECT_EQ(BoundDiamonds(), before) << "nothing is paid for a refused purchase";
  EXPECT_EQ(CountItem(role, kJade), 0);

  Answer all = Buy(kJadeRow, 10);
  EXPECT_TRUE(all.sold);
  EXPECT_EQ(all.left, 0);
  EXPECT_EQ(BoundDiamonds(), before - 200);
  EXPECT_EQ(CountItem(role, kJade), 10);

  // Once used up, one more is refused, and so is the count of 0 that a page shows for a row used up.
  for (const int count : {1, 0}) {
    Answer more = Buy(kJadeRow, count);
    EXPECT_FALSE(more.sold) << count;
    EXPECT_EQ(more.tips, std::vector<std::string>{"可购买次数已用完"}) << count;
  }
  EXPECT_EQ(CountItem(role, kJade), 10);
}

TEST_F(StoreTest, ARowWithoutALimitSellsAsManyAsTheBalancePays) {
  const int64_t affordable = BoundDiamonds() / 15;
  Answer bought = Buy(kFeatherRow, static_cast<int>(affordable));
  EXPECT_TRUE(bought.sold);
  EXPECT_FALSE(bought.left) << "a row without a limit is not in the limit list";
  EXPECT_EQ(CountItem(role, kFeather), affordable);

  Answer short_of_money = Buy(kFeatherRow, 1);
  EXPECT_FALSE(short_of_money.sold);
  EXPECT_EQ(short_of_money.tips, std::vector<std::string>{"货币不足"});
  EXPECT_EQ(CountItem(role, kFeather), affordable);
}


// Every slot of the mystical shop is an offer below the list price that its page shows beside it, in its money, at the
// price that its discount gives: no slot lists the amount that it asks.
TEST_F(StoreTest, EveryMysticalSlotAsksLessThanItsListPrice) {
  const SecretShop& table = server.Tables().Keep(SecretShopConfig);
  Gm("@charge " + std::to_string(table.payCount));
  int slots = 0;
  for (int draw = 0; draw < 20; ++draw) {
    Step(3601);
    for (const SCMysticalShopInfo& shop : AskFor<SCMysticalShopInfo>(CSRefreshMysticalItemReq{.refresh_type = 0})) {
      for (const MysticalSlot& slot : shop.item_list) {
        const auto& rows = slot.type == MysticalSlot::kEquip ? table.equip : table.material;
        ASSERT_GE(slot.index, 1);
        ASSERT_LE(slot.index, std::ssize(rows));
        const MysticalRow& row = rows[slot.index - 1];
        const auto money = static_cast<MoneyType>(slot.money_type);
        const int64_t list = money == MoneyType::BindYuanbao ? row.bj : money == MoneyType::Coin ? row.jb : row.yb;
        ++slots;
        EXPECT_NE(slot.zhekou, 0) << "item " << row.id;
        EXPECT_LT(slot.price, list) << "item " << row.id << " in money " << slot.money_type << " at " << slot.zhekou;
        const int tenths = slot.zhekou < 10 ? slot.zhekou * 10 : slot.zhekou;
        EXPECT_EQ(slot.price, list * tenths / 100) << "item " << row.id;
      }
    }
  }
  EXPECT_GE(slots, 60);
}

}  // namespace
}  // namespace tavo::sandbox
