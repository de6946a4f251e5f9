#include "game/common/hud_tracker.h"

namespace tavo::HudTracker {

HubList<int, UsedUp>& UsedUps() {
  static HubList<int, UsedUp> list;
  return list;
}

bool IsUsedUp(TaskGuideType type) { return UsedUps().FirstAnswer(type).value_or(false); }

}  // namespace tavo::HudTracker
