#include "base/random.h"
#include "bench/figure.h"
#include "engine/map/path_finder.h"

namespace tavo::bench {

// Corner to corner on 256 by 256 tiles, a quarter of them blocked: the slowest of several such maps.
FIGURE(path_ms, "ms") {
  constexpr int kSide = 256;
  constexpr Tile kFrom{0, 0}, kTo{kSide - 1, kSide - 1};
  PathFinder finder;
  double slowest = 0;
  Random::Seed(1);
  for (int maps = 0; maps < 5;) {
    ZoneGrid grid(kSide, kSide);
    for (int blocked = 0; blocked < kSide * kSide / 4;) {
      const Tile tile{Random::Int(0, kSide - 1), Random::Int(0, kSide - 1)};
      blocked += grid.isOpen(tile);
      grid.set(tile, ZONE_TYPE_BLOCK);
    }
    if (finder.find(grid, kFrom, kTo).empty()) continue;
    slowest = std::max(slowest, SecondsPerCall([&] { finder.find(grid, kFrom, kTo); }));
    ++maps;
  }
  return 1000 * slowest;
}

}  // namespace tavo::bench
