/*
 * Passes a switch change to the registered setters; returning true stops at the first one.
 */
#include "game/common/auto_play_switch.h"

namespace tavo::AutoPlaySwitch {

HubList<int, Setter>& Setters() {
  static HubList<int, Setter> setters;
  return setters;
}

void Set(int flag, bool on) {
  Setters().ForEach([&](int, const std::function<Setter>& setter) {
    setter(flag, on);
    return true;
  });
}

}  // namespace tavo::AutoPlaySwitch
