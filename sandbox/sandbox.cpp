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
}

void Sandbox::Update(double elapsed) {
  const std::lock_guard lock(mutex_);
  game_.Update(elapsed);
  cross_.Update(elapsed);
}

}  // namespace tavo::sandbox
