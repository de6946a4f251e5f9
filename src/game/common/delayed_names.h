// Names that are each waiting for their turn, so that a burst of changes costs one recheck.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace tavo {

class DelayedNames {
 public:
  // A name that is already waiting keeps its time.
  void Add(const std::string& name, double seconds) { seconds_left_.emplace(name, seconds); }
  // A name has left before `on_due` hears of it, and may be added again for a later update.
  void Update(double elapsed, const std::function<void(const std::string&)>& on_due);

 private:
  std::map<std::string, double> seconds_left_;
};

}  // namespace tavo
