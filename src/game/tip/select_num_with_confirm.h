// A number picker over the quick-buy window that hands the chosen count to a callback. Its flush key "param" is
// [item id, (unused), the item whose bag count bounds the choice, the count shown beside the name].
#pragma once

#include <functional>

#include "game/dialogs/quick_buy.h"

namespace tavo {

class SelectNumWithConfirm : public QuickBuy {
 public:
  static constexpr int kMostAtOnce = 255;

  SelectNumWithConfirm();

  // Called by OK with the count; the window stays open, and the callback decides what follows.
  void SetConfirmCallback(std::function<void(int64_t count)> callback) { confirm_ = std::move(callback); }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushParams& params) override;
  int64_t GetMaxBuyNum() const override;
  void RefreshPurchaseView(int64_t count) override;
  void OnClickBuy() override;

  std::optional<int> bound_item_id_;
  int64_t shown_count_ = 0;
  std::function<void(int64_t)> confirm_;
};

}  // namespace tavo
