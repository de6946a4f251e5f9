/*
 * Connects the shop to the server and to the widgets that sell outside the shop window. The
 * constructor hands ShopData's lookups and the purchase request to shared hooks, and routes the
 * server's messages into data_. The static senders return at once without a result: what came of a
 * request arrives later as a message, and the views follow ShopData's events. A refused purchase
 * also starts a check on whether the player has been told why.
 */
#include "game/shop/shop_ctrl.h"

#include "base/clock.h"
#include "base/timer_quest.h"
#include "game/common/stores.h"
#include "game/common/tip_hub.h"
#include "game/shop/shop_strings.h"
#include "game/shop/shop_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "protocolcommon/answer_guard.h"

namespace tavo {

ShopCtrl::ShopCtrl() : view_(std::make_unique<ShopView>()), preview_(std::make_unique<ShopMysticalChildView>()) {
  // The shared models, widgets and dialogs read the stores and buy through the framework.
  Own(Stores::Supply({
      .rows = ShopData::GetShopCfg,
      .row = ShopData::GetShopItemCfgByIndexAndItemId,
      .price = [](int item_id, std::optional<MoneyType> money) { return ShopData::GetItemPriceCfg(item_id, money); },
      .sells = ShopData::CanBuy,
      .buys_left = [this](int row_id) { return data_.GetShopLeftBuyTimes(row_id); },
      .buy = BuyItemFromStore,
      .money_icon = ShopData::GetMoneyTypeIcon,
      .money_held = ShopData::GetMoneyHeld,
  }));
  Own(TipHub::Purchases().Add(0, [](int item_id, MoneyType money, int64_t count) {
    // The first row priced in the tip's currency is bought, and an item without such a row sends
    // nothing.
    if (const auto row = ShopData::GetItemPriceCfg(item_id, money))
      BuyItemFromStore(row->id, static_cast<int>(count), item_id, true);
  }));
  Own(TipHub::Answers().Add(TipHub::TipAsk::CrossServerBare, [](const ItemDataWrapper& item, const ItemConfig&) {
    return ShopData::GetCrossServerItemCanUse(item.item_id);
  }));
  RegisterProtocol<SCBuyResult>([this](const SCBuyResult& result) {
    data_.BuyReplyResult(result);
    if (!result.is_succeed) SayWhenRefusedSilently();
  });
  RegisterProtocol(data_, &ShopData::SetMysticalShopData);
  RegisterProtocol(data_, &ShopData::SetShopLimitInfo);
}

ShopCtrl::~ShopCtrl() = default;

// A refusal usually comes with the server's reason, just before it or in the same read. Without one the player is
// told that the purchase failed, rather than nothing.
void ShopCtrl::SayWhenRefusedSilently() {
  const double refused_at = NOW_TIME;
  // The check runs from the timer and not at once, so a reason handled later in the same read
  // still counts.
  refusal_check_ = GlobalTimerQuest().AddDelayTimer(
      [refused_at] {
        // For a refusal at 100.0 a tip at 99.7 counts as its reason and nothing is added; after a
        // last tip at 99.4 the general message appears.
        if (answer_guard::LastTipAt() < refused_at - kReasonSeconds) SysMsgCtrl::ErrorRemind(Language::Shop::BuyFailed);
      },
      0);
}

void ShopCtrl::BuyItemFromStore(int buy_id, int buy_count, int item_id, bool auto_use) {
  Send(CSBuyItemFromStore{.buy_id = buy_id, .buy_count = buy_count, .item_id = item_id, .auto_use = auto_use});
}

void ShopCtrl::SendBuyMysticalItemReq(int shop_idx) { Send(CSBuyMysticalItemReq{.shop_idx = shop_idx}); }

void ShopCtrl::SendRefreshMysticalItemReq(int refresh_type) {
  Send(CSRefreshMysticalItemReq{.refresh_type = refresh_type});
}

}  // namespace tavo
