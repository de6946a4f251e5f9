// The daily activities.
#pragma once

namespace tavo {

class ActivityData {
 public:
  // TODO(game/activity): whether the role escorts its cart by itself.
  static bool IsAutoYabiao() { return false; }
  // TODO(game/activity): whether the role has a cart under way.
  static bool IsEscorting() { return false; }
};

}  // namespace tavo
