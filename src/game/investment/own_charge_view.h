// The gratitude gifts as a pop-up: a large number for each tier, a recharge button while a tier is not reached and a
// red dot on every tier that can be taken. The same tiers as the gratitude tab of the investment window.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class OwnChargeView : public BaseView {
 public:
  OwnChargeView();
  ~OwnChargeView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
