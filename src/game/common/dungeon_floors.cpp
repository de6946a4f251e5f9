#include "game/common/dungeon_floors.h"

namespace tavo::DungeonFloors {

HubList<int, FloorOf>& TeamFloors() {
  static HubList<int, FloorOf> list;
  return list;
}

std::optional<Floor> TeamFloor(int scene_id) {
  std::optional<Floor> floor;
  TeamFloors().ForEach([&](int, const auto& of) { return (floor = of(scene_id)).has_value(); });
  return floor;
}

}  // namespace tavo::DungeonFloors
