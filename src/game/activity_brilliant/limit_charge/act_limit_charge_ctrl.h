// The controller of the limited charge's window: it makes the window and keeps it. The activity controller flushes
// the window on the activity's data and closes it when the activity closes.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class ActLimitChargeView;

class ActLimitChargeCtrl : public BaseController, public Singleton<ActLimitChargeCtrl> {
 public:
  ActLimitChargeCtrl();
  ~ActLimitChargeCtrl();

 private:
  std::unique_ptr<ActLimitChargeView> view_;
};

}  // namespace tavo
