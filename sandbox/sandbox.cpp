/*
 * Runs two game servers and the web backend under one mutex, with one store saving both worlds.
 * The constructor links the servers and installs the web routes before it loads stored state.
 * Update and SaveWorld each take the lock.
 */
#include "sandbox/sandbox.h"

#include "sandbox/cross_server.h"
#include "sandbox/web_routes.h"

namespace tavo::sandbox {

Sandbox::Sandbox(const SandboxOptions& options)
    : game_({.port = options.game_port}),
      cross_({.port = options.cross_port, .server_id = 2, .start_time = game_.UnixTime()}),
      web_(options.web_port, mutex_) {
  LinkCrossServer(game_, cross_);
  InstallWebRoutes(*this);
  if (options.world_file) {
    store_ = std::make_unique<WorldStore>(*options.world_file, options.fresh_world);
    if (!store_->IsOpen()) {
      // With store_ null again, Update and SaveWorld skip writing and the world lives in memory.
      store_.reset();
    } else {
      store_->Load(game_);
      store_->Load(cross_);
    }
  }
}

Sandbox::~Sandbox() { SaveWorld(); }

void Sandbox::Update(double elapsed) {
  const std::lock_guard lock(mutex_);
  game_.Update(elapsed);
  cross_.Update(elapsed);
  constexpr double kSaveSeconds = 1;
  if (store_ && (unsaved_seconds_ += elapsed) >= kSaveSeconds) {
    unsaved_seconds_ = 0;
    GameServer* servers[] = {&game_, &cross_};
    // Calling SaveWorld here would lock the non-recursive mutex a second time.
    store_->Save(servers);
  }
}

bool Sandbox::SaveWorld() {
  const std::lock_guard lock(mutex_);
  GameServer* servers[] = {&game_, &cross_};
  return store_ && store_->Save(servers);
}

}  // namespace tavo::sandbox
