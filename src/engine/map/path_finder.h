// Shortest walks over a zone grid, in eight directions.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/map/zone_grid.h"

namespace tavo {

// It keeps its working memory from one search to the next, whatever the grid.
class PathFinder {
 public:
  // Every tile from `from` to one that is at most `range` from `to` in x and in y. Only `from` may be blocked. A start
  // that is in range already is the whole path; with no way there the path is empty.
  std::vector<Tile> find(const ZoneGrid& grid, Tile from, Tile to, int range = 0);

 private:
  struct Visit {
    uint32_t search = 0;  // The rest is stale unless this is the current search.
    int32_t cost = 0;
    uint8_t step = 0;  // The direction in which the tile was entered.
    bool closed = false;
  };

  void beginSearch(size_t tile_count);
  std::vector<Tile> walkBack(const ZoneGrid& grid, Tile from, Tile end) const;

  std::vector<Visit> visits_;
  uint32_t search_ = 0;
  // The open tiles, by their estimated total cost. One step raises that so little that a ring of lists holds them all.
  std::array<std::vector<Tile>, 16> open_;
};

}  // namespace tavo
