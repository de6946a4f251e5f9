// The first-charge rebate's window: the share of the first charge paid back, in large digits, the time left until
// the activity ends, and the way to the recharge page.
#pragma once

#include <optional>

#include "game/common/base_view.h"

namespace tavo {

class FirstChargeView : public BaseView {
 public:
  FirstChargeView();
  ~FirstChargeView() override;

  // The rebate in whole percent, rounded: 0.29 shows 29.
  static int64_t Percent(double back_procent);
  bool IsCounting() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
