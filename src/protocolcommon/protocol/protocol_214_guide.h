// System 214: the guides and the cutscenes.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// A story has reached the point where the server's part begins.
struct CSServerStartPlay : Protocol<CSServerStartPlay, 214, 1> {};

// The server asks for auto-play; 1 asks for nothing.
struct SCOpenOnHookGuide : Protocol<SCOpenOnHookGuide, 214, 1> {
  int on_hook_type = 0;
  void Fields(auto& wire) { wire(U8(on_hook_type)); }
};

}  // namespace tavo
