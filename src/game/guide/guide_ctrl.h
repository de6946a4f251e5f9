// The controller of the tutorial.
#pragma once

namespace tavo {

class GuideCtrl {
 public:
  // TODO(game/guide): `is_auto_task`, the mode in which tasks go on by themselves.
  static bool IsAutoTask() { return false; }
  // TODO(game/guide): end the guide that is running.
  static void EndGuide() {}
  // TODO(game/guide): offer, one pop-up after another, the bag's items to use and its better equipment.
  static void RemindItemUse() {}
};

}  // namespace tavo
