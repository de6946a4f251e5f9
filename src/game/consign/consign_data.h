// The offers on the market.
#pragma once

#include "protocolcommon/item_record.h"

namespace tavo {

class ConsignData {
 public:
  // TODO(game/consign): whether the offer of that item is the player's own.
  static bool GetItemSellerIsMe(const ItemDataWrapper&) { return false; }
};

}  // namespace tavo
