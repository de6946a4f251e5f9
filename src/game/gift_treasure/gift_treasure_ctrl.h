// The controller of the gift treasure: its state, its draw and its window.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/gift_treasure/gift_treasure_data.h"

namespace tavo {

class BaseView;

class GiftTreasureCtrl : public BaseController, public Singleton<GiftTreasureCtrl> {
 public:
  GiftTreasureCtrl();
  ~GiftTreasureCtrl();

  // Makes one draw.
  static void SendGiftTreasureReq();

 private:
  GiftTreasureData data_;
  std::unique_ptr<BaseView> view_;
};

}  // namespace tavo
