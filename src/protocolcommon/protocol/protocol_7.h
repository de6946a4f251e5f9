// The equipment requests whose numbers the game server fixes.
#pragma once

#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// Puts a piece from the bag on.
struct CS_7_1 : Protocol<CS_7_1, 7, 1> {
  ItemSeries series;
  int seat = 0;  // The hand.
  int tran_stone = 0;
  void Fields(auto& wire) { wire(series, U8(seat), U8(tran_stone)); }
};

}  // namespace tavo
