// The controller of the summoned boss: the window that uses a summon item before it runs out.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class CallBossView;

class CallBossCtrl : public BaseController, public Singleton<CallBossCtrl> {
 public:
  CallBossCtrl();
  ~CallBossCtrl();

 private:
  std::unique_ptr<CallBossView> view_;
};

}  // namespace tavo
