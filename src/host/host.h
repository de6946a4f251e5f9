// The one object that outlives a restart. It owns the files, the stores, the sockets and the bridge to the device;
// the game reaches each of them through its getInstance().
#pragma once

#include <memory>
#include <string>

namespace tavo {

class DeviceBridge;
class FileUtils;
class GameNetManager;
class HostAdapter;
class HttpClient;
class HttpSession;
class ResourceMgr;
class UserDefault;

struct HostOptions {
  // The writable folder. Empty: "tavo" in the user's data folder.
  std::string data_dir = {};
  // Where the folders "data" and "generated" are. Empty: beside the executable.
  std::string package_dir = {};
  // The JSON text that "call_get_package_info" answers.
  std::string package_info = {};
  // A person is at the screen, so the bridge may open the browser and use the clipboard.
  bool interactive = false;
};

class Host {
 public:
  static Host& Instance();
  // "tavo" in $XDG_DATA_HOME, else in ~/.local/share; an empty variable counts as none.
  static std::string DefaultDataDir();

  explicit Host(const HostOptions& options);
  ~Host();

  // Delivers what the sockets, the loads and the device have brought, then calls the update handler.
  void frame(double dt);

  // Ends a run of the game, for a restart or for good: calls the stop handler, forgets all handlers and the request
  // to restart, and drops the connections, transfers and atlases. The stores stay.
  void stop();

  // Waits, for `limit` real seconds at most, until no connect, transfer or load is in flight. It calls nobody back:
  // the next frame does, in the order of asking. Settling before each frame makes a stepped run repeatable.
  bool settle(double limit = 10);

  HostAdapter& adapter();
  DeviceBridge& bridge();
  FileUtils& files();
  UserDefault& userDefault();
  ResourceMgr& resources();
  GameNetManager& net();
  HttpClient& httpClient();
  HttpSession& httpSession();

 private:
  struct Members;
  std::unique_ptr<Members> members_;
};

}  // namespace tavo
