// System 214: the guides and the cutscenes.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// A story has reached the point where the server's part begins.
struct CSServerStartPlay : Protocol<CSServerStartPlay, 214, 1> {};

}  // namespace tavo
