// The violent state's activation, a pair of system 139 that the game server fixes. The state itself comes as a bit of
// the role's social mask.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

struct CSViolentReq : Protocol<CSViolentReq, 139, 21> {
  void Fields(auto&) {}
};

}  // namespace tavo
