/*
 * Finds cheapest walks with an A* search whose open tiles lie in a ring of lists, one for each
 * estimated total. PathFinder::find first settles the cases that need no search, then takes tiles
 * in order of rising total until one lies in the goal, and walkBack follows the recorded steps
 * home. Visits and lists are reused between searches, so one PathFinder cannot run two at once.
 */
#include "engine/map/path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tavo {
namespace {

// 7 to 5 is close to the true ratio of a diagonal to a side, 1.41, in whole numbers.
constexpr int kStraight = 5;
constexpr int kDiagonal = 7;
// Clockwise from up. Straight steps have even indices and diagonal ones odd, which the cost in
// `find` depends on.
constexpr Tile kSteps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
// Of equally good tiles the last one opened is tried first, so a path keeps its direction and does not zigzag.
constexpr int kTurns[] = {4, 3, 5, 2, 6, 1, 7, 0};

// The tiles of the map on which a path may end.
struct Goal {
  Tile low;
  Tile high;

  // The cost of getting there with nothing in the way.
  int Estimate(Tile tile) const {
    const int dx = std::max(std::max(low.x - tile.x, tile.x - high.x), 0);
    const int dy = std::max(std::max(low.y - tile.y, tile.y - high.y), 0);
    // For dx = 3 and dy = 1 this is 15 + 2 = 17: one diagonal step and two straight ones.
    return kStraight * std::max(dx, dy) + (kDiagonal - kStraight) * std::min(dx, dy);
  }

  bool HasOpenTile(const ZoneGrid& grid) const {
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        if (grid.isOpen({x, y})) return true;
      }
    }
    return false;
  }
};

// Its corners cross when it lies off the map.
Goal GoalAround(const ZoneGrid& grid, Tile to, int64_t range) {
  // Computed in 64 bits, so a huge range cannot overflow.
  const auto low = [&](int middle, int size) { return static_cast<int>(std::clamp<int64_t>(middle - range, 0, size)); };
  const auto high = [&](int middle, int size) {
    return static_cast<int>(std::clamp<int64_t>(middle + range, -1, size - 1));
  };
  return {{low(to.x, grid.width()), low(to.y, grid.height())}, {high(to.x, grid.width()), high(to.y, grid.height())}};
}

}  // namespace

std::vector<Tile> PathFinder::find(const ZoneGrid& grid, Tile from, Tile to, int range) {
  if (!grid.contains(from)) return {};
  const Goal goal = GoalAround(grid, to, std::max(range, 0));
  if (goal.Estimate(from) == 0) return {from};
  // Spares a search of everything within reach when no tile of the goal can be entered.
  if (!goal.HasOpenTile(grid)) return {};

  const uint8_t* const zones = grid.zones().data();
  beginSearch(grid.zones().size());
  visits_[grid.indexOf(from)] = {.search = search_};
  int total = goal.Estimate(from);
  open_[total % open_.size()].push_back(from);

  // Counts entries in the lists, not tiles, as a tile may be listed again at a lower cost. At zero
  // the scan for a list with entries would never end.
  for (int open_count = 1; open_count > 0; --open_count) {
    while (open_[total % open_.size()].empty()) ++total;
    std::vector<Tile>& best = open_[total % open_.size()];
    const Tile tile = best.back();
    best.pop_back();
    Visit& here = visits_[grid.indexOf(tile)];
    // A tile listed twice was dealt with at its lower total; this is the leftover.
    if (std::exchange(here.closed, true)) continue;
    // The total is cost plus estimate, so equality means that the estimate is 0 and the tile is in
    // the goal.
    if (here.cost == total) return walkBack(grid, from, tile);

    for (const int turn : kTurns) {
      const uint8_t step = (here.step + turn) % 8;
      const Tile next = tile + kSteps[step];
      if (!grid.contains(next)) continue;
      const size_t index = grid.indexOf(next);
      if (ZoneType::WithoutShadow(zones[index]) == ZONE_TYPE_BLOCK) continue;
      const int cost = here.cost + (step % 2 ? kDiagonal : kStraight);
      Visit& there = visits_[index];
      if (there.search == search_ && there.cost <= cost) continue;
      there = {.search = search_, .cost = cost, .step = step};
      open_[(cost + goal.Estimate(next)) % open_.size()].push_back(next);
      ++open_count;
    }
  }
  return {};
}

void PathFinder::beginSearch(size_t tile_count) {
  // A step costs at most 7 and raises the estimate by at most 7, so the open totals span 15 values
  // and never share a list.
  static_assert(std::tuple_size_v<decltype(open_)> > 2 * kDiagonal);
  if (visits_.size() < tile_count) visits_.resize(tile_count);
  // Makes all earlier visits stale without clearing them. The lists do need clearing, since a
  // search that succeeds leaves entries behind.
  ++search_;
  for (std::vector<Tile>& tiles : open_) tiles.clear();
}

std::vector<Tile> PathFinder::walkBack(const ZoneGrid& grid, Tile from, Tile end) const {
  std::vector<Tile> path{end};
  while (path.back() != from) path.push_back(path.back() - kSteps[visits_[grid.indexOf(path.back())].step]);
  std::ranges::reverse(path);
  return path;
}

}  // namespace tavo
