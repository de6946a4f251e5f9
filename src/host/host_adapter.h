// What the game asks of the program it runs in: the data cache, restarting and quitting, and calls to the device.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/key_value_store.h"

namespace tavo {

class DeviceBridge;

class HostAdapter {
 public:
  using JsonCallback = std::function<void(const std::string& name, const std::string& key, const std::string& result)>;

  static HostAdapter& getInstance();

  HostAdapter(std::string cache_path, DeviceBridge& bridge);

  // The data cache outlasts restarts and launches. A key that was never set reads "".
  std::string getDataCache(std::string_view key) const { return data_cache_.get(key); }
  void setDataCache(std::string_view key, std::string_view value) { data_cache_.set(key, value); }
  void setDataCache(std::string_view key, int64_t value) { data_cache_.set(key, std::to_string(value)); }

  // Secrets outlast a restart but never reach the disk.
  std::string getSecret(std::string_view key) const { return secrets_.get(key); }
  void setSecret(std::string_view key, std::string_view value) { secrets_.set(key, value); }

  // What the game keeps across a restart of the client, such as a trip to a cross server, but not across launches.
  std::string getRunValue(std::string_view key) const { return run_values_.get(key); }
  void setRunValue(std::string_view key, std::string_view value) { run_values_.set(key, value); }

  // The handlers hold until Host::stop.
  void setUpdateHandler(std::function<void(double dt)> handler) { update_handler_ = std::move(handler); }
  void setStopHandler(std::function<void()> handler) { stop_handler_ = std::move(handler); }
  void setJsonCallback(JsonCallback callback) { json_callback_ = std::move(callback); }

  // Both only leave a request, which the main loop honours when the frame is over.
  void restart() { restart_requested_ = true; }
  void endGame() { end_requested_ = true; }
  bool isRestartRequested() const { return restart_requested_; }
  bool isEndRequested() const { return end_requested_; }

  // Answers at once; an answer that takes time comes to the JSON callback in a later frame, with the same key.
  std::string jsonCall(const std::string& name, const std::string& param = "", const std::string& key = "");
  bool isWifiOpen();

 private:
  friend class Host;
  void deliverAnswers();
  void update(double dt);
  void stop();
  void flush() { data_cache_.flush(); }

  DeviceBridge& bridge_;
  KeyValueStore data_cache_;
  KeyValueStore secrets_;
  KeyValueStore run_values_;
  std::function<void(double)> update_handler_;
  std::function<void()> stop_handler_;
  JsonCallback json_callback_;
  bool restart_requested_ = false;
  bool end_requested_ = false;
};

}  // namespace tavo
