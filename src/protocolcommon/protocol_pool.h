// The notifications that the client handles, by message type. GameNet owns the pool; controllers fill it through
// BaseController::RegisterProtocol.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "protocolcommon/protocol.h"

namespace tavo {

class ProtocolPool : public Singleton<ProtocolPool> {
 public:
  // A type has one handler: while the first lives, a second is reported and refused. Every message is decoded into a
  // new object on the stack, so nothing of an earlier one shows through, and a handler may move from it.
  template <NotificationMessage Message, class Handler>
  Handle Register(Handler handler) {
    return RegisterMsgOperate(Message::msg_type, [handler = std::move(handler)](ByteSpan body) mutable {
      Message message;
      if (Decode(message, body, NOW_TIME)) CallWithLeading(handler, message);
    });
  }

  // Decodes the message and calls its handler. An unknown or malformed one is logged and dropped.
  void Dispatch(MsgType type, ByteSpan body);

  // The types that have a live handler, in increasing order.
  std::vector<MsgType> RegisteredTypes() const;

 private:
  Handle RegisterMsgOperate(MsgType type, std::function<void(ByteSpan)> operate);

  std::unordered_map<MsgType, std::shared_ptr<Callback<ByteSpan>>> msg_operate_table_;
};

}  // namespace tavo
