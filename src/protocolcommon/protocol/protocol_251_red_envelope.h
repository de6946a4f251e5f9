// System 251: the red envelopes that charging unlocks.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// Asks for the state of the envelopes.
struct CSGetChargeRedEnvlopeReq : Protocol<CSGetChargeRedEnvlopeReq, 251, 1> {
  void Fields(auto&) {}
};

}  // namespace tavo
