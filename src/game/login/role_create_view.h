// The screen on which a new role is named.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// TODO(game/login): the screen.
class RoleCreateView : public BaseView {
 public:
  void OpenRoleCreate() {}
};

}  // namespace tavo
