// The quick-buy dialog for callers that confirm a purchase themselves: its buy button hands the purchase to them.
#pragma once

#include <functional>

#include "game/dialogs/quick_buy.h"

namespace tavo {

class QuickBuyWithConfirm : public QuickBuy {
 public:
  // The store row, the count, the item and whether to use what is bought at once.
  using Confirm = std::function<void(int row_id, int64_t count, int item_id, bool auto_use)>;

  // On the caller's own node, with the quick-buy dialog's layout.
  explicit QuickBuyWithConfirm(ViewNode& view_def);

  // With a callback the button does nothing else: no money check, no request, and the dialog stays open.
  void SetConfirmCallback(Confirm confirm) { confirm_ = std::move(confirm); }

 private:
  void OnClickBuy() override;

  Confirm confirm_;
};

}  // namespace tavo
