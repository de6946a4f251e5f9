/*
 * Looks up store rows in the config tables and keeps what the server reports about limits and the
 * mystical shop. Store lookups go through RowsOf, which turns a store number into its table; some
 * of them then drop rows that are not sold on a cross server. Server messages are stored first and
 * announced by an event afterwards, so a listener that reads back sees the new state.
 */
#include "game/shop/shop_data.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "game/common/common_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kStoreCount = SHOP_CFG_NAME.size();

// Empty for a number that is no store, and for a missing file.
std::shared_ptr<const std::vector<StoreRow>> RowsOf(int store) {
  // Stores count from 1 and the names from 0: store 3 reads the third name, at index 2.
  const auto* name = FindAt(SHOP_CFG_NAME, store - 1);
  const auto file = name ? LoadConfig(kStoreTables, *name) : nullptr;
  if (!file || file->empty()) return std::make_shared<std::vector<StoreRow>>();
  // The pointer aims at the items but shares ownership of the whole file, so the rows live as long
  // as a caller holds it. That is why the loops below keep it in a variable.
  return {file, &file->front().items};
}

bool IsSoldHere(const StoreRow& row) { return !IS_ON_CROSSSERVER || row.canBuyInCross == 1; }

}  // namespace

ShopData::ShopData() {
  // CanBuy answers from this set. It takes the rows of every store without the cross-server
  // filter.
  for (int store = 1; store <= kStoreCount; ++store) {
    for (const auto rows = RowsOf(store); const StoreRow& row : *rows) shop_list_.insert(row.item);
  }
}

// --- Stores

std::vector<StoreRow> ShopData::GetShopCfg(int store) {
  std::vector<StoreRow> rows;
  std::ranges::copy_if(*RowsOf(store), std::back_inserter(rows), IsSoldHere);
  return rows;
}

std::optional<StoreRow> ShopData::GetShopItemCfgByIndexAndItemId(int store, int item_id) {
  for (const auto rows = RowsOf(store); const StoreRow& row : *rows) {
    if (row.item == item_id && IsSoldHere(row)) return row;
  }
  return std::nullopt;
}

std::optional<StoreRow> ShopData::GetItemPriceCfg(int item_id, std::optional<MoneyType> money_type,
                                                  std::optional<int> row_id) {
  const auto suits = [&](const StoreRow& row) {
    // Without a money type any row of the item suits and row_id is ignored. The test for an empty
    // price comes before Price() is read.
    return !money_type || (!row.price.empty() && row.Price().type == money_type && (!row_id || row.id == row_id));
  };
  // The lowest store number wins, then the order in its table. Unlike the two lookups above, this
  // one also returns rows that are not sold on a cross server.
  for (int store = 1; store <= kStoreCount; ++store) {
    for (const auto rows = RowsOf(store); const StoreRow& row : *rows) {
      if (row.item == item_id && suits(row)) return row;
    }
  }
  Log("商城配置 store/ShangPu/... 无该物品");
  return std::nullopt;
}

std::optional<int> ShopData::GetShopLeftBuyTimes(int row_id) const {
  const int* left = FindIn(shop_limit_list_, row_id);
  return left ? std::optional(*left) : std::nullopt;
}

bool ShopData::GetCrossServerItemCanUse(int item_id) {
  auto& sold = Instance().cross_server_shop_cfg_;
  // An unset optional means not built yet, so a store 1 without rows is still read just once.
  if (!sold) {
    sold.emplace();
    for (const StoreRow& row : GetShopCfg(1)) sold->insert(row.item);
  }
  return !sold->contains(item_id);
}

void ShopData::SetShopLimitInfo(const SCShopLimitInfo& limits) {
  // Counts are merged: a row that this message does not name keeps its earlier count.
  for (const auto& limit : limits.shop_limit_list) shop_limit_list_[limit.shop_id] = limit.can_buy_num;
  DispatchEvent(SHOP_LIMIT_CHANGE);
}

// --- Currencies

std::string ShopData::GetMoneyTypeIcon(MoneyType type) { return ItemData::GetItemIconPath(MoneyTypeDef(type)); }

std::string ShopData::GetMoneyTypeName(MoneyType type) {
  namespace Text = Language::Common;
  static constexpr std::pair<MoneyType, const char*> kNames[] = {
      {MoneyType::BindCoin, Text::BindCoin},     {MoneyType::Coin, Text::Coin},
      {MoneyType::BindYuanbao, Text::BindGold},  {MoneyType::Yuanbao, Text::Diamond},
      {MoneyType::StorePoint, Text::Coin},       {MoneyType::Honour, Text::Coin},
      {MoneyType::ZhanXun, Text::Coin},          {MoneyType::Energy, Text::Coin},
      {MoneyType::Ticket, Text::Ticket},         {MoneyType::Yongzhe, Text::YzScore},
      {MoneyType::RedDiamond, Text::RedDiamond},
  };
  return ValueOf(kNames, type).value_or("");
}

int64_t ShopData::GetMoneyHeld(MoneyType type) {
  const auto attr = GetMoneyObjAttrIndex(type);
  return attr ? RoleData::Instance().GetAttr(*attr) : 0;
}

// --- The mystical shop

void ShopData::SetMysticalShopData(const SCMysticalShopInfo& info) {
  mystical_shop_info_ = info;
  // A slot is one offer, shown and bought once, and a price below 0 is no price: such slots are not for sale.
  std::set<int> seen;
  std::erase_if(mystical_shop_info_.item_list, [&seen](const MysticalSlot& slot) {
    // The price is tested before the id is recorded. If slot 4 comes at -1 and again at 20, the
    // second one is kept.
    if (slot.price < 0) {
      Log("mystical shop: slot {} has the price {} and is not for sale", slot.shop_id, slot.price);
      return true;
    }
    if (!seen.insert(slot.shop_id).second) {
      Log("mystical shop: slot {} is sent twice and is shown once", slot.shop_id);
      return true;
    }
    return false;
  });
  // Must be set before the event, because listeners work out the time left from it.
  client_time_ = Status::NowTime;
  DispatchEvent(MYSTICAL_DATA_CHANGE);
}

double ShopData::GetMyRefreLeftTime() const {
  // With 60 seconds sent and 45 passed, 15 are left; after 70 the result stays at 0.
  return std::max(mystical_shop_info_.refre_left_time - (Status::NowTime - client_time_), 0.0);
}

const MysticalRow* ShopData::MysticalShopCfg(const MysticalSlot& slot) {
  const SecretShop& shop = Config(SecretShopConfig);
  if (slot.type == MysticalSlot::kMaterial) return FindAt(shop.material, slot.index - 1);
  if (slot.type == MysticalSlot::kEquip) return FindAt(shop.equip, slot.index - 1);
  return nullptr;
}

std::vector<MysticalOffer> ShopData::GetMysticalShopList() const {
  std::vector<MysticalOffer> offers;
  for (const MysticalSlot& slot : mystical_shop_info_.item_list) {
    const MysticalRow* row = MysticalShopCfg(slot);
    // A slot whose index has no config row is left out, like one already bought.
    if (row && slot.buy_mark != 1) offers.push_back({*row, slot});
  }
  return offers;
}

}  // namespace tavo
