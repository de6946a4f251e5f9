// The gold shield's switch: a small window with an on and an off button, and the request. The client keeps no state
// of the shield.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class HutiView;

class HutiCtrl : public BaseController, public Singleton<HutiCtrl> {
 public:
  HutiCtrl();
  ~HutiCtrl();

  // 1 switches the shield on, 0 off.
  void ShendunReq(int state);
  // The window; nothing offers it yet, so its opener is whoever holds the controller.
  HutiView& GetView() { return *view_; }

 private:
  std::unique_ptr<HutiView> view_;
};

}  // namespace tavo
