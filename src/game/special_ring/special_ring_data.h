// The special rings that the role wears.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class SpecialRingData {
 public:
  // TODO(game/special_ring): the ring worn at that position.
  static std::optional<int> GetSpecialRingIdBySlot(int /*position*/) { return std::nullopt; }
};

}  // namespace tavo
