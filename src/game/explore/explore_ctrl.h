// The controller of the treasure hunt.
#pragma once

#include "protocolcommon/item_series.h"

namespace tavo {

class ExploreCtrl {
 public:
  // TODO(game/explore): send CS_36_9, on the item tip's take-out from the treasure bag (TipHub::Actions).
  static void SendMovetoBagReq(ItemSeries) {}
};

}  // namespace tavo
