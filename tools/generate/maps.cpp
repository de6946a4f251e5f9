/*
 * Writes a map for each scene that has no hand-made one in the data folder. Scenes are grouped
 * into families by the pictures they share, and a family gets one text: the hand-made map of its
 * picture id if there is one, otherwise a plan drawn from random numbers seeded with that id.
 * WriteMaps goes over the scenes twice, because a door may lead to a scene that comes later, and
 * its arrival point must be known before that scene's plan is drawn.
 */
#include "tools/generate/maps.h"

#include <fmt/format.h>

#include <sstream>

#include "base/random.h"
#include "config/scene_config.h"
#include "config/table_cache.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

// Words of the plan language: the wall fills the map first, the floor makes chambers and ways,
// pools lie in chambers, and props are scattered last.
struct Theme {
  const char* wall;
  const char* floor;
  const char* pool;
  const char* prop;
};
constexpr Theme kThemes[] = {{"rock", "cave", "water", "crystal"},
                             {"rock", "ash", "lava", "boulder"},
                             {"forest", "grass", "water", "tree"},
                             {"rock", "snow", "ice", "crystal"},
                             {"rock", "sand", "water", "boulder"}};

// A name that tells its ground (a fire, an ice cave, a wood, a desert, the sea floor) takes that theme.
constexpr std::pair<const char*, int> kThemeWords[] = {{"焰", 1}, {"炎", 1}, {"熔", 1}, {"炼狱", 1}, {"冰", 3},
                                                       {"雪", 3}, {"林", 2}, {"沙", 4}, {"漠", 4}, {"海底", 0}};

const Theme& NamedTheme(const std::string& name, const Theme& otherwise) {
  size_t first = std::string::npos;
  const Theme* theme = &otherwise;
  for (const auto& [word, index] : kThemeWords) {
    // The word that stands earliest in the name wins, whatever its place in the table. In "沙林", 林
    // is met first at byte 3, but 沙 at byte 0 replaces it. A word that is absent gives npos, which
    // is never below first.
    if (const size_t at = name.find(word); at < first) {
      first = at;
      theme = &kThemes[index];
    }
  }
  return *theme;
}

constexpr int kBorder = 3;
// The spacing is a minimum: the cells are stretched to fill the map.
constexpr int kChamberSpacing = 26;

// The scenes that share a set of pictures, and so must share a plan.
struct Family {
  std::vector<int> scene_ids;
  int pixel_width = 0;
  int pixel_height = 0;
  std::vector<Tile> places;  // What must be reachable, besides the centre.
  std::string name;          // of the scene whose pictures they are
};

void AddPlaces(const ServerSceneConfig& scene, std::vector<Tile>& places) {
  if (scene.entry) places.push_back(scene.entry->At());
  for (const auto& door : scene.teleport) places.push_back(door.At());
  for (const auto& npc : scene.npc) places.push_back(npc.At());
  for (const auto& monster : scene.monster) places.push_back(monster.At());
}

// A grid of chambers, each joined to the next in both directions. The ways are laid after the pools, so all is one
// piece.
std::string Plan(int res_id, const std::string& name, int width, int height, const std::vector<Tile>& places) {
  // The same id gives the same plan on every run. One more or one fewer draw anywhere below
  // changes everything drawn after it.
  Random::Seed(res_id);
  // Drawn even where the name chooses, so that the chambers are those of the seed either way.
  const Theme& theme = NamedTheme(name, Random::Pick(kThemes));
  // A width of 100 leaves 94 tiles inside the border, so 3 columns of 31 tiles. A map too small
  // for one full cell still gets one chamber, which also keeps the division below from dividing by
  // zero.
  const int columns = std::max((width - 2 * kBorder) / kChamberSpacing, 1);
  const int rows = std::max((height - 2 * kBorder) / kChamberSpacing, 1);
  const Tile cell{(width - 2 * kBorder) / columns, (height - 2 * kBorder) / rows};

  std::string chambers_text, ways_text;
  std::vector<Tile> chambers;
  const auto join = [&](Tile from, Tile to) {
    ways_text += fmt::format("{} line {}  {} {}  {} {}\n", theme.floor, Random::Int(5, 9), from.x, from.y, to.x, to.y);
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Braces evaluate from left to right, so x is drawn before y with every compiler.
      const Tile shift{Random::Int(-3, 3), Random::Int(-3, 3)};
      const Tile at = Tile{kBorder + column * cell.x + cell.x / 2, kBorder + row * cell.y + cell.y / 2} + shift;
      // The radius gives up what the shift takes, so the oval stays within its cell: in a cell of
      // 31 a shift of 3 turns 15 into 12.
      const Tile radius{cell.x / 2 - std::abs(shift.x), cell.y / 2 - std::abs(shift.y)};
      chambers_text += fmt::format("{} oval {} {}  {} {}\n", theme.floor, at.x, at.y, radius.x, radius.y);
      if (Random::Int(0, 1)) {
        const Tile pool = at + Tile{radius.x * 2 / 3, radius.y * 2 / 3};
        chambers_text += fmt::format("{} oval {} {}  4 4\n", theme.pool, pool.x, pool.y);
      }
      if (column > 0) join(chambers.back(), at);
      // The new chamber is not in the list yet, so stepping back by the number of columns finds
      // the one above it. With 3 columns, the fifth chamber sees a size of 4 and joins number 1,
      // counted from 0.
      if (row > 0) join(chambers[chambers.size() - columns], at);
      chambers.push_back(at);
    }
  }
  // Places draw their numbers after all chambers, so a new door or monster adds a way but leaves
  // the chambers and the ways between them as they were.
  for (const Tile place : places) {
    join(place, std::ranges::min(chambers, {}, [&](Tile at) { return std::hypot(at.x - place.x, at.y - place.y); }));
    ways_text += fmt::format("paving oval {} {}  2 2\n", place.x, place.y);
  }
  // One prop for 90 tiles, up to 1000: a map of 100 by 80 asks for 88.
  return fmt::format("{} all\n{}{}{} scatter {}  0 0  {} {}\n", theme.wall, chambers_text, ways_text, theme.prop,
                     std::min(width * height / 90, 1000), width - 1, height - 1);
}

// Takes the family by value, since it adds the centre to the places for this plan only.
std::string MapText(int res_id, Family family) {
  const int width = family.pixel_width / SCENE_TILE_WIDTH, height = family.pixel_height / SCENE_TILE_HEIGHT;
  family.places.push_back({width / 2, height / 2});
  return fmt::format(
      "<map>\n<res_x>0</res_x> <res_y>0</res_y>\n<pixel_width>{}</pixel_width> <pixel_height>{}</pixel_height>\n"
      "<logic_width>{}</logic_width> <logic_height>{}</logic_height>\n<plan>\n{}</plan>\n</map>",
      family.pixel_width, family.pixel_height, width, height, Plan(res_id, family.name, width, height, family.places));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  return (std::ostringstream() << file.rdbuf()).str();
}

std::string MapFile(int id) { return fmt::format("config/map/{}.xml", id); }

}  // namespace

void WriteMaps(const std::filesystem::path& data, const std::filesystem::path& output) {
  TableCache tables([&](const std::string& file) { return ReadFile(data / file); });
  std::map<int, Family> families;
  std::map<int, std::vector<Tile>> arrivals;
  for (const auto& [id, entry] : tables.Keep(Config_scenelist)) {
    const auto scene = tables.Get(kSceneTable, id);
    if (scene->width < SCENE_TILE_WIDTH) throw std::runtime_error(fmt::format("scene {} has no size", id));
    Family& family = families[entry.res_id.value_or(id)];
    family.scene_ids.push_back(id);
    family.pixel_width = scene->width;
    family.pixel_height = scene->height;
    // The first scene's name serves until the scene whose own id is the picture id turns up, and
    // that one's name then replaces it.
    if (family.name.empty() || id == entry.res_id.value_or(id)) family.name = scene->name;
    if (const auto contents = tables.GetIfAny(kServerSceneTable, id)) {
      AddPlaces(*contents, family.places);
      for (const auto& door : contents->teleport) {
        // A door with both target coordinates at zero names no arrival point. The others are filed
        // under the scene they lead to, not the one they stand in.
        if (door.toPosx || door.toPosy) arrivals[door.toSceneid].push_back({door.toPosx, door.toPosy});
      }
    }
  }
  for (auto& [res_id, family] : families) {
    for (const int id : family.scene_ids) std::ranges::copy(arrivals[id], std::back_inserter(family.places));
    const std::optional<std::string> hand_made = ReadFile(data / MapFile(res_id));
    const std::string text = hand_made ? *hand_made : MapText(res_id, family);
    // The picture id gets a map too, even if no scene bears it. If one does, the file is written
    // twice with the same text, and WriteFile leaves it alone the second time.
    family.scene_ids.push_back(res_id);
    for (const int id : family.scene_ids) {
      // A scene with a map of its own in the data folder gets none in the output, even when the
      // rest of its family does.
      if (!std::filesystem::exists(data / MapFile(id))) WriteFile(output / MapFile(id), text);
    }
  }
}

}  // namespace tavo::generate
