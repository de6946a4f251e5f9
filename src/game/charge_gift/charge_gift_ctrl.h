// The controller of the daily gift bags: their state, the claim of a bought grade, the red dot and the window.
#pragma once

#include <memory>

#include "game/charge_gift/charge_gift_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class ChargeGiftView;

class ChargeGiftCtrl : public BaseController, public Singleton<ChargeGiftCtrl> {
 public:
  ChargeGiftCtrl();
  ~ChargeGiftCtrl();

  // Claims the awards of bought grade `index`.
  static void RequestChargeGiftReq(int index);

 private:
  ChargeGiftData data_;
  std::unique_ptr<ChargeGiftView> view_;
};

}  // namespace tavo
