// The trade window: the partner, both offers, the player's tradeable items and red diamonds, lock and confirm.
#pragma once

#include <memory>

#include "game/common/base_view.h"

namespace tavo {

class Alert;

class ExchangeView : public BaseView {
 public:
  ExchangeView();
  ~ExchangeView() override;

  // What the money box does when an edit ends, as if the player had typed `typed`.
  void ExamineEditYuanbaoNum(std::string_view typed);
  // The confirmation of ending the trade.
  void OnCloseHandler();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlushBegin();
  void ShowLocks();
  void OnExchangeClicked();

  Built<Ui> ui_{this};
  std::unique_ptr<Alert> cancel_confirm_dlg_;
};

}  // namespace tavo
