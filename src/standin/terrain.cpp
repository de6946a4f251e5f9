/*
 * Paints a map picture in two layers: the grounds, cell by cell, then the props over them.
 * Terrain::Paint reads the map and picture numbers from the path, gets the plan and hands an area
 * to a short-lived Painter, which fetches swatches and prop pictures through Terrain::Art. Ground
 * tiling, ripple and the choice of prop looks follow map coordinates, so pictures painted
 * separately fit together. The plan and the art are shared between calls and guarded by one mutex;
 * a Painter belongs to its call.
 */
#include "standin/terrain.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "engine/map/game_map.h"
#include "engine/map/map_plan.h"

namespace tavo::standin {
namespace {

constexpr int kOverviewShrink = 8;
constexpr int kPropLooks = 3;
constexpr int kPropReach = 6;  // No prop's picture reaches further from its tiles than this many.
constexpr int kGroundCount = static_cast<int>(Ground::Count);
constexpr Color4B kSafeRim = {120, 255, 190, 255};

// How a ground ends where it lies on another.
struct Edge {
  float roughness;
  // Half the width of the blend: 0.2 mixes the grounds from depth -0.2 to 0.2. Keep it within
  // Overlay's kRimDepth, where painting stops.
  float softness;
  Color4B rim;  // Drawn along the edge, on both sides.
};

Edge EdgeOf(Ground ground) {
  switch (ground) {
    case Ground::Paving:
    case Ground::Planks: return {0, 0.02f, {40, 32, 24, 130}};
    case Ground::Water:
    case Ground::Ice: return {0.1f, 0.04f, {215, 235, 225, 150}};
    case Ground::Lava: return {0.12f, 0.04f, {40, 8, 0, 220}};
    case Ground::Rock:
    case Ground::Forest: return {0.12f, 0.04f, {8, 10, 8, 170}};
    default: return {0.16f, 0.2f, {0, 0, 0, 0}};
  }
}

// The shift drops the low bits, which are the least mixed. Negative coordinates wrap as unsigned
// numbers.
unsigned Hash(Tile tile) { return (tile.x * 73856093u ^ tile.y * 19349663u) * 2654435761u >> 12; }

// Rounds down for a positive b: FloorDiv(-1, 64) is -1, where plain division gives 0.
int FloorDiv(int a, int b) { return a / b - (a % b < 0); }

// A gentle ripple from about -1 to 1 that repeats every kPeriod pixels both ways.
class Ripple {
 public:
  static constexpr int kPeriod = 128;

  static const float* Row(int y) {
    static const Ripple ripple;
    return ripple.values_[y % kPeriod];
  }

 private:
  Ripple() {
    for (int y = 0; y < kPeriod; ++y) {
      for (int x = 0; x < kPeriod; ++x) {
        const auto wave = [&](int kx, int ky) { return std::sin(2 * std::numbers::pi * (kx * x + ky * y) / kPeriod); };
        values_[y][x] =
            static_cast<float>(0.5 * wave(1, 2) + 0.4 * wave(3, -2) + 0.25 * wave(5, 4) + 0.15 * wave(-7, 9));
      }
    }
  }

  float values_[kPeriod][kPeriod];
};

// `share` is out of 256.
void Mix(Color4B& pixel, Color4B color, int share) {
  // The differences are signed, so a channel can go down as well as up: from 100 toward 200 at 64
  // gives 125. The pixel's alpha stays.
  pixel.r = static_cast<uint8_t>(pixel.r + (color.r - pixel.r) * share / 256);
  pixel.g = static_cast<uint8_t>(pixel.g + (color.g - pixel.g) * share / 256);
  pixel.b = static_cast<uint8_t>(pixel.b + (color.b - pixel.b) * share / 256);
}

// Colours are weighted by alpha, so clear pixels do not tint the result: at factor 2, one opaque
// red pixel and three clear ones give full red with alpha 255 / 4 = 63.
Bitmap Shrunk(const Bitmap& source, int factor) {
  Bitmap small(std::max(source.width() / factor, 1), std::max(source.height() / factor, 1));
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      int r = 0, g = 0, b = 0, alpha = 0;
      const Bitmap block = source.cropped({x * factor, y * factor, factor, factor});
      for (const Color4B pixel : block.pixels()) {
        r += pixel.r * pixel.a, g += pixel.g * pixel.a, b += pixel.b * pixel.a, alpha += pixel.a;
      }
      const auto mean = [](int sum, int count) { return static_cast<uint8_t>(count ? sum / count : 0); };
      small.at(x, y) = {mean(r, alpha), mean(g, alpha), mean(b, alpha), mean(alpha, factor * factor)};
    }
  }
  return small;
}

// Paints a part of a map. It works cell by cell, a cell being the box between the centres of four tiles: most have
// one ground at all four corners and are plain copies of its swatch. Here y points up, as on the map.
class Painter {
 public:
  // CellAt reads the tile sizes, so these must stay declared before low_ and high_: members are
  // initialised in declaration order. The area must not be empty, and the terrain and plan must
  // outlive the painter.
  Painter(const Terrain& terrain, const MapPlan& plan, int shrink, PixelRect area)
      : terrain_(terrain),
        plan_(plan),
        shrink_(shrink),
        tile_width_(SCENE_TILE_WIDTH / shrink),
        tile_height_(SCENE_TILE_HEIGHT / shrink),
        area_(area),
        low_(CellAt(area.x, area.y)),
        high_(CellAt(area.x + area.width - 1, area.y + area.height - 1)),
        picture_(area.width, area.height) {}

  Bitmap Paint() && {
    for (int y = low_.y; y <= high_.y; ++y) {
      for (int x = low_.x; x <= high_.x; ++x) PaintCell({x, y});
    }
    // Props wait for all the ground, because their pictures may spread over several cells.
    for (const MapProp& prop : PropsFromBackToFront()) PaintProp(prop);
    return std::move(picture_);
  }

 private:
  // One value for each corner of a cell: bottom-left, bottom-right, top-left, top-right.
  template <class T>
  using Corners = std::array<T, 4>;

  static auto AtCorners(Tile cell, const auto& read) {
    return std::array{read(cell), read(cell + Tile{1, 0}), read(cell + Tile{0, 1}), read(cell + Tile{1, 1})};
  }

  // Cells lie half a tile off the tiles: with tiles 64 wide, x = 10 gives FloorDiv(-22, 64) = -1,
  // the cell that sticks out over the map's edge.
  Tile CellAt(int x, int y) const {
    return {FloorDiv(x - tile_width_ / 2, tile_width_), FloorDiv(y - tile_height_ / 2, tile_height_)};
  }
  PixelRect BoxOf(Tile cell) const {
    return {cell.x * tile_width_ + tile_width_ / 2, cell.y * tile_height_ + tile_height_ / 2, tile_width_,
            tile_height_};
  }
  // Turns the map's upward y into the bitmap's downward rows: the area's highest y is row 0.
  Color4B* PixelAt(int x, int y) { return &picture_.at(x - area_.x, area_.y + area_.height - 1 - y); }

  const Bitmap& Swatch(Ground ground) {
    const Bitmap*& swatch = swatches_[static_cast<int>(ground)];
    // Asks Art, which locks, once per ground. The pointer stays good because art_ is a std::map
    // from which nothing is erased.
    if (!swatch) swatch = &terrain_.Art(fmt::format("terrain/ground/{}", groundName(ground)), shrink_);
    return *swatch;
  }
  static const Color4B* SwatchRow(const Bitmap& swatch, int y) {
    return &swatch.at(0, swatch.height() - 1 - y % swatch.height());
  }

  // The order of the Ground values is the order of the layers: the lowest fills the cell, and
  // higher ones found at a corner go over it in turn.
  void PaintCell(Tile cell) {
    const Corners<Ground> grounds = AtCorners(cell, [this](Tile tile) { return plan_.groundAt(tile); });
    const auto [lowest, highest] = std::ranges::minmax(grounds);
    Fill(cell, Swatch(lowest));
    for (Ground ground = lowest; ground != highest;) {
      ground = static_cast<Ground>(static_cast<int>(ground) + 1);
      if (std::ranges::count(grounds, ground) == 0) continue;
      // Corners of a higher ground count as inside too, so this layer runs on under the next one's
      // soft edge. With corners 0, 1, 2, 2, layer 1 covers the last three and layer 2 the last
      // two.
      Overlay(cell, ground, {grounds[0] >= ground, grounds[1] >= ground, grounds[2] >= ground, grounds[3] >= ground});
    }
    MarkSafeEdge(cell);
  }

  void Fill(Tile cell, const Bitmap& swatch) {
    const PixelRect part = BoxOf(cell).intersection(area_);
    for (int y = part.y; y < part.y + part.height; ++y) {
      for (int x = part.x, count = 0; x < part.x + part.width; x += count) {
        const int start = x % swatch.width();
        // A run ends at the area's or the swatch's right edge: with a swatch 100 wide, 30 pixels
        // from x = 90 are copied as 10 and 20.
        count = std::min(part.x + part.width - x, swatch.width() - start);
        std::memcpy(PixelAt(x, y), SwatchRow(swatch, y) + start, count * sizeof(Color4B));
      }
    }
  }

  // Calls `paint(pixel, x, y, depth)` all over a cell. The depth runs from -0.5 at a corner that is not `inside` to 0.5
  // at one that is.
  void Sweep(Tile cell, Corners<bool> inside, float roughness, const auto& paint) {
    const PixelRect box = BoxOf(cell), part = box.intersection(area_);
    for (int y = part.y; y < part.y + part.height; ++y) {
      const float up = (y - box.y + 0.5f) / box.height;
      // Blends the corners up both sides; along a row the depth is then linear. With both right
      // corners inside, it is 0 halfway and 0.25 at three quarters, before the ripple.
      const float left = inside[0] * (1 - up) + inside[2] * up, right = inside[1] * (1 - up) + inside[3] * up;
      const float slope = (right - left) / box.width;
      // Scaled back to full size, so the overview shows the same edges as the large pictures.
      const float* const ripple = Ripple::Row(y * shrink_);
      Color4B* pixel = PixelAt(part.x, y);
      for (int x = part.x; x < part.x + part.width; ++x, ++pixel) {
        const float depth = left + slope * (x - box.x + 0.5f) - 0.5f;
        paint(*pixel, x, y, depth + roughness * ripple[x * shrink_ % Ripple::kPeriod]);
      }
    }
  }

  void Overlay(Tile cell, Ground ground, Corners<bool> inside) {
    constexpr float kRimDepth = 0.25f;
    const Edge edge = EdgeOf(ground);
    const Bitmap& swatch = Swatch(ground);
    const Color4B* const texels = swatch.pixels().data();
    const int width = swatch.width(), height = swatch.height();
    Sweep(cell, inside, edge.roughness, [&](Color4B& pixel, int x, int y, float depth) {
      if (depth < -kRimDepth) return;
      const Color4B texel = texels[(height - 1 - y % height) * width + x % width];
      if (depth >= edge.softness) {
        pixel = texel;
      } else if (depth > -edge.softness) {
        // The share is 128 on the edge and nears 256 at full softness: depth 0.1 with softness 0.2
        // gives 192.
        Mix(pixel, texel, static_cast<int>(128 + 128 * depth / edge.softness));
      }
      const float nearness = 1 - (depth < 0 ? -depth : depth) / kRimDepth;
      if (edge.rim.a && nearness > 0) Mix(pixel, edge.rim, static_cast<int>(edge.rim.a * nearness * nearness));
    });
  }

  // A line of light where one steps into a safe area, fading toward its inside.
  void MarkSafeEdge(Tile cell) {
    const Corners<bool> safe = AtCorners(cell, [this](Tile tile) { return plan_.zones.isSafe(tile); });
    if (safe == Corners<bool>{}) return;
    // Tiles that are not open count as sheltered, so no line is drawn where a safe area ends at
    // one.
    const Corners<bool> sheltered =
        AtCorners(cell, [this](Tile tile) { return plan_.zones.isSafe(tile) || !plan_.zones.isOpen(tile); });
    if (std::ranges::count(sheltered, false) == 0) return;
    Sweep(cell, sheltered, 0, [](Color4B& pixel, int, int, float depth) {
      // A bright band up to depth 0.07, then a drop to about 86 that fades to 0 at depth 0.5.
      if (depth > 0) Mix(pixel, kSafeRim, depth < 0.07f ? 190 : static_cast<int>(200 * (0.5f - depth)));
    });
  }

  // Props outside the area count while their pictures may reach into it; without them, such a
  // picture would be cut off at the seam.
  bool IsNear(const MapProp& prop) const {
    return prop.at.x + prop.width + kPropReach > low_.x && prop.at.x - kPropReach < high_.x &&
           prop.at.y + prop.height + kPropReach > low_.y && prop.at.y - kPropReach < high_.y;
  }

  // Trees line a forest and boulders a cliff, on the tiles that have open ground just before or beside them.
  void AddFringe(std::vector<MapProp>& props, Tile tile) const {
    const Ground ground = plan_.groundAt(tile);
    if (ground != Ground::Forest && ground != Ground::Rock) return;
    const bool forest = ground == Ground::Forest;
    const auto differs = [&](int dx, int dy) { return plan_.groundAt(tile + Tile{dx, dy}) != ground; };
    // A tree needs two more forest tiles behind it, and stands on alternate tiles, like one colour
    // of a chessboard.
    if (forest && (differs(0, 1) || differs(0, 2) || (tile.x + tile.y) % 2)) return;
    if (!forest && Hash(tile) % 5 == 0) return;
    if (differs(0, -1) || differs(-1, 0) || differs(1, 0) || differs(0, forest ? -2 : 1)) {
      props.push_back({forest ? "tree" : "boulder", tile});
    }
  }

  std::vector<MapProp> PropsFromBackToFront() const {
    std::vector<MapProp> props;
    std::ranges::copy_if(plan_.props, std::back_inserter(props), [this](const MapProp& prop) { return IsNear(prop); });
    for (int y = low_.y - kPropReach; y <= high_.y + 2; ++y) {
      for (int x = low_.x - 2; x <= high_.x + 2; ++x) AddFringe(props, {x, y});
    }
    // A greater y is further back and is painted first. The stable sort keeps plan props before
    // fringe ones in the same row.
    std::ranges::stable_sort(props, std::greater(), [](const MapProp& prop) { return prop.at.y; });
    return props;
  }

  // A prop's picture is centred on its tiles, and starts half a tile before them.
  void PaintProp(const MapProp& prop) {
    const Bitmap& art = terrain_.Art(
        fmt::format("terrain/{}_{}_{}_{}", prop.name, prop.width, prop.height, Hash(prop.at) % kPropLooks), shrink_);
    // The offset is negative when the art is wider than its tiles: 100 pixels on one tile of 64
    // start 18 to the left.
    const int left = prop.at.x * tile_width_ + (prop.width * tile_width_ - art.width()) / 2;
    const int top = prop.at.y * tile_height_ - tile_height_ / 2 + art.height();
    picture_.blend(art, left - area_.x, area_.y + area_.height - top);
  }

  const Terrain& terrain_;
  const MapPlan& plan_;
  const int shrink_;
  const int tile_width_;
  const int tile_height_;
  const PixelRect area_;
  const Tile low_;  // The first and the last cell that touch the area.
  const Tile high_;
  Bitmap picture_;
  const Bitmap* swatches_[kGroundCount] = {};
};

}  // namespace

std::optional<Bitmap> Terrain::Paint(const std::string& path) const {
  int map_id = 0, column = 0, row = 0;
  const int numbers = std::sscanf(path.c_str(), "res/scene/%9d/front/pic%4d_%4d.jpg", &map_id, &column, &row);
  // An overview path stops matching at "front", after one number.
  const bool overview = numbers == 1 && path.ends_with("/small.jpg");
  // Holding the pointer keeps the plan alive when another thread makes last_plan_ point to a
  // different map.
  const std::shared_ptr<const MapPlan> plan = overview || numbers == 3 ? Plan(map_id) : nullptr;
  if (!plan) return std::nullopt;

  constexpr int kSize = GameMap::kPictureSize;
  const int shrink = overview ? kOverviewShrink : 1;
  PixelRect area = {0, 0, plan->pixel_width / shrink, plan->pixel_height / shrink};
  // Row 0 is the lowest, as y points up. Pictures at the far edges are cut to the map; one beyond
  // it is empty.
  if (!overview) area = area.intersection({column * kSize, row * kSize, kSize, kSize});
  if (area.empty()) return std::nullopt;
  return Painter(*this, *plan, shrink, area).Paint();
}

const Bitmap& Terrain::Art(const std::string& key, int shrink) const {
  // The mutex is recursive because a shrunk picture calls Art again for the full one. It is held
  // while the artist draws, so two threads do not draw the same key.
  const std::lock_guard lock(mutex_);
  if (const auto found = art_.find({key, shrink}); found != art_.end()) return found->second;
  return art_.emplace(std::pair(key, shrink), shrink == 1 ? artist_(key) : Shrunk(Art(key, 1), shrink)).first->second;
}

std::shared_ptr<const MapPlan> Terrain::Plan(int map_id) const {
  const std::lock_guard lock(mutex_);
  // last_plan_ is tested too, since id 0 equals last_map_id_ before any plan is read.
  if (last_plan_ && last_map_id_ == map_id) return last_plan_;
  const std::string file = fmt::format("config/map/{}.xml", map_id);
  const std::optional<std::string> text = read_map_(file);
  std::optional<MapPlan> plan = text ? MapPlan::parse(*text, file) : std::nullopt;
  // A failure is not remembered and leaves the last plan in place.
  if (!plan) return nullptr;
  last_map_id_ = map_id;
  return last_plan_ = std::make_shared<const MapPlan>(std::move(*plan));
}

}  // namespace tavo::standin
