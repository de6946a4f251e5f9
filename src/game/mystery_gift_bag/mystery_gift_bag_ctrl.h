// The controller of the mystery gift bag: its state, its purchase and its window.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/mystery_gift_bag/mystery_gift_bag_data.h"

namespace tavo {

class BaseView;

class MysteryGiftBagCtrl : public BaseController, public Singleton<MysteryGiftBagCtrl> {
 public:
  MysteryGiftBagCtrl();
  ~MysteryGiftBagCtrl();

  // Buys the bag once; the server checks everything.
  static void SendBuy();

 private:
  MysteryGiftBagData data_;
  std::unique_ptr<BaseView> view_;
};

}  // namespace tavo
