/*
 * Counts down the waiting names and reports those whose time was up before this update.
 */
#include "game/common/delayed_names.h"

#include <vector>

namespace tavo {

void DelayedNames::Update(double elapsed, const std::function<void(const std::string&)>& on_due) {
  std::vector<std::string> due;
  for (auto& [name, seconds] : seconds_left_) {
    // Tested before the subtraction: 0.5 seconds less an elapsed 0.6 leaves -0.1, and the name
    // comes due on the next update.
    if (seconds <= 0) due.push_back(name);
    seconds -= elapsed;
  }
  // Runs after the walk over the map, since on_due may add names to it.
  for (const std::string& name : due) {
    seconds_left_.erase(name);
    on_due(name);
  }
}

}  // namespace tavo
