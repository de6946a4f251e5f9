// What the map windows know of the scenes.
#pragma once

#include "base/tile.h"

namespace tavo {

class MapData {
 public:
  // TODO(game/map): the tile of the boss's label; (-1, -1) without one.
  static Tile GetMapBossPos(int /*scene_id*/, int /*boss_id*/) { return {-1, -1}; }
};

}  // namespace tavo
