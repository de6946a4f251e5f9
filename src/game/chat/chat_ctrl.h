// The controller of the chat.
#pragma once

#include <string>
#include "protocolcommon/wire_consts.h"

namespace tavo {

class ChatCtrl {
 public:
  // TODO(game/chat): ask the player, then send the request to be teleported to whoever called for help.
  static void ClickHelpTran(ObjId /*role_handle*/, int /*scene_id*/, int /*x*/, int /*y*/) {}
  // TODO(game/chat): open the private chat with that player.
  static void AddPrivateRequset(const std::string& /*name*/, uint32_t /*role_id*/) {}
};

}  // namespace tavo
