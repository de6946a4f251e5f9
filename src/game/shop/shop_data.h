// The stores: what they sell and for how much, the purchases left, the mystical shop, and the currencies of prices.
#pragma once

#include <map>
#include <set>

#include "base/singleton.h"
#include "config/store_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_205_store.h"

namespace tavo {

struct MysticalOffer {
  MysticalRow shop_cfg;
  MysticalSlot data;
};

class ShopData : public BaseData, public Singleton<ShopData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ShopData] Attemp to create a singleton twice !";
  static constexpr Event<> MYSTICAL_DATA_CHANGE{"mystical_data_change"};
  static constexpr Event<> SHOP_LIMIT_CHANGE{"shop_limit_change"};
  // Of a currency's icon beside an amount.
  static constexpr float IconScale = 0.5;

  ShopData();

  // Stores count from 1. On a cross server these two know only the rows that are sold there.
  static std::vector<StoreRow> GetShopCfg(int store);
  static std::optional<StoreRow> GetShopItemCfgByIndexAndItemId(int store, int item_id);
  // The first row of any store. `row_id` counts only together with a money type.
  static std::optional<StoreRow> GetItemPriceCfg(int item_id, std::optional<MoneyType> money_type = {},
                                                 std::optional<int> row_id = {});
  static bool CanBuy(int item_id) { return Find() && Find()->shop_list_.contains(item_id); }
  // Nothing for a row that the server has not named.
  std::optional<int> GetShopLeftBuyTimes(int row_id) const;
  // Despite its name, true for an item that store 1 does not sell here, whose tip has no buttons on a cross server.
  static bool GetCrossServerItemCanUse(int item_id);

  static std::string GetMoneyTypeIcon(MoneyType type);
  // Empty for an unknown type.
  static std::string GetMoneyTypeName(MoneyType type);
  static std::optional<OBJ_ATTR> GetMoneyObjAttrIndex(MoneyType type) { return PurseOf(type); }
  // The main role's; 0 of a currency that no attribute holds.
  static int64_t GetMoneyHeld(MoneyType type);

  const SCMysticalShopInfo& GetMysticalShopData() const { return mystical_shop_info_; }
  double GetMyRefreLeftTime() const;
  // What is still to be bought.
  std::vector<MysticalOffer> GetMysticalShopList() const;
  static const MysticalRow* MysticalShopCfg(const MysticalSlot& slot);

  // Only kept: the bag and the limits have messages of their own.
  void BuyReplyResult(const SCBuyResult& result) { buy_result_ = result.is_succeed; }
  void SetShopLimitInfo(const SCShopLimitInfo& limits);
  void SetMysticalShopData(const SCMysticalShopInfo& info);

 private:
  std::set<int> shop_list_;
  std::map<int, int> shop_limit_list_;
  bool buy_result_ = false;
  std::optional<std::set<int>> cross_server_shop_cfg_;
  SCMysticalShopInfo mystical_shop_info_;
  double client_time_ = 0;  // When that arrived.
};

}  // namespace tavo
