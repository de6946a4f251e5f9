// Confirmations of a step that uses up an item.
#pragma once

#include "gameui/view/alert.h"

namespace tavo {

// An alert that also shows how many of the item the bag holds, and how many are needed.
class AlertConsumTip : public Alert {
 public:
  AlertConsumTip();

  // For the next showing.
  void SetConsume(int item_id, int64_t need_num);

 private:
  void ShowIndexCallBack(int index) override;

  int item_id_ = 0;
  int64_t need_num_ = 0;
};

// Shows the item with its price and the count held, which follows the bag, so the player can buy and then confirm.
class SpecialAlertBuy : public ConfirmDialog {
 public:
  explicit SpecialAlertBuy(DialogAction ok = {}, DialogAction cancel = {}, std::function<void()> close = {});

  void SetShowConetent(int item_id);
  // The dialog stays open.
  void SetBuyFunc(std::function<void()> callback) { buy_func_ = std::move(callback); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void BuyItem();

  std::optional<int> item_id_;
  std::function<void()> buy_func_;
  Built<Ui> ui_{this};
};

// The wing's attribute dialog has no screen of its own yet: opening it shows nothing, and it answers nothing.
class WingAttrFight : public BaseView {
 public:
  WingAttrFight();

  void Open(std::optional<int> = {}) override {}
  void Close() override {}
  void CloseHelper() override {}
  void SetShowConetent(int) {}
  void SetOkFunc(DialogAction) {}
  void SetCancelFunc(DialogAction) {}
  void SetCloseFunc(std::function<void()>) {}
  void SetBuyFunc(std::function<void()>) {}
  void SetCloseBeforeFunc(std::function<void()>) {}
  void SetOkString(const std::string&) {}
  void SetCancelString(const std::string&) {}
  bool GetIsNolongerTips() const { return false; }
  std::shared_ptr<XButton> GetOkBtn() const { return nullptr; }
  void OnClickOK() {}
  void OnClickCancel() {}
  void BuyItem() {}
};

}  // namespace tavo
