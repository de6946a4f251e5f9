// The controller of the privilege cards: their state after login, the claim of a card's reward of the day, and the
// red dot. Buying and renewing go through the recharge road.
#pragma once

#include "game/common/base_controller.h"
#include "game/privilege/privilege_data.h"

namespace tavo {

class PrivilegeCtrl : public BaseController, public Singleton<PrivilegeCtrl> {
 public:
  PrivilegeCtrl();

  // op_type 1 asks for the state; (2, card, 3) takes that card's reward of the day.
  static void SendPrivilegeReq(int op_type, int view_idx, int op_idx);
  // Not on a cross server.
  static void SendPrivilegeInfoReq();

 private:
  PrivilegeData data_;
};

}  // namespace tavo
