// TCP connections that carry frames. Nothing here blocks, and the callbacks come only from poll, which the host calls
// at the start of every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "base/handle.h"

namespace tavo {

class GameNetManager {
 public:
  static constexpr int kNoHandle = -1;
  static constexpr uint32_t kNoConnection = 0xFFFFFFFF;

  struct Callbacks {
    // A failed connect carries kNoConnection.
    std::function<void(bool ok, int handle, uint32_t net_id)> connect = {};
    // The body is valid during the call only.
    std::function<void(uint16_t type, uint32_t net_id, std::span<const uint8_t> body)> receive = {};
    // Once for every connection that was up, whichever side closed it.
    std::function<void(uint32_t net_id)> disconnect = {};
  };

  static GameNetManager& getInstance();

  GameNetManager();
  ~GameNetManager();

  // They hold until the handle is dropped or others are set.
  Handle setCallbacks(Callbacks callbacks);

  // Answers the handle that the connect callback will carry, or kNoHandle when the address cannot be one.
  int connectAsyn(const std::string& host, int port, int timeout_ms);
  // No further frame of that connection is delivered.
  void disconnect(uint32_t net_id);
  // Takes whole frames. False when the connection is not up.
  bool send(uint32_t net_id, std::span<const uint8_t> frame);

  void poll();
  // Moves connects on without calling back, and answers whether any is still pending.
  bool work();
  // Closes everything and tells nobody.
  void reset();

 private:
  class Connection;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tavo
