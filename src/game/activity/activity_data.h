// The daily activities.
#pragma once

namespace tavo {

class ActivityData {
 public:
  // TODO(game/activity): whether the role escorts its cart by itself.
  static bool IsAutoYabiao() { return false; }
};

}  // namespace tavo
