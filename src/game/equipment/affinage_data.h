// The refine levels of the base slots.
#pragma once

namespace tavo {

class AffinageData {
 public:
  // TODO(game/equipment): the slot's level.
  static int GetAffinageLevelBySlot(int /*slot*/) { return 0; }
};

}  // namespace tavo
