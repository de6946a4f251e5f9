#include "sandbox/sandbox.h"

#include "sandbox/web_routes.h"

namespace tavo::sandbox {

Sandbox::Sandbox(const SandboxOptions& options) : game_({.port = options.game_port}), web_(options.web_port, mutex_) {
  InstallWebRoutes(*this);
}

void Sandbox::Update(double elapsed) {
  const std::lock_guard lock(mutex_);
  game_.Update(elapsed);
}

}  // namespace tavo::sandbox
