#include "game/shop/shop_ctrl.h"

#include "game/common/tip_hub.h"

namespace tavo {

ShopCtrl::ShopCtrl() {
  Own(TipHub::Purchases().Add(0, [](int item_id, MoneyType money, int64_t count) {
    if (const auto row = ShopData::GetItemPriceCfg(item_id, money))
      BuyItemFromStore(row->id, static_cast<int>(count), item_id, true);
  }));
  Own(TipHub::Answers().Add(TipHub::TipAsk::CrossServerBare, [](const ItemDataWrapper& item, const ItemConfig&) {
    return ShopData::GetCrossServerItemCanUse(item.item_id);
  }));
  // The bag and the limits have messages of their own, so the result tells the client nothing new.
  RegisterProtocol<SCBuyResult>([] {});
  RegisterProtocol(data_, &ShopData::SetMysticalShopData);
  RegisterProtocol(data_, &ShopData::SetShopLimitInfo);
}

void ShopCtrl::BuyItemFromStore(int buy_id, int buy_count, int item_id, bool auto_use) {
  Send(CSBuyItemFromStore{.buy_id = buy_id, .buy_count = buy_count, .item_id = item_id, .auto_use = auto_use});
}

void ShopCtrl::SendBuyMysticalItemReq(int shop_idx) { Send(CSBuyMysticalItemReq{.shop_idx = shop_idx}); }

void ShopCtrl::SendRefreshMysticalItemReq(int refresh_type) {
  Send(CSRefreshMysticalItemReq{.refresh_type = refresh_type});
}

}  // namespace tavo
