// A role's stay in a dungeon: where it came from, so that leaving takes it back there, and the start message that
// tells the client it is inside.
//
//   EnterDungeon(server, role, {.scene_id = 906, .fb_id = 301}, "通天塔", 90);
//   LeaveDungeon(server, role);  // back to where it came from
#pragma once

#include <optional>
#include <string>

#include "sandbox/world.h"

namespace tavo::sandbox {

struct DungeonStay {
  std::optional<Place> origin;  // none while the role is in no dungeon
  int fuben_id = 0;
};

// A copy of its own for each entry. False, and the role stays, for a scene that has no map.
bool EnterDungeon(GameServer& server, Role& role, MapId map, const std::string& name, int seconds);
// Nothing for a role that is in no dungeon.
void LeaveDungeon(GameServer& server, Role& role);

}  // namespace tavo::sandbox
