// The screen on which one of the account's roles is picked or deleted.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// TODO(game/login): the screen.
class CombineSelectRoleView : public BaseView {
 public:
  void OpenRoleSelect() {}
  void UpdateRoleList() {}
};

}  // namespace tavo
