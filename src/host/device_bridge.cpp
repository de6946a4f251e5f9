/*
 * Looks up named calls in a table of handlers and remembers the latest ones. A fixed answer is a
 * handler too, while a callback answer returns "" at once and leaves its text in `answers_` until
 * `takeAnswers` empties the queue.
 */
#include "host/device_bridge.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tavo {

DeviceBridge::DeviceBridge() {
  setHandler("call_test", [this](const Call& call) { return handlers_.contains(call.param) ? "true" : "false"; });
}

std::string DeviceBridge::call(const Call& call) {
  constexpr size_t kHistorySize = 256;
  // Recorded before the lookup, so a call without a handler is in the history too; call 257 drops
  // the first.
  history_.push_back(call);
  if (history_.size() > kHistorySize) history_.pop_front();

  const auto found = handlers_.find(call.name);
  // Runs a copy, so that a handler may replace its own entry without destroying itself on the way.
  return found == handlers_.end() ? "" : Handler(found->second)(call);
}

void DeviceBridge::setHandler(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

void DeviceBridge::setAnswer(const std::string& name, std::string text) {
  setHandler(name, [text = std::move(text)](const Call&) { return text; });
}

void DeviceBridge::setCallbackAnswer(const std::string& name, std::string result) {
  setHandler(name, [this, result = std::move(result)](const Call& call) {
    post({call.name, call.key, result});
    return "";
  });
}

std::vector<DeviceBridge::Answer> DeviceBridge::takeAnswers() { return std::exchange(answers_, {}); }

std::vector<DeviceBridge::Call> DeviceBridge::calls(std::string_view name) const {
  std::vector<Call> calls;
  std::ranges::copy_if(history_, std::back_inserter(calls), [name](const Call& call) { return call.name == name; });
  return calls;
}

}  // namespace tavo
