/*
 * Matches the device's answers to the handlers waiting for them, with one waiter per call name.
 * Wait registers a waiter, and JsonCallback, which the host calls, finds it by name and checks the
 * key. Events bound with JsonBind are stored until StartJsonCallback, which replays them through
 * JsonCallback.
 */
#include "platform/platform_binder.h"

#include <utility>

#include "base/log.h"
#include "host/host_adapter.h"

namespace tavo {

struct PlatformBinder::Waiter : Ticket {
  std::string key;
  Handler handler;
  bool held_until_start = false;
};

PlatformBinder::PlatformBinder() {
  HostAdapter::getInstance().setJsonCallback(std::bind_front(&PlatformBinder::JsonCallback, this));
}

// The host's callback is bound to this object, so it must be taken back before the object goes.
PlatformBinder::~PlatformBinder() { HostAdapter::getInstance().setJsonCallback(nullptr); }

std::string PlatformBinder::JsonCall(const std::string& name, const std::string& param, const std::string& key) {
  return name.empty() ? std::string() : HostAdapter::getInstance().jsonCall(name, param, key);
}

// Answers are not held: the loader's own dialogs need theirs before the game has started.
Handle PlatformBinder::JsonCall(const std::string& name, const std::string& param, const std::string& key,
                                Handler callback) {
  // Registered before the call, so an answer that arrives during the call still finds its handler.
  Handle waiting = Wait(name, key, std::move(callback), false);
  JsonCall(name, param, key);
  return waiting;
}

Handle PlatformBinder::JsonBind(const std::string& name, Handler handler) {
  return Wait(name, "", std::move(handler), true);
}

Handle PlatformBinder::JsonBindAtOnce(const std::string& name, Handler handler) {
  return Wait(name, "", std::move(handler), false);
}

void PlatformBinder::StartJsonCallback() {
  Log("PlatformBinder:StartJsonCallback()");
  // Set before the replay, or JsonCallback would store the same events again. The list is emptied
  // first, so handlers cannot disturb the loop.
  game_start_complete_ = true;
  for (const auto& [name, answer] : std::exchange(json_callback_list_, {})) {
    JsonCallback(name, answer.first, answer.second);
  }
}

bool PlatformBinder::TestCall(const std::string& name) { return JsonCall("call_test", name) == "true"; }

Handle PlatformBinder::Wait(const std::string& name, const std::string& key, Handler handler, bool held) {
  if (name.empty() || !handler) return {};
  auto& waiter = callback_list_[name];
  // Ends the displaced wait, whose old handle may still be held elsewhere.
  if (waiter) waiter->Cancel();
  waiter = std::make_shared<Waiter>();
  waiter->key = key;
  waiter->handler = std::move(handler);
  waiter->held_until_start = held;
  return Handle(waiter);
}

void PlatformBinder::JsonCallback(const std::string& name, const std::string& key, const std::string& result) {
  const auto found = callback_list_.find(name);
  if (found == callback_list_.end()) return;
  const std::shared_ptr<Waiter> waiter = found->second;  // The handler may replace itself.
  if (!waiter->IsActive() || waiter->key != key) return;

  if (waiter->held_until_start && !game_start_complete_) {
    // Overwrites an earlier event of this name.
    json_callback_list_[name] = {key, result};
  } else if (!waiter->handler(result)) {
    waiter->Cancel();
  }
}

}  // namespace tavo
