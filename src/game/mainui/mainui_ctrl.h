// The controller of the HUD.
#pragma once

#include <functional>

#include "game/mainui/mainui_tip_type.h"

namespace tavo {

class MainuiCtrl {
 public:
  // TODO(game/mainui): show or hide the head and the top right corner.
  static void SetHeadAndRightTopVisible(bool) {}
  // TODO(game/mainui): stop the automatic task.
  static void OnStopAutoTask() {}
  // TODO(game/mainui): show the invitation icon with its count, or hide it for a count of 0.
  static void InvateTip(MAINUI_TIP_TYPE, int /*count*/, std::function<void()> /*on_tap*/ = {}) {}
};

}  // namespace tavo
