// System 232: the office rank. The rank itself travels in the upper 16 bits of the role's ACTOR_WARPATH_ID.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// 1 the first request after login, 2 activate, 3 promote one rank.
struct CSSendOfficeReq : Protocol<CSSendOfficeReq, 232, 1> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

// The answer to a request; 0 when it took. The client reads the rank from the attribute instead.
struct SCOfficeResult : Protocol<SCOfficeResult, 232, 1> {
  int index = 0;
  int result = 0;
  void Fields(auto& wire) { wire(U8(index), U8(result)); }
};

}  // namespace tavo
