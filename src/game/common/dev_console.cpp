/*
 * Hands a console line to the first registered runner and reports whether there was one.
 */
#include "game/common/dev_console.h"

namespace tavo::DevConsole {

HubList<int, Runner>& Runners() {
  static HubList<int, Runner> runners;
  return runners;
}

bool Run(std::string_view line) {
  bool ran = false;
  Runners().ForEach([&](int, const auto& run) {
    run(line);
    ran = true;
    // Stops the walk, so later runners do not get the line too.
    return true;
  });
  return ran;
}

}  // namespace tavo::DevConsole
