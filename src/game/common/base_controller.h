// The base of a feature's controller: its link to the game server and to the global event bus. Whatever it registers,
// binds or starts ends with it.
#pragma once

#include "base/listener.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo {

class BaseController : public Listener {
 public:
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;

 protected:
  BaseController() = default;
  ~BaseController() = default;

  // RegisterProtocol<SCLanternInfo>([this](const auto& info) { ... }). The handler may also take no argument.
  template <NotificationMessage Message, class Handler>
  void RegisterProtocol(Handler handler) {
    Own(ProtocolPool::Instance().Register<Message>(std::move(handler)));
  }

  // RegisterProtocol(*this, &LanternCtrl::OnInfo), or straight into the data object:
  // RegisterProtocol(data_, &LanternData::SetInfo). The method's parameter names the message.
  template <class Object, class Message>
  void RegisterProtocol(std::type_identity_t<Object>& object, void (Object::*method)(const Message&)) {
    RegisterProtocol<Message>([&object, method](const Message& message) { (object.*method)(message); });
  }
};

}  // namespace tavo
