// The controller of the treasure hunt.
#pragma once

#include "protocolcommon/item_series.h"

namespace tavo {

class ExploreCtrl {
 public:
  // TODO(game/explore): send CS_36_9.
  static void SendMovetoBagReq(ItemSeries) {}
};

}  // namespace tavo
