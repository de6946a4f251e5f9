// The controller of the welfare turntable: its state with the server, its red dot and its page on the investment
// window.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/welfare_turnbel/welfare_turnbel_data.h"

namespace tavo {

class BaseView;

class WelfareTurnbelCtrl : public BaseController, public Singleton<WelfareTurnbelCtrl> {
 public:
  WelfareTurnbelCtrl();
  ~WelfareTurnbelCtrl();

  // 5 asks the state, 1 draws, 2 claims the boss task, 3 the recharge task, 4 the activity task.
  static void SendWelfareTurnbelReq(int idx);

 private:
  WelfareTurnbelData data_;
  std::unique_ptr<BaseView> page_;
};

}  // namespace tavo
