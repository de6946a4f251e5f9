// The controller of the special rings.
#pragma once

#include "protocolcommon/item_series.h"

namespace tavo {

class SpecialRingCtrl {
 public:
  // TODO(game/special_ring): send CS_58_1 and CS_58_2.
  static void SendSpecialPutOn(ItemSeries) {}
  static void SendSpecialPutDown(int /*position*/) {}
};

}  // namespace tavo
