// The altar window: the offerings against the last threshold, the stage's boss and rewards, and the offering.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class ChiYouView : public BaseView {
 public:
  ChiYouView();
  ~ChiYouView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void OnOffer();

  Built<Ui> ui_{this};
  int shown_stage_ = 0;  // 0 until a stage is shown
};

}  // namespace tavo
