/*
 * Reads the text of a map file into a MapPlan. MapPlan::parse takes the size in tiles, hands the
 * plan to a Draughtsman line by line, and has Finish merge the layers into zones. A line names
 * what to put down, then a shape and its numbers; the shape becomes a list of tiles before
 * anything is changed. Order matters, as later strokes paint over earlier ones and a scatter looks
 * at what is already there. Any fault is thrown as Malformed and ends the whole reading in parse.
 */
#include "engine/map/map_plan.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "base/xml_util.h"

namespace tavo {
namespace {

// Limits the sides of a map and also the size of each number in a stroke.
constexpr int kMaxTiles = 1024;

struct GroundKind {
  std::string_view name;
  bool walkable;
};
// In the order of Ground, whose values serve as indices here. The assertion below checks the count
// but not the order.
constexpr GroundKind kGrounds[] = {{"dirt", true},   {"sand", true},  {"cave", true},   {"ash", true},
                                   {"snow", true},   {"grass", true}, {"paving", true}, {"water", false},
                                   {"lava", false},  {"ice", false},  {"planks", true}, {"rock", false},
                                   {"forest", false}};
static_assert(std::size(kGrounds) == static_cast<size_t>(Ground::Count));

struct PropKind {
  std::string_view name;
  bool blocks = true;
  int shadow_rows = 0;       // How many rows behind it its picture hides.
  bool fills_shape = false;  // One of it covers the whole shape; else there is one on every tile.
};
constexpr PropKind kProps[] = {{"house", true, 1, true}, {"wall", true, 1}, {"tree", true, 2}, {"maple", true, 2},
                               {"bamboo", true, 2},      {"lantern"},       {"boulder"},       {"crystal"},
                               {"flowers", false}};

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing or unreadable number turns into 0, which is refused like any other size out of range.
int ReadSize(std::string_view text, std::string_view tag, int limit) {
  const int size = ToInt(XmlUtil::GetTagContent(text, tag).value_or("")).value_or(0);
  if (size <= 0 || size > limit) throw Malformed(fmt::format("{} must be from 1 to {}", tag, limit));
  return size;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from, offset = point - from;
  // The share of the way along the segment at which the point lies, with a guard against dividing
  // by zero when both ends are one. From (0, 0) to (4, 0), the point (6, 0) has 24 / 16 = 1.5, is
  // held to 1, and so is 2 away from the far end.
  const float share = from == to ? 0 : (offset.x * along.x + offset.y * along.y) / along.LengthSquared();
  return (offset - along * std::clamp(share, 0.f, 1.f)).Length();
}

// Carries out the strokes of a plan, each over the ones before it.
class Draughtsman {
 public:
  // All layers have the same size, so an index from props_ serves for the grounds too. Until
  // Finish the zones in plan_ give only the size.
  Draughtsman(int width, int height) : safe_(width, height), props_(width, height) {
    plan_.zones = ZoneGrid(width, height);
    plan_.grounds.resize(plan_.zones.zones().size(), Ground::Grass);
  }

  void Stroke(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string what, shape;
    if (!(words >> what)) return;
    words >> shape;
    try {
      // The tiles are picked before Apply changes anything, so a scatter does not see its own
      // props.
      Apply(what, TilesOf(shape, ReadNumbers(words)));
    } catch (const Malformed& fault) {
      throw Malformed(fmt::format("{} in \"{}\"", fault.what(), Trim(line)));
    }
  }

  MapPlan Finish() && {
    for (int y = 0; y < plan_.zones.height(); ++y) {
      for (int x = 0; x < plan_.zones.width(); ++x) {
        const Tile tile{x, y};
        // Blocking wins over a safe zone and over shade. An open tile adds its layers up: safe, 2,
        // and shaded, 8, make 10.
        plan_.zones.set(tile, IsOpen(tile) ? *safe_.get(tile) + *props_.get(tile) : ZONE_TYPE_BLOCK);
      }
    }
    return std::move(plan_);
  }

 private:
  using Tiles = std::vector<Tile>;

  static std::vector<int> ReadNumbers(std::istream& words) {
    std::vector<int> numbers;
    for (std::string word; words >> word;) {
      const std::optional<int> number = ToInt(word);
      // The bound also keeps the sums and differences of coordinates below far from overflow.
      if (!number || *number < -kMaxTiles || *number > kMaxTiles) throw Malformed("a bad number");
      numbers.push_back(*number);
    }
    return numbers;
  }

  // The props are asked first: they are not open off the map, so the ground is never indexed
  // there.
  bool IsOpen(Tile tile) const { return props_.isOpen(tile) && isWalkable(plan_.grounds[props_.indexOf(tile)]); }

  // Those of a box that are on the map and pass `test`.
  void AddTiles(Tiles& tiles, Tile low, Tile high, const auto& test) const {
    // Goes from the bottom-left to the top-right tile, an order that Place relies on. A box with
    // crossed corners gives no tiles.
    for (int y = std::max(low.y, 0); y <= std::min(high.y, props_.height() - 1); ++y) {
      for (int x = std::max(low.x, 0); x <= std::min(high.x, props_.width() - 1); ++x) {
        if (test(Vec2(x, y))) tiles.push_back({x, y});
      }
    }
  }

  Tiles TilesOf(const std::string& shape, const std::vector<int>& n) {
    Tiles tiles;
    const auto any = [](Vec2) { return true; };
    if (shape == "all" && n.empty()) {
      AddTiles(tiles, {0, 0}, {kMaxTiles, kMaxTiles}, any);
    } else if (shape == "rect" && n.size() == 4) {
      AddTiles(tiles, {n[0], n[1]}, {n[2], n[3]}, any);
    } else if (shape == "at" && n.size() % 2 == 0) {
      for (size_t i = 0; i < n.size(); i += 2) AddTiles(tiles, {n[i], n[i + 1]}, {n[i], n[i + 1]}, any);
    } else if (shape == "oval" && n.size() == 4) {
      const Tile centre{n[0], n[1]}, radius{n[2], n[3]};
      AddTiles(tiles, centre - radius, centre + radius, [&](Vec2 at) {
        // The extra 0.4 rounds the outline and avoids dividing by a radius of 0. With both radii
        // 2, the offset (2, 1) gives about 0.87 and is in, while (2, 2) gives about 1.39 and is
        // out.
        return Vec2((at.x - centre.x) / (radius.x + 0.4), (at.y - centre.y) / (radius.y + 0.4)).LengthSquared() <= 1;
      });
    } else if (shape == "line" && n.size() >= 5 && n.size() % 2 == 1) {
      // The width comes first, then the points; seven numbers are three points and so two
      // segments.
      for (size_t i = 1; i + 2 < n.size(); i += 2) AddSegment(tiles, {n[i], n[i + 1]}, {n[i + 2], n[i + 3]}, n[0]);
    } else if (shape == "scatter" && n.size() == 5) {
      return Scatter(n[0], {n[1], n[2]}, {n[3], n[4]});
    } else {
      throw Malformed("a bad shape");
    }
    return tiles;
  }

  void AddSegment(Tiles& tiles, Tile from, Tile to, int width) const {
    // Halving rounds down without losing tiles: at width 3 the reach is 1.5, and whole tiles
    // within it are at most 1 off on either axis.
    const Tile margin{width / 2, width / 2};
    AddTiles(tiles, Tile{std::min(from.x, to.x), std::min(from.y, to.y)} - margin,
             Tile{std::max(from.x, to.x), std::max(from.y, to.y)} + margin,
             [&](Vec2 at) { return DistanceToSegment(at, Vec2(from.x, from.y), Vec2(to.x, to.y)) <= width / 2.f; });
  }

  // Only tiles in the midst of open country are picked, so what is put there is on no road and cuts nothing off. The
  // choice is the same on every machine, because the server's map must agree.
  Tiles Scatter(int tries, Tile low, Tile high) {
    // An empty box could make the divisor in `roll` zero.
    if (high.x < low.x || high.y < low.y) throw Malformed("an empty box");
    const auto roll = [this](int from, int to) {
      // The state carries over from one scatter to the next, and each try uses two rolls even if
      // its tile is refused. Changing the tries of one stroke therefore moves what later scatters
      // pick.
      dice_ = dice_ * 1664525u + 1013904223u;
      return from + static_cast<int>((dice_ >> 8) % (to - from + 1));
    };
    Tiles tiles;
    for (int i = 0; i < tries; ++i) {
      // Braces fix the order of evaluation, x before y; as arguments of a function call the rolls
      // could come in either order.
      const Tile tile{roll(low.x, high.x), roll(low.y, high.y)};
      const auto near = [&](Tile other) { return std::abs(other.x - tile.x) < 2 && std::abs(other.y - tile.y) < 2; };
      if (IsOpenCountry(tile) && std::ranges::none_of(tiles, near)) tiles.push_back(tile);
    }
    return tiles;
  }

  bool IsOpenCountry(Tile tile) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Tile other = tile + Tile{dx, dy};
        // Neighbours off the map are not open either, so the outermost tiles are never picked.
        if (!IsOpen(other)) return false;
        const Ground ground = plan_.groundAt(other);
        if (ground == Ground::Dirt || ground == Ground::Paving || ground == Ground::Planks) return false;
      }
    }
    return true;
  }

  void Apply(const std::string& what, const Tiles& tiles) {
    if (what == "safe") {
      for (const Tile tile : tiles) safe_.set(tile, ZONE_TYPE_SAFE);
    } else if (const auto ground = std::ranges::find(kGrounds, what, &GroundKind::name); ground != std::end(kGrounds)) {
      // Props stay as they are: new ground under a wall does not open the tile.
      for (const Tile tile : tiles) plan_.grounds[props_.indexOf(tile)] = static_cast<Ground>(ground - kGrounds);
    } else if (const auto prop = std::ranges::find(kProps, what, &PropKind::name); prop != std::end(kProps)) {
      Place(*prop, tiles);
    } else {
      throw Malformed("an unknown ground or prop");
    }
  }

  void Place(const PropKind& kind, const Tiles& tiles) {
    for (const Tile tile : tiles) {
      if (kind.blocks) props_.set(tile, ZONE_TYPE_BLOCK);
      for (int row = 1; row <= kind.shadow_rows; ++row) {
        // Shade is set, not added, so overlapping shade stays 8, and a blocked tile is left alone.
        // Where a house has two rows, the lower one shades the upper, which then blocks its own
        // tiles over that.
        if (const Tile behind = tile + Tile{0, row}; props_.isOpen(behind)) props_.set(behind, ZoneType::ShadowDelta);
      }
      if (!kind.fills_shape) plan_.props.push_back({kind.name, tile});
    }
    if (kind.fills_shape && !tiles.empty()) {
      // For a rect from (2, 3) to (5, 4) the span is (3, 1), so the prop is 4 wide and 2 high.
      // Only the part on the map counts.
      const Tile span = tiles.back() - tiles.front();
      plan_.props.push_back({kind.name, tiles.front(), span.x + 1, span.y + 1});
    }
  }

  MapPlan plan_;
  ZoneGrid safe_;
  ZoneGrid props_;  // What they block and shade.
  uint32_t dice_ = 1;
};

}  // namespace

// Count has no entry in the table and must not be passed, here or to isWalkable.
std::string_view groundName(Ground ground) { return kGrounds[static_cast<size_t>(ground)].name; }

bool isWalkable(Ground ground) { return kGrounds[static_cast<size_t>(ground)].walkable; }

std::optional<MapPlan> MapPlan::parse(std::string_view text, std::string_view name) {
  try {
    Draughtsman draughtsman(ReadSize(text, "logic_width", kMaxTiles), ReadSize(text, "logic_height", kMaxTiles));
    // Without a plan there are no strokes, and the map is open grass throughout.
    for (const std::string& line : Split(XmlUtil::GetTagContent(text, "plan").value_or(""), "\n")) {
      draughtsman.Stroke(line);
    }
    MapPlan plan = std::move(draughtsman).Finish();
    plan.pixel_width = ReadSize(text, "pixel_width", kMaxTiles * SCENE_TILE_WIDTH);
    plan.pixel_height = ReadSize(text, "pixel_height", kMaxTiles * SCENE_TILE_HEIGHT);
    return plan;
  } catch (const Malformed& fault) {
    ErrorLog("{}: {}", name, fault.what());
    return std::nullopt;
  }
}

// Tile (-3, 5) takes the ground of (0, 5) on a map that reaches that high. The map needs at least
// one tile, which parse ensures.
Ground MapPlan::groundAt(Tile tile) const {
  return grounds[zones.indexOf({std::clamp(tile.x, 0, zones.width() - 1), std::clamp(tile.y, 0, zones.height() - 1)})];
}

}  // namespace tavo
