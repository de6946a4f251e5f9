// The daily gift bag window: one grade at a time, its awards and a buy or claim button.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class ChargeGiftView : public BaseView {
 public:
  ChargeGiftView();
  ~ChargeGiftView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnButton();

  Built<Ui> ui_{this};
};

}  // namespace tavo
