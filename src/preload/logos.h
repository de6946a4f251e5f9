// The channel's full-screen logos, shown before anything loads.
#pragma once

#include <functional>

namespace tavo {

// Calls `done` when the logos have faded, or at once when the package has none. Emptying the scene cancels it.
void ShowLogos(std::function<void()> done);

}  // namespace tavo
