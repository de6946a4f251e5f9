/*
 * Routes the buy click: without a callback the base dialog buys as usual, and with one but no
 * price row nothing happens.
 */
#include "game/shop/quick_buy_with_confirm.h"

#include "game/common/res_path.h"

namespace tavo {

QuickBuyWithConfirm::QuickBuyWithConfirm(ViewNode& view_def) : QuickBuy(view_def, 7) {
  texture_path_list_ = {ResPath::GetBag.Atlas()};
  zorder_ = 99;
}

void QuickBuyWithConfirm::OnClickBuy() {
  if (!confirm_) return QuickBuy::OnClickBuy();
  if (!item_price_cfg_) return;
  confirm_(item_price_cfg_->id, item_count_, item_price_cfg_->item, auto_use_);
}

}  // namespace tavo
