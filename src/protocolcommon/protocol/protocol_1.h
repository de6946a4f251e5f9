// System 1: the main role's steps.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// The sender's clock in whole seconds, taken as the message is written.
struct SendTime {
  void Fields(auto& wire) {
    double now = wire.Now();
    wire(U32(now));
  }
};

// Only the main role sends this, so none goes out before the scene has made it.
struct CSMoveReq : Protocol<CSMoveReq, 1, 1> {
  int pos_x = 0, pos_y = 0;  // The tile on which the step starts.
  int dir = 0;
  void Fields(auto& wire) { wire(U16(pos_x), U16(pos_y), U16(dir), SendTime()); }
};

struct CSRunReq : Protocol<CSRunReq, 1, 2> {
  int pos_x = 0, pos_y = 0;  // The tile on which the step starts.
  int dir = 0;
  void Fields(auto& wire) { wire(U16(pos_x), U16(pos_y), U16(dir), SendTime()); }
};

}  // namespace tavo
