#include "host/host.h"

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/log.h"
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
  return options.data_dir.empty() ? Host::DefaultDataDir() : options.data_dir;
}

}  // namespace

std::string Host::DefaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tavo";
  // An empty HOME is as good as none: it would put the folder at the root of the file system.
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tavo";
}

namespace {

// Said once at the start, so that a player whose progress is not kept knows why; a save still tries, and says why
// it failed.
bool CheckDataFolder(const std::string& folder) {
  if (const std::string why = FolderUnwritable(folder); !why.empty()) {
    Log("the data folder {} cannot be written ({}): nothing is saved in this run", folder, why);
    return false;
  }
  for (const std::string& path : RemoveStaleTemporaries(folder)) Log("removed {}, left half-written by a save", path);
  return true;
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
  // Before the stores read their files: the start says first whether anything can be kept.
  bool writable = CheckDataFolder(files.getDataPath());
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
  // Once a frame, however many keys changed in it; a frame that ends in an error still keeps what it changed.
  const auto flush = [this] {
    members_->adapter.flush();
    members_->user_default.flush();
  };
  try {
    members_->adapter.update(dt);
  } catch (...) {
    flush();
    throw;
  }
  flush();
}

void Host::stop() {
  members_->adapter.stop();
  members_->adapter.flush();
  members_->user_default.flush();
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
