/*
 * Asks the features that run their own stays, in list order, and stops at the first that answers
 * true.
 */
#include "game/common/dungeon_stays.h"

namespace tavo::DungeonStays {

HubList<int, IsStayScene>& Scenes() {
  static HubList<int, IsStayScene> list;
  return list;
}

bool IsStayIn(int scene_id) {
  bool found = false;
  Scenes().ForEach([&](int, const auto& is_stay) { return found = is_stay(scene_id); });
  return found;
}

HubList<int, Leave>& Leaves() {
  static HubList<int, Leave> list;
  return list;
}

bool LeaveByFeature() {
  bool taken = false;
  // The assignment is also the result that ends the walk, so once one feature has handled the
  // leaving, no other is asked to.
  Leaves().ForEach([&](int, const auto& leave) { return taken = leave(); });
  return taken;
}

}  // namespace tavo::DungeonStays
