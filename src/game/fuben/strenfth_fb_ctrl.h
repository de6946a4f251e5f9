// The strength dungeon's requests that the dungeon's own pieces send.
#pragma once

#include "protocolcommon/protocol/protocol_212_fuben.h"

namespace tavo {

class StrenfthFbCtrl {
 public:
  // The break-through at the end of the break countdown sends the step 3; nothing comes back.
  static void SendBraveMakingBreakthroughReq(int step) { Send(CSBraveMakingBreakthroughReq{.step = step}); }
};

}  // namespace tavo
