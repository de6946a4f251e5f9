// One run of the game, from its start to a restart or the end. A restart makes a new one.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/handle.h"
#include "platform/platform.h"
#include "preload/load_script.h"

namespace tavo {

class AgentAdapter;
class AgentMs;
class LoaderCtrl;
class MainProber;
class PlatformBinder;

class Client {
 public:
  Client();
  ~Client();

  // If this throws, the steps after the failing one are left out and the run shows only the error.
  void Start(Platform platform);
  void Update(double dt);

  void EnterBackground();
  void EnterForeground();
  void NetStateChanged(int state);
  void MemoryWarning();
  // `where` names the entry point that the error left.
  void UncaughtErrorHook(std::string_view where, std::string_view message);

 private:
  void StartLoader();
  std::unique_ptr<LoaderTask> MakeTask(std::string_view name);
  std::optional<LoadScript::Steps> LoadChannel();

  // In the order they are made: each may use those before it until it is gone.
  std::unique_ptr<PlatformBinder> binder_;
  std::unique_ptr<MainProber> prober_;
  std::unique_ptr<AgentAdapter> agent_;
  std::unique_ptr<AgentMs> agent_ms_;
  std::unique_ptr<LoaderCtrl> loader_;
  Handle net_state_event_;
  bool error_reported_ = false;
};

}  // namespace tavo
