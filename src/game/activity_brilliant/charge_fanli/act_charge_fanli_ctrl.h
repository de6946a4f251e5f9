// The controller of the charge rebate's window: it makes the window and keeps it. The activity controller flushes the
// window when the activity's data arrives; nothing else is received here.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class ActChargeFanliView;

class ActChargeFanliCtrl : public BaseController, public Singleton<ActChargeFanliCtrl> {
 public:
  ActChargeFanliCtrl();
  ~ActChargeFanliCtrl();

 private:
  std::unique_ptr<ActChargeFanliView> view_;
};

}  // namespace tavo
