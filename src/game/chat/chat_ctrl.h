// The controller of the chat.
#pragma once

#include "protocolcommon/wire_consts.h"

namespace tavo {

class ChatCtrl {
 public:
  // TODO(game/chat): ask the player, then send the request to be teleported to whoever called for help.
  static void ClickHelpTran(ObjId /*role_handle*/, int /*scene_id*/, int /*x*/, int /*y*/) {}
};

}  // namespace tavo
