#include "host/host.h"

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "host/desktop_device.h"
#include "host/device_bridge.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "host/game_net_manager.h"
#include "host/host_adapter.h"
#include "host/http_client.h"
#include "host/http_session.h"
#include "host/resource_mgr.h"
#include "host/user_default.h"

namespace tavo {
namespace {

Host* instance = nullptr;

std::string DataDir(const HostOptions& options) {
  if (!options.data_dir.empty()) return options.data_dir;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tavo";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/tavo";
}

std::string PackageDir(const HostOptions& options) {
  return options.package_dir.empty() ? ExecutableFolder() : options.package_dir;
}

}  // namespace

struct Host::Members {
  explicit Members(const HostOptions& options) : files(DataDir(options), PackageDir(options)) {
    AddDesktopAnswers(bridge, options, user_default);
  }

  FileUtils files;
  UserDefault user_default{files.getDataPath() + "user_default.json"};
  DeviceBridge bridge;
  HostAdapter adapter{files.getDataPath() + "data_cache.json", bridge};
  GameNetManager net;
  HttpSession http_session;
  HttpClient http_client;
  ResourceMgr resources{files, http_session};
};

Host& Host::Instance() {
  assert(instance && "no Host exists");
  return *instance;
}

Host::Host(const HostOptions& options) : members_(std::make_unique<Members>(options)) {
  assert(!instance && "there is one Host at a time");
  instance = this;
}

Host::~Host() {
  members_.reset();
  instance = nullptr;
}

void Host::frame(double dt) {
  members_->net.poll();
  members_->http_session.poll();
  members_->resources.poll();
  members_->adapter.deliverAnswers();
  members_->adapter.update(dt);
}

void Host::stop() {
  members_->adapter.stop();
  members_->net.reset();
  members_->resources.reset();
  members_->http_client.Stop();
  members_->http_session.clear();
}

bool Host::settle(double limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(limit);
  for (;;) {
    bool busy = members_->net.work();
    busy |= members_->http_session.work();
    busy |= members_->http_client.session().work();
    busy |= members_->resources.isBusy();
    if (!busy) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

HostAdapter& Host::adapter() { return members_->adapter; }
DeviceBridge& Host::bridge() { return members_->bridge; }
FileUtils& Host::files() { return members_->files; }
UserDefault& Host::userDefault() { return members_->user_default; }
ResourceMgr& Host::resources() { return members_->resources; }
GameNetManager& Host::net() { return members_->net; }
HttpClient& Host::httpClient() { return members_->http_client; }
HttpSession& Host::httpSession() { return members_->http_session; }

}  // namespace tavo
