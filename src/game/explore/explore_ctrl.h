// The controller of the treasure hunt.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class ExploreCtrl {
 public:
  // TODO(game/explore): send CS_36_9, on the item tip's take-out from the treasure bag (TipHub::Actions).
  static void SendMovetoBagReq(ItemSeries) {}
  // TODO(game/explore): present a won item in the item show window; `show_type` 1 is a diamond pet's award, 2 + n its
  // luck drop of type n.
  static void OpenItemShow(const ItemDataWrapper& /*item*/, int /*show_type*/, bool /*need_check*/) {}
  // TODO(game/explore): ask the warehouse's contents of the server.
  static void SendReturnWarehouseDataReq() {}
  // TODO(game/explore): open the treasure-hunt window on its warehouse page, once the window exists.
  static void OpenStorage() {}
};

}  // namespace tavo
