// The star souls that the role wears.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class HoroscopeData {
 public:
  // TODO(game/horoscope): the star soul worn on the seat.
  static ItemRef GetConstellationData(int /*seat*/) { return nullptr; }
  // TODO(game/horoscope): mode 2 asks whether a star soul beats the one on its seat, mode 1 whether it does not.
  static bool GetAttrSetScore(const ItemDataWrapper&, int /*mode*/) { return false; }
};

}  // namespace tavo
