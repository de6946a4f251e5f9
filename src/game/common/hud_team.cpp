/*
 * Reads the team from the first keeper that answers, else an empty one with leader 0, and tries
 * creators in order until one returns true.
 */
#include "game/common/hud_team.h"

namespace tavo::HudTeam {

HubList<int, std::optional<Team>()>& Keepers() {
  static HubList<int, std::optional<Team>()> list;
  return list;
}

Team Now() { return Keepers().FirstAnswer().value_or(Team{}); }

HubList<int, bool()>& Creators() {
  static HubList<int, bool()> list;
  return list;
}

bool Create() {
  bool created = false;
  Creators().ForEach([&](int, const auto& create) { return created = create(); });
  return created;
}

}  // namespace tavo::HudTeam
