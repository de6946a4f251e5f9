// The violent state's controller: its window and the activation request. The state itself is a bit of the role's
// social mask, so there is no data object.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class ViolentView;

class ViolentCtrl : public BaseController, public Singleton<ViolentCtrl> {
 public:
  ViolentCtrl();
  ~ViolentCtrl();

  static void SendViolentReq();

 private:
  std::unique_ptr<ViolentView> view_;
};

}  // namespace tavo
