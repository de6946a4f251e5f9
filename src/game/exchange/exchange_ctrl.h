// Trade between two players.
#pragma once

#include <string>

#include "protocolcommon/item_series.h"

namespace tavo {

class ExchangeCtrl {
 public:
  // TODO(game/exchange): send CSExchangeReq, on the role menu's trade too (MenuIndex::Trade in
  // MenuActions::Performers).
  static void ApplyExchange(const std::string& /*name*/) {}

  // TODO(game/exchange): send CSAddExchangeItemReq, on the item tip's put-in from the trade's bag (TipHub::Actions).
  static void InputItemReq(ItemSeries) {}
};

}  // namespace tavo
