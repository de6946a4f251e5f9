// The named JSON-call bridge to the device and the channel's SDK.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class PlatformBinder : public Singleton<PlatformBinder> {
 public:
  // A handler that returns true stays for later answers.
  using Handler = std::function<bool(const std::string& result)>;

  PlatformBinder();
  ~PlatformBinder();

  // Returns the device's immediate answer.
  std::string JsonCall(const std::string& name, const std::string& param = {}, const std::string& key = {});
  // `callback` gets the later answer with this name and key. It replaces whatever waited under the name.
  Handle JsonCall(const std::string& name, const std::string& param, const std::string& key, Handler callback);

  // For events that the device sends on its own. Until the game has started, the latest one is held back.
  Handle JsonBind(const std::string& name, Handler handler);
  // The same, for an event that start-up itself waits for.
  Handle JsonBindAtOnce(const std::string& name, Handler handler);

  // Delivers the held events, and holds none from now on.
  void StartJsonCallback();

  bool TestCall(const std::string& name);

 private:
  struct Waiter;

  Handle Wait(const std::string& name, const std::string& key, Handler handler, bool held);
  void JsonCallback(const std::string& name, const std::string& key, const std::string& result);

  std::map<std::string, std::shared_ptr<Waiter>> callback_list_;
  std::map<std::string, std::pair<std::string, std::string>> json_callback_list_;  // name -> key, result
  bool game_start_complete_ = false;
};

}  // namespace tavo
