/*
 * Finds a team dungeon's floor by asking the registered features until one answers.
 */
#include "game/common/dungeon_floors.h"

namespace tavo::DungeonFloors {

HubList<int, FloorOf>& TeamFloors() {
  static HubList<int, FloorOf> list;
  return list;
}

std::optional<Floor> TeamFloor(int scene_id) { return TeamFloors().FirstAnswer(scene_id); }

}  // namespace tavo::DungeonFloors
