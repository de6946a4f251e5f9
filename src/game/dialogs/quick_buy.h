// The dialogs that sell one store item in a chosen count. TipCtrl opens them.
#pragma once

#include "config/store_cfg.h"
#include "game/common/base_view.h"

namespace tavo {

class BaseCell;

// The item cell of the buying dialogs stands above their layouts.
inline constexpr int kCellZOrder = 200;

// Its flush key "param" carries [item id, money type]; the money type may be left out.
class QuickBuy : public BaseView {
 public:
  QuickBuy();

  void SetItemId(int item_id);
  // Without a redraw.
  void SetItemCount(int64_t count) { item_count_ = count; }
  // For the next attempt to buy only.
  void SetOnceAutoUse(bool auto_use) { auto_use_ = auto_use; }

 protected:
  // On another node, with another record of itemtip_ui_cfg. The record may leave out the max button.
  QuickBuy(ViewNode& view_def, int layout);

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  // The most that the player can pay for and may buy today, and at least 1.
  virtual int64_t GetMaxBuyNum() const;
  // The most that the player can pay for, and at least 1, whatever the day allows.
  int64_t AffordableMost() const;
  virtual void RefreshPurchaseView(int64_t count);
  virtual void OnClickBuy();

  // Takes the item from a "param" list, if there is one, and finds its store row. False when there is none.
  bool FindRow(const Value& param);
  // These need a store row.
  void ShowGoods(bool is_bind);
  void ShowCount(int64_t count);
  void SendPurchase();

  BaseCell& item_cell() const;

  std::optional<int> item_id_;
  std::optional<StoreRow> item_price_cfg_;
  int64_t item_count_ = 1;
  int64_t add_num_ = 1;  // The step of minus and plus.
  bool auto_use_ = false;

 private:
  struct Ui;

  void OnClickChangeNum(int direction);

  Built<Ui> ui_{this};
};

// Buys in steps, and leaves it to the server to check the money. Its "param" is [item id, money type, count, step].
class QuickTips : public QuickBuy {
 public:
  QuickTips();

 private:
  void OnFlush(const FlushParams& params) override;
  int64_t GetMaxBuyNum() const override;
  void OnClickBuy() override;
};

}  // namespace tavo
