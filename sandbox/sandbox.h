// The whole sandbox: the game server, and the operator's web backend that leads a client to it.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "sandbox/game_server.h"
#include "sandbox/web_server.h"
#include "sandbox/world_store.h"

namespace tavo::sandbox {

// 0 takes any free port.
struct SandboxOptions {
  int web_port = 0;
  int game_port = 0;
  int cross_port = 0;
  // Where the world is kept; without a file it lives in memory and ends with the sandbox, as the tests want it.
  std::optional<std::filesystem::path> world_file;
  bool fresh_world = false;  // sets the world in the file aside and starts a new one
};

class Sandbox {
 public:
  explicit Sandbox(const SandboxOptions& options = {});
  // Writes the world a last time.
  ~Sandbox();

  bool IsListening() const { return game_.Port() != 0 && cross_.Port() != 0 && web_.Port() != 0; }
  std::string InitUrl() const { return web_.Url("/init-query.php"); }
  // Runs the game servers, and writes what changed in the world once a second. Web handlers never run at the same
  // time, so they may use it.
  void Update(double elapsed);
  // Writes what changed in the world now; false without a file, or when the write failed.
  bool SaveWorld();
  // Null while the world lives in memory.
  WorldStore* store() { return store_.get(); }

  GameServer& game() { return game_; }
  // The second server, id 2, where the roles of the first cross over.
  GameServer& cross() { return cross_; }
  WebServer& web() { return web_; }

 private:
  std::mutex mutex_;
  GameServer game_;
  GameServer cross_;
  WebServer web_;
  std::unique_ptr<WorldStore> store_;
  double unsaved_seconds_ = 0;
};

}  // namespace tavo::sandbox
