// The controller of the chat.
#pragma once

#include <string>
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class XEditBox;

class ChatCtrl {
 public:
  // TODO(game/chat): ask the player, then send the request to be teleported to whoever called for help.
  static void ClickHelpTran(ObjId /*role_handle*/, int /*scene_id*/, int /*x*/, int /*y*/) {}
  // TODO(game/chat): open the private chat with that player.
  static void AddPrivateRequset(const std::string& /*name*/, uint32_t /*role_id*/) {}

  // TODO(game/chat): the checks before a line is sent.
  static void SendChannelChat(CHANNEL_TYPE channel, std::string content) {
    Send(CSChatReq{.channel_type = channel, .content = std::move(content)});
  }

  // TODO(game/chat): the input of the friend page while Society is open, else that of the chat's panel; null for none.
  static XEditBox* GetEditTextByCurPanel() { return nullptr; }
};

}  // namespace tavo
