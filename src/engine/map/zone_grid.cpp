/*
 * Stores one byte for each tile and answers questions about it. Reads and writes check the bounds
 * first, because indexOf does not.
 */
#include "engine/map/zone_grid.h"

#include <algorithm>

namespace tavo {

ZoneGrid::ZoneGrid(int width, int height, int zone)
    : width_(width), height_(height), zones_(static_cast<size_t>(width) * height, static_cast<uint8_t>(zone)) {}

std::optional<int> ZoneGrid::get(Tile tile) const {
  if (!contains(tile)) return std::nullopt;
  return zones_[indexOf(tile)];
}

void ZoneGrid::set(Tile tile, int zone) {
  // Keeps the low 8 bits, so zones must lie within 0 to 255.
  if (contains(tile)) zones_[indexOf(tile)] = static_cast<uint8_t>(zone);
}

bool ZoneGrid::isOpen(Tile tile) const {
  return contains(tile) && ZoneType::WithoutShadow(zones_[indexOf(tile)]) != ZONE_TYPE_BLOCK;
}

bool ZoneGrid::isSafe(Tile tile) const {
  return contains(tile) && ZoneType::WithoutShadow(zones_[indexOf(tile)]) == ZONE_TYPE_SAFE;
}

std::optional<Tile> ZoneGrid::nearestOpen(Tile tile) const {
  // Without tiles the bounds of the clamps below would cross.
  if (zones_.empty()) return std::nullopt;
  // A tile off the map starts from the nearest one on its edge.
  const Tile centre{std::clamp(tile.x, 0, width_ - 1), std::clamp(tile.y, 0, height_ - 1)};
  // Square rings, each from the middle of its sides to its corners.
  for (int ring = 0; ring < std::max(width_, height_); ++ring) {
    for (int aside = 0; aside <= ring; ++aside) {
      for (const int side : {aside, -aside}) {
        for (const Tile offset : {Tile{side, -ring}, Tile{side, ring}, Tile{-ring, side}, Tile{ring, side}}) {
          // Nearness goes by ring: a corner at (1, 1) comes before a tile 2 straight up. Within a
          // ring, below is tried before above, then left and right.
          if (isOpen(centre + offset)) return centre + offset;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace tavo
