// The mysterious box: rolling its award slots and opening it, a request of system 139 that the game server fixes. The
// server answers by changing the box item itself.
#pragma once

#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct CSMysteriousBoxReq : Protocol<CSMysteriousBoxReq, 139, 3> {
  int index = 0;  // 1 rolls the slots of a box not rolled yet, 2 opens it once
  ItemSeries series;
  void Fields(auto& wire) { wire(U8(index), series); }
};

}  // namespace tavo
