// A cell of a map's grid.
#pragma once

namespace tavo {

struct Tile {
  int x = 0;
  int y = 0;

  constexpr Tile operator+(Tile other) const { return {x + other.x, y + other.y}; }
  constexpr Tile operator-(Tile other) const { return {x - other.x, y - other.y}; }
  constexpr bool operator==(const Tile&) const = default;
};

}  // namespace tavo
