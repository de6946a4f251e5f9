// The controller of the main role.
#pragma once

#include "game/common/base_controller.h"
#include "game/role/role_data.h"

namespace tavo {

// TODO(game/role): the role's messages and windows.
class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 private:
  RoleData data_;
};

}  // namespace tavo
