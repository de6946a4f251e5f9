// The eight facings and distances on the tile grid.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "base/tile.h"

namespace tavo::GameMath {

// Clockwise.
enum : int { DirUp, DirUpRight, DirRight, DirDownRight, DirDown, DirDownLeft, DirLeft, DirUpLeft };

// One step in a direction; none for a number that is no direction.
constexpr Tile DirOffset(int dir) {
  constexpr std::array<Tile, 8> kSteps{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
  return dir >= DirUp && dir <= DirUpLeft ? kSteps[dir] : Tile{};
}

// The direction nearest to a vector. The zero vector faces down.
constexpr int GetDirectionNumber(double dx, double dy) {
  constexpr double kHalfSector = 0.41421356;  // tan 22.5°
  const double across = dx < 0 ? -dx : dx;
  const double along = dy < 0 ? -dy : dy;
  if (across <= along * kHalfSector) return dy > 0 ? DirUp : DirDown;
  if (along <= across * kHalfSector) return dx > 0 ? DirRight : DirLeft;
  if (dx > 0) return dy > 0 ? DirUpRight : DirDownRight;
  return dy > 0 ? DirUpLeft : DirDownLeft;
}
constexpr int GetDirectionNumber(Tile delta) { return GetDirectionNumber(delta.x, delta.y); }

constexpr int64_t GetSquaredDistance(Tile a, Tile b) {
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

// The steps between two tiles on open ground: the distance along the larger axis.
inline int GetStepDistance(Tile a, Tile b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

}  // namespace tavo::GameMath
