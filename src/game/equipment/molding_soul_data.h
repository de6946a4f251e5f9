// The molding-soul levels of the base slots.
#pragma once

namespace tavo {

class MoldingSoulData {
 public:
  // TODO(game/equipment): the slot's level.
  static int GetEqSoulLevel(int /*slot*/) { return 0; }
};

}  // namespace tavo
