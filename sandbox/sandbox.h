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
  int cross_port = 0;
};

class Sandbox {
 public:
  explicit Sandbox(const SandboxOptions& options = {});

  bool IsListening() const { return game_.Port() != 0 && cross_.Port() != 0 && web_.Port() != 0; }
  std::string InitUrl() const { return web_.Url("/init-query.php"); }
  // Runs the game servers. Web handlers never run at the same time, so they may use it.
  void Update(double elapsed);

  GameServer& game() { return game_; }
  // The second server, id 2, where the roles of the first cross over.
  GameServer& cross() { return cross_; }
  WebServer& web() { return web_; }

 private:
  std::mutex mutex_;
  GameServer game_;
  GameServer cross_;
  WebServer web_;
};

}  // namespace tavo::sandbox
