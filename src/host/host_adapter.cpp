/*
 * Passes device calls to the bridge and hands the frame step, the stop and late answers to the
 * handlers the game has set. A handler that is not set is skipped. Stopping calls the stop handler
 * first, while the others are still in place, and then forgets them.
 */
#include "host/host_adapter.h"

#include <utility>

#include "host/device_bridge.h"
#include "host/host.h"

namespace tavo {

HostAdapter& HostAdapter::getInstance() { return Host::Instance().adapter(); }

HostAdapter::HostAdapter(std::string cache_path, DeviceBridge& bridge)
    : bridge_(bridge), data_cache_(std::move(cache_path)) {}

std::string HostAdapter::jsonCall(const std::string& name, const std::string& param, const std::string& key) {
  return bridge_.call({name, param, key});
}

bool HostAdapter::isWifiOpen() { return jsonCall("call_get_net_state") == "2"; }

// Handlers are called through copies, since one may replace itself.
void HostAdapter::deliverAnswers() {
  for (const DeviceBridge::Answer& answer : bridge_.takeAnswers()) {
    if (const auto callback = json_callback_) callback(answer.name, answer.key, answer.result);
  }
}

void HostAdapter::update(double dt) {
  if (const auto handler = update_handler_) handler(dt);
}

void HostAdapter::stop() {
  if (const auto handler = std::exchange(stop_handler_, nullptr)) handler();
  update_handler_ = nullptr;
  json_callback_ = nullptr;
  restart_requested_ = false;
  // Taken and dropped, so that an answer to this run cannot reach the next run's callback.
  bridge_.takeAnswers();
}

}  // namespace tavo
