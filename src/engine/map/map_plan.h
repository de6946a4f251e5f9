// A map file, read: its zones, and the ground and scenery that they come from. The format is in docs/maps.md.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/map/zone_grid.h"

namespace tavo {

// Where two grounds meet, the later one is drawn over the edge of the earlier.
enum class Ground : uint8_t {
  Dirt,
  Sand,
  Cave,
  Ash,
  Snow,
  Grass,
  Paving,
  Water,
  Lava,
  Ice,
  Planks,
  Rock,
  Forest,
  Count
};

std::string_view groundName(Ground ground);
bool isWalkable(Ground ground);

struct MapProp {
  std::string_view name;
  Tile at;  // The bottom-left tile of those it stands on.
  int width = 1;
  int height = 1;
};

struct MapPlan {
  // Nothing for a malformed text, which is reported under `name`.
  static std::optional<MapPlan> parse(std::string_view text, std::string_view name);

  // Off the map the ground of its edge goes on.
  Ground groundAt(Tile tile) const;

  int pixel_width = 0;
  int pixel_height = 0;
  ZoneGrid zones;
  std::vector<Ground> grounds;  // In the order of `zones`.
  std::vector<MapProp> props;
};

}  // namespace tavo
