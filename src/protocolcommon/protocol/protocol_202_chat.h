// System 202: chat.
#pragma once

#include "protocolcommon/chat_enums.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// A line that begins with "@" is a GM line; those go on the private channel.
struct CSChatReq : Protocol<CSChatReq, 202, 1> {
  CHANNEL_TYPE channel_type = CHANNEL_TYPE::PRIVATE;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  void Fields(auto& wire) { wire(U16(channel_type), content, U8(content_type)); }
};

}  // namespace tavo
