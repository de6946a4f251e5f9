// The controller of the star souls.
#pragma once

#include "protocolcommon/item_series.h"

namespace tavo {

class HoroscopeCtrl {
 public:
  // TODO(game/horoscope): send these four requests.
  static void PutOnConstellation(ItemSeries) {}
  static void TakeOffOneConstellation(int /*seat*/) {}
  static void CollectReq(ItemSeries, int /*type*/, int /*grid_idx*/) {}
  static void CancleCollectReq(int /*type*/, int /*grid_idx*/) {}
};

}  // namespace tavo
