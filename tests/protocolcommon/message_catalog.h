// Every message class of src/protocolcommon/protocol/. The build fills the catalogue (cmake/message_catalog.cmake).
#pragma once

#include <optional>
#include <vector>

#include "protocolcommon/protocol.h"
#include "protocolcommon/wire_probe.h"

namespace tavo {

struct CatalogEntry {
  const char* name;
  MsgType type;
  bool is_request;
  // Decodes a body and encodes the result as a frame; nothing when the body is refused.
  std::optional<Bytes> (*recode)(ByteSpan body);
  // The numbers that a body holds, where they lie; nothing when the body is refused.
  std::optional<std::vector<WireNumber>> (*numbers)(ByteSpan body);
};

inline std::vector<CatalogEntry>& MessageCatalog() {
  static std::vector<CatalogEntry> entries;
  return entries;
}

inline bool AddToCatalog(std::initializer_list<CatalogEntry> entries) {
  MessageCatalog().insert(MessageCatalog().end(), entries);
  return true;
}

template <class Message>
CatalogEntry CatalogMessage(const char* name) {
  static_assert(RequestMessage<Message> || NotificationMessage<Message>, "a message names itself to Protocol<>");
  return {name, Message::msg_type, RequestMessage<Message>,
          [](ByteSpan body) -> std::optional<Bytes> {
            Message message;
            if (!Decode(message, body, 0)) return std::nullopt;
            return Encode(message, 0);
          },
          [](ByteSpan body) -> std::optional<std::vector<WireNumber>> {
            std::vector<WireNumber> numbers;
            ListWireNumbers(&numbers);
            WireReader wire(body, 0);
            Message message;
            message.Fields(wire);
            ListWireNumbers(nullptr);
            if (!wire.Ok()) return std::nullopt;
            return numbers;
          }};
}

}  // namespace tavo
