// What the dungeons tell the dungeon tip of a team dungeon's floor: its awards, the kills of a turn and the length of a
// turn. The tip follows the floors by scene and names no dungeon.
#pragma once

#include <optional>
#include <vector>

#include "config/award.h"
#include "game/common/hub_list.h"

namespace tavo::DungeonFloors {

struct Floor {
  std::vector<Award> awards;
  int kills = 0;    // Needed in a turn.
  int seconds = 0;  // Of a turn.
};

// The team dungeon's floor whose scene this is, by place; none for a scene that is no floor, or while no one answers.
using FloorOf = std::optional<Floor>(int scene_id);
HubList<int, FloorOf>& TeamFloors();
std::optional<Floor> TeamFloor(int scene_id);

}  // namespace tavo::DungeonFloors
