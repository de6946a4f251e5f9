// A cell of a map's grid.
#pragma once

namespace tavo {

inline constexpr int SCENE_TILE_WIDTH = 48;
inline constexpr int SCENE_TILE_HEIGHT = 32;

struct Tile {
  int x = 0;
  int y = 0;

  constexpr Tile operator+(Tile other) const { return {x + other.x, y + other.y}; }
  constexpr Tile operator-(Tile other) const { return {x - other.x, y - other.y}; }
  constexpr bool operator==(const Tile&) const = default;
};

}  // namespace tavo
