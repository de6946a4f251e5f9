// One client's connection to the sandbox's game server.
#pragma once

#include <memory>

#include "protocolcommon/protocol.h"
#include "sandbox/state_slots.h"

namespace tavo::sandbox {

class GameServer;
class Role;
class TcpConnection;

// It is gone after the update in which it closes, so features remember roles, never sessions.
class Session : public StateSlots {
 public:
  Session(GameServer& server, std::unique_ptr<TcpConnection> connection);
  ~Session();

  template <NotificationMessage Message>
  void Send(const Message& message) {
    SendBytes(Encode(message, Now()));
  }
  // Sends the bytes as they are, which lets a test send what no server should.
  void SendBytes(ByteSpan bytes);

  // The role that is playing; null before GameServer::Enter.
  Role* GetRole() const { return role_; }

  // Ends the connection after what has been sent so far. No further request is handled.
  void Close() { closing_ = true; }

 private:
  friend class GameServer;
  double Now() const;

  GameServer& server_;
  std::unique_ptr<TcpConnection> connection_;
  FrameSplitter splitter_;
  Role* role_ = nullptr;
  bool closing_ = false;
};

}  // namespace tavo::sandbox
