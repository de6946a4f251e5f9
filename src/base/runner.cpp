/*
 * Keeps a callback list per priority in a map, whose iterators stay valid when an update registers
 * a new priority.
 */
#include "base/runner.h"

namespace tavo {

Handle Runner::AddRunObj(std::function<void(double, double)> update, int priority) {
  return by_priority_[priority].Add(std::move(update));
}

void Runner::Update(double now, double elapsed) {
  for (auto& [priority, objects] : by_priority_) objects.Call(now, elapsed);
}

}  // namespace tavo
