// What each tile of a map is to those who walk on it. Tile (0, 0) is the bottom-left one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/tile.h"

namespace tavo {

inline constexpr int ZONE_TYPE_FREE = 0;
inline constexpr int ZONE_TYPE_BLOCK = 1;
inline constexpr int ZONE_TYPE_SAFE = 2;

// A zone plus ShadowDelta is the same zone behind scenery, where figures are drawn half transparent.
namespace ZoneType {
inline constexpr int ShadowDelta = 8;
inline constexpr int ShadowBegin = ShadowDelta;

constexpr int WithoutShadow(int zone) { return zone % ShadowDelta; }
}  // namespace ZoneType

class ZoneGrid {
 public:
  ZoneGrid() = default;
  ZoneGrid(int width, int height, int zone = ZONE_TYPE_FREE);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(Tile tile) const { return tile.x >= 0 && tile.y >= 0 && tile.x < width_ && tile.y < height_; }
  // Row after row, from the bottom.
  std::span<const uint8_t> zones() const { return zones_; }
  size_t indexOf(Tile tile) const { return static_cast<size_t>(tile.y) * width_ + tile.x; }

  // Off the map there is no zone: nothing is set, open or safe there.
  std::optional<int> get(Tile tile) const;
  void set(Tile tile, int zone);
  bool isOpen(Tile tile) const;
  bool isSafe(Tile tile) const;

  // The tile itself when it is open. Nothing when the whole map is blocked.
  std::optional<Tile> nearestOpen(Tile tile) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> zones_;
};

}  // namespace tavo
