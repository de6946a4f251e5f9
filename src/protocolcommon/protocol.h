// The base of every message class, and how a request is sent.
//
//   struct CSLanternUpReq : Protocol<CSLanternUpReq, 26, 90> {
//     int slot = 0;
//     void Fields(auto& wire) { wire(U8(slot)); }
//   };
//
//   Send(CSLanternUpReq{.slot = 2});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/handle.h"
#include "protocolcommon/wire_fields.h"

namespace tavo {

namespace wire_detail {

// Whether the name of the class, without its namespaces, starts with the prefix.
template <class T>
consteval bool IsNamed(std::string_view prefix) {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = "));
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.find_last_of(": ") + 1).starts_with(prefix);
}

// Logs a message that could not be decoded.
void ReportDropped(MsgType type, const char* reason);

void SendFrame(MsgType type, ByteSpan frame);

}  // namespace wire_detail

// A message is a plain aggregate. Its name gives its direction: CS for a request (client to server),
// SC for a notification. One that carries nothing needs no `Fields`.
template <class Self, uint8_t kSysId, uint8_t kCmdId>
struct Protocol {
  using Message = Self;
  static constexpr MsgType msg_type = MakeMsgType(kSysId, kCmdId);

  void Fields(auto&) {}
};

template <class T>
concept RequestMessage = std::is_same_v<typename T::Message, T> && wire_detail::IsNamed<T>("CS");

template <class T>
concept NotificationMessage = std::is_same_v<typename T::Message, T> && wire_detail::IsNamed<T>("SC");

// The whole frame of a message, or nothing when it cannot be written. `now` is the sender's clock.
template <class Message>
Bytes Encode(const Message& message, double now) {
  WireWriter wire(Message::msg_type, now);
  // Fields serves both directions and so cannot be const; a writer only looks.
  const_cast<Message&>(message).Fields(wire);
  return wire.Finish();
}

// Fills a new message from its body. Bytes left over are ignored; a bad body is logged.
template <class Message>
[[nodiscard]] bool Decode(Message& message, ByteSpan body, double now) {
  WireReader wire(body, now);
  message.Fields(wire);
  if (!wire.Ok()) wire_detail::ReportDropped(Message::msg_type, wire.Error());
  return wire.Ok();
}

// Encodes a request and sends it on the game-server connection. Without one it is dropped.
template <RequestMessage Message>
void Send(const Message& request) {
  wire_detail::SendFrame(Message::msg_type, Encode(request, NOW_TIME));
}

// Every frame that Send makes goes to every hook. GameNet sets the one that reaches the socket.
Handle AddSendHook(std::function<void(ByteSpan frame)> hook);

}  // namespace tavo
