#include "game/common/hud_tracker.h"

namespace tavo::HudTracker {

HubList<int, UsedUp>& UsedUps() {
  static HubList<int, UsedUp> list;
  return list;
}

bool IsUsedUp(TaskGuideType type) { return UsedUps().FirstAnswer(type).value_or(false); }

HubList<int, Cover>& Covers() {
  static HubList<int, Cover> list;
  return list;
}

bool IsCovered() {
  bool covered = false;
  Covers().ForEach([&](int, const auto& covers) { return covered = covers(); });
  return covered;
}

}  // namespace tavo::HudTracker
