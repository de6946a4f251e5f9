// Sends every store purchase. It checks neither money nor limits nor bag space: callers do.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/shop/shop_data.h"

namespace tavo {

class ShopView;
class ShopMysticalChildView;

// Also owns the shop window and the mystical shop's preview.
class ShopCtrl : public BaseController, public Singleton<ShopCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ShopCtrl] Attemp to create a singleton twice !";

  ShopCtrl();
  ~ShopCtrl();

  // `buy_id` is the store row's id.
  static void BuyItemFromStore(int buy_id, int buy_count, int item_id, bool auto_use = false);
  static void SendBuyMysticalItemReq(int shop_idx);
  static void SendRefreshMysticalItemReq(int refresh_type);

 private:
  // How long before a refusal the server's reason for it may have come.
  static constexpr double kReasonSeconds = 0.5;

  void SayWhenRefusedSilently();

  Handle refusal_check_;
  std::unique_ptr<ShopView> view_;
  std::unique_ptr<ShopMysticalChildView> preview_;
  ShopData data_;
};

}  // namespace tavo
