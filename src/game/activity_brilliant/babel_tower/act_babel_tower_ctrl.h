// The tower draw's module. Its page is a tab of an activity window, made by the activity table; the draws and their
// results travel in the activity message pair, so nothing is received here.
#pragma once

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class ActBabelTowerCtrl : public BaseController, public Singleton<ActBabelTowerCtrl> {
 public:
  ActBabelTowerCtrl() = default;
};

}  // namespace tavo
