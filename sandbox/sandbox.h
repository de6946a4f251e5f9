// The whole sandbox: the game server, and the operator's web backend that leads a client to it.
#pragma once

#include <mutex>

#include "sandbox/game_server.h"
#include "sandbox/web_server.h"

namespace tavo::sandbox {

// 0 takes any free port.
struct SandboxOptions {
  int web_port = 0;
  int game_port = 0;
};

class Sandbox {
 public:
  explicit Sandbox(const SandboxOptions& options = {});

  bool IsListening() const { return game_.Port() != 0 && web_.Port() != 0; }
  std::string InitUrl() const { return web_.Url("/init-query.php"); }
  // Runs the game server. Web handlers never run at the same time, so they may use it.
  void Update(double elapsed);

  GameServer& game() { return game_; }
  WebServer& web() { return web_; }

 private:
  std::mutex mutex_;
  GameServer game_;
  WebServer web_;
};

}  // namespace tavo::sandbox
