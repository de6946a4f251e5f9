// The controller of the tutorial.
#pragma once

namespace tavo {

class GuideCtrl {
 public:
  // TODO(game/guide): end the guide that is running.
  static void EndGuide() {}
};

}  // namespace tavo
