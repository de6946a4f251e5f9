/*
 * Hands the icon to the first entry alone; with none the request is dropped, not kept for later.
 */
#include "game/common/hud_invites.h"

namespace tavo::HudInvites {

HubList<int, Invite>& Shows() {
  static HubList<int, Invite> list;
  return list;
}

void Show(MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap) {
  Shows().ForEach([&](int, const auto& show) {
    show(type, count, on_tap);
    return true;
  });
}

}  // namespace tavo::HudInvites
