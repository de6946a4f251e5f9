// Sends every store purchase. It checks neither money nor limits nor bag space: callers do.
#pragma once

#include "game/common/base_controller.h"
#include "game/shop/shop_data.h"

namespace tavo {

// TODO(game/shop): own the shop window and the mystical shop's preview.
class ShopCtrl : public BaseController, public Singleton<ShopCtrl> {
 public:
  ShopCtrl();

  // `buy_id` is the store row's id.
  static void BuyItemFromStore(int buy_id, int buy_count, int item_id, bool auto_use = false);
  static void SendBuyMysticalItemReq(int shop_idx);
  static void SendRefreshMysticalItemReq(int refresh_type);

 private:
  ShopData data_;
};

}  // namespace tavo
