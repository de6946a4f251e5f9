// The controller of the HUD.
#pragma once

#include <functional>

#include "base/event.h"
#include "game/mainui/mainui_tip_type.h"

namespace tavo {

class Node;

namespace OtherEventType {
// Whether something other than the icon bar takes the top of the screen.
inline constexpr Event<bool> TARGET_HEAD_CHANGE{"target_head_change"};
}  // namespace OtherEventType

class MainuiCtrl {
 public:
  // TODO(game/mainui): the HUD's centre-top part, and the start button of its dungeon bar.
  static std::shared_ptr<Node> GetCenterTopLayer();
  static void HideDungeonStartButton() {}
  static void SetDungeonStartWord(const char* /*picture*/) {}
  // TODO(game/mainui): show or hide the head and the top right corner.
  static void SetHeadAndRightTopVisible(bool) {}
  // TODO(game/mainui): stop the automatic task.
  static void OnStopAutoTask() {}
  // TODO(game/mainui): show the invitation icon with its count, or hide it for a count of 0.
  static void InvateTip(MAINUI_TIP_TYPE, int /*count*/, std::function<void()> /*on_tap*/ = {}) {}
};

}  // namespace tavo
