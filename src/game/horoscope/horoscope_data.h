// The star souls that the role wears.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class HoroscopeData {
 public:
  // TODO(game/horoscope): the star soul worn on the seat.
  static ItemRef GetConstellationData(int /*seat*/) { return nullptr; }
};

}  // namespace tavo
