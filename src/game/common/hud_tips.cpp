/*
 * Hands the icon to the first drawer only; without one the call has no effect.
 */
#include "game/common/hud_tips.h"

namespace tavo::HudTips {

HubList<int, Drawer>& Drawers() {
  static HubList<int, Drawer> list;
  return list;
}

void Invite(MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap) {
  Drawers().ForEach([&](int, const auto& draw) {
    // on_tap can be moved out because the walk ends after this call; a second drawer would get a
    // moved-from function.
    draw(type, count, std::move(on_tap));
    return true;
  });
}

}  // namespace tavo::HudTips
