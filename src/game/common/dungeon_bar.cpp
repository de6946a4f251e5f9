/*
 * Keeps one list for each question of the dungeon bar and answers it by asking the registered
 * features in turn. The lists are created on first use, so features can register at any point of
 * start-up. Whether the exit's question is open is a single flag shared by the whole program.
 */
#include "game/common/dungeon_bar.h"

#include "base/event_system.h"

namespace tavo::DungeonBar {

HubList<int, Shown>& Scenes() {
  static HubList<int, Shown> list;
  return list;
}

bool ShownIn(int scene_id) {
  bool shown = false;
  Scenes().ForEach([&](int, const auto& shows) { return shown = shows(scene_id); });
  return shown;
}

HubList<int, Stand>& Stands() {
  static HubList<int, Stand> list;
  return list;
}

std::optional<Vec2> StandIn(int scene_id, int fuben_id, const Room& room) {
  return Stands().FirstAnswer(scene_id, fuben_id, room);
}

HubList<int, Exit>& Exits() {
  static HubList<int, Exit> list;
  return list;
}

std::optional<Leave> ExitFrom(int scene_id) { return Exits().FirstAnswer(scene_id); }

HubList<int, Start>& Starts() {
  static HubList<int, Start> list;
  return list;
}

std::optional<TeamStart> TeamStartNow() { return Starts().FirstAnswer(); }

namespace {
bool asking_to_leave = false;
}

void SetAskingToLeave(bool asking, bool left) {
  // Only a change from open to closed counts as an answer, so closing twice fires once. The flag
  // is stored before the event, so listeners already read AskingToLeave as false.
  const bool answered = asking_to_leave && !asking;
  asking_to_leave = asking;
  if (answered) GlobalEventSystem().Fire(LEAVE_ANSWERED, left);
}

bool AskingToLeave() { return asking_to_leave; }

}  // namespace tavo::DungeonBar
