/*
 * Tests the path finder, the parser of map plans, and the maps that ship with the game. Random
 * grids compare the finder with a plain search that is slow but simple, and small plans written as
 * text show which zone each stroke leaves. The last tests read the real tables and map files from
 * the program's folder, so a change of data alone can make them fail.
 */
#include <gmock/gmock.h>

#include <queue>

#include "base/random.h"
#include "config/fuben_cfg.h"
#include "config/scene_config.h"
#include "config/table_cache.h"
#include "engine/map/map_plan.h"
#include "engine/map/path_finder.h"
#include "host/files.h"
#include "protocolcommon/scene_enums.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

constexpr int kNoWay = -1;

// The number of steps between two tiles on open ground, as a diagonal step covers both axes: from
// (0, 0) to (3, 1) it is 3.
int Reach(Tile a, Tile b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }
// 7 to 5 stands for the square root of 2 in whole numbers. A diagonal is dearer than one straight
// step but cheaper than the two it replaces.
int StepCost(Tile step) { return step.x && step.y ? 7 : 5; }

// The cost of the cheapest walk to a tile in range, found the slow and sure way.
int CheapestWalk(const ZoneGrid& grid, Tile from, Tile to, int range) {
  std::vector<bool> seen(grid.zones().size());
  std::priority_queue<std::tuple<int, int, int>, std::vector<std::tuple<int, int, int>>, std::greater<>> open;
  for (open.emplace(0, from.x, from.y); !open.empty();) {
    const auto [cost, x, y] = open.top();
    open.pop();
    // Tested when a tile is taken out, not when it is put in: tiles come out in order of cost, so
    // the first one in range is the cheapest.
    if (Reach({x, y}, to) <= range) return cost;
    // A tile may wait in the queue several times at different costs; only its first and cheapest
    // visit counts.
    if (seen[grid.indexOf({x, y})]) continue;
    seen[grid.indexOf({x, y})] = true;
    // The nine values of i give the steps from (-1, -1) to (1, 1). The middle one, (0, 0), queues
    // the tile itself again, which the check above drops.
    for (int i = 0; i < 9; ++i) {
      const Tile step{i % 3 - 1, i / 3 - 1};
      if (grid.isOpen(Tile{x, y} + step)) open.emplace(cost + StepCost(step), x + step.x, y + step.y);
    }
  }
  return kNoWay;
}

TEST(PathFinderTest, FindsTheCheapestWalkWheneverThereIsOne) {
  Random::Seed(7);
  PathFinder finder;
  int found = 0, failed = 0;
  for (int round = 0; round < 300; ++round) {
    ZoneGrid grid(Random::Int(1, 16), Random::Int(1, 16));
    const auto any_tile = [&] { return Tile{Random::Int(0, grid.width() - 1), Random::Int(0, grid.height() - 1)}; };
    // Throws for three quarters of the tiles often hit the same tile twice, so about half of a
    // large grid is blocked, half of the throws with the shadow added. That leaves many grids with
    // a way and many without.
    for (size_t i = 0; i < grid.zones().size() * 3 / 4; ++i) {
      grid.set(any_tile(), ZONE_TYPE_BLOCK + i % 2 * ZoneType::ShadowDelta);
    }
    // The goal may lie one column outside the grid, where a range of 1 or 2 can still be met from
    // inside.
    const Tile from = any_tile(), to = any_tile() + Tile{Random::Int(-1, 1), 0};
    const int range = Random::Int(0, 2);

    const std::vector<Tile> path = finder.find(grid, from, to, range);
    // A missing path counts as kNoWay, so the comparison below also proves that the finder gives
    // up exactly when there is no walk.
    int cost = path.empty() ? kNoWay : 0;
    for (size_t i = 1; i < path.size(); ++i) {
      // The start tile is not checked: a walk may begin on a blocked one.
      ASSERT_TRUE(grid.isOpen(path[i]) && Reach(path[i - 1], path[i]) == 1) << round;
      cost += StepCost(path[i] - path[i - 1]);
    }
    ASSERT_EQ(cost, CheapestWalk(grid, from, to, range)) << round;
    ++(path.empty() ? failed : found);
    ASSERT_TRUE(path.empty() || (path.front() == from && Reach(path.back(), to) <= range)) << round;
  }
  // Guards the test itself: each outcome has to occur more than 30 times in the 300 rounds.
  EXPECT_GT(std::min(found, failed), 30);
}

TEST(PathFinderTest, TurnsOnceOnOpenGroundAndSurvivesWildArguments) {
  const ZoneGrid grid(30, 30);
  PathFinder finder;
  // 24 tiles across and 8 up cost 8 * 7 + 16 * 5 = 136 in whatever order the steps come, so the
  // cost alone would allow a zigzag.
  const std::vector<Tile> path = finder.find(grid, {1, 1}, {25, 9});
  int turns = 0;
  for (size_t i = 2; i < path.size(); ++i) turns += path[i] - path[i - 1] != path[i - 1] - path[i - 2];
  EXPECT_EQ(turns, 1);

  EXPECT_TRUE(finder.find(grid, {-1, 0}, {3, 3}).empty());
  // Distances to such a goal do not fit into an int when simply subtracted.
  EXPECT_TRUE(finder.find(grid, {0, 0}, {INT_MAX, INT_MIN}, 5).empty());
  EXPECT_TRUE(finder.find({}, {0, 0}, {0, 0}).empty());
  // The start is already within range, so the path is that one tile.
  EXPECT_EQ(finder.find(grid, {0, 0}, {9, 9}, INT_MAX).size(), 1u);
}

// Wraps the strokes in a map of 7 x 5 tiles, each 48 x 32 pixels.
std::optional<MapPlan> Parse(const std::string& plan) {
  return MapPlan::parse(
      "<logic_width>7</logic_width><logic_height>5</logic_height><pixel_width>336</pixel_width>"
      "<pixel_height>160</pixel_height><plan>" +
          plan + "</plan>",
      "test.xml");
}

TEST(MapPlanTest, StrokesBecomeZones) {
  const auto plan =
      Parse("water line 1  5 -3  5 9  # a river\nplanks at 5 2\nsafe rect 0 0  1 9\ntree at 1 0  3 3  40 40");
  ASSERT_TRUE(plan);
  std::vector<std::string> rows(5);
  for (int y = 0; y < 5; ++y) {
    // Row 0 is the bottom of the map, so it goes into the last string. The zone's value picks the
    // letter, and a "?" would show a value that these strokes should not give.
    for (int x = 0; x < 7; ++x) rows[4 - y] += ".#s?????_?S"[*plan->zones.get({x, y})];
  }
  // The river runs off the map at both ends, and the planks reopen it at (5, 2). The tree at (1,
  // 0) blocks its tile and shades the two above it, which stay safe, hence "S"; the tree at (3, 3)
  // has only one tile above it on the map.
  EXPECT_THAT(rows, testing::ElementsAre("ss._.#.", "ss.#.#.", "sS.....", "sS...#.", "s#...#."));
  EXPECT_TRUE(plan->zones.isSafe({1, 1}));
  EXPECT_EQ(plan->zones.nearestOpen({5, 0}), (Tile{4, 0}));
  EXPECT_EQ(plan->zones.nearestOpen({90, 90}), (Tile{6, 4}));
  EXPECT_FALSE(Parse("rock all")->zones.nearestOpen({1, 1}));
}

TEST(MapPlanTest, AMalformedFileIsReportedWithItsLine) {
  for (const char* line : {"moss all", "grass rect 1 2 3", "grass at 1 x", "grass", "tree scatter 5  4 4  0 0"}) {
    // The expected text is the faulty line itself, so a message that does not quote it fails the
    // test.
    const ExpectedError error(line);
    EXPECT_FALSE(Parse(line));
  }
  const ExpectedError error("test.xml: logic_");
  EXPECT_FALSE(MapPlan::parse("", "test.xml"));
}

// An open tile that cannot be reached from the middle, or "".
std::string CutOffTile(ZoneGrid grid) {
  // Works on its own copy of the grid: it fills outwards from the middle and blocks each tile it
  // reaches, so an open tile that remains was cut off. It spreads in four directions only, which
  // is stricter than the path finder: areas that touch just at a corner count as apart.
  const Tile middle{grid.width() / 2, grid.height() / 2};
  for (std::vector<Tile> open{grid.nearestOpen(middle).value_or(middle)}; !open.empty();) {
    const Tile tile = open.back();
    open.pop_back();
    if (!grid.isOpen(tile)) continue;
    grid.set(tile, ZONE_TYPE_BLOCK);
    for (const Tile step : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) open.push_back(tile + step);
  }
  const std::optional<Tile> left = grid.nearestOpen(middle);
  return left ? fmt::format("{} {}", left->x, left->y) : "";
}

TEST(ShippedMaps, AreOnePieceWithEveryPlaceOnOpenGround) {
  const TableCache::FileReader read = TableCache::PackageReader(ExecutableFolder());
  TableCache tables(read);
  std::map<std::string, MapPlan> plans;  // By their text, which many scenes share.
  const auto plan_of = [&](int id) -> const MapPlan& {
    const std::string file = fmt::format("config/map/{}.xml", id), text = read(file).value_or("");
    // Each distinct text is parsed and checked once, whichever scene asks first. Entries of a
    // std::map stay in place, so a plan returned earlier remains valid when a door below adds
    // another.
    const auto [entry, is_new] = plans.try_emplace(text);
    if (is_new) {
      entry->second = MapPlan::parse(text, file).value_or(MapPlan());
      EXPECT_EQ(CutOffTile(entry->second.zones), "") << file;
    }
    return entry->second;
  };

  for (const auto& [id, entry] : tables.Keep(Config_scenelist)) {
    SCOPED_TRACE(id);
    const MapPlan& plan = plan_of(id);
    const auto scene = tables.Get(kSceneTable, id);
    EXPECT_EQ(std::pair(plan.pixel_width, plan.pixel_height), std::pair(scene->width, scene->height));
    const auto is_open = [&](const auto& place) { return plan.zones.isOpen(place.At()); };
    const auto contents = tables.GetIfAny(kServerSceneTable, id);
    // A scene that names no entry is entered at its centre, so that tile has to be open.
    const ServerSceneConfig::Place centre{plan.zones.width() / 2, plan.zones.height() / 2};
    EXPECT_TRUE(is_open(contents ? contents->entry.value_or(centre) : centre));
    // Without server contents, only the size and the entry are checked.
    if (!contents) continue;
    for (const auto& npc : contents->npc) EXPECT_TRUE(is_open(npc)) << "NPC " << npc.id;
    for (const auto& monster : contents->monster) EXPECT_TRUE(is_open(monster)) << "monster " << monster.id;
    for (const auto& door : contents->teleport) {
      EXPECT_TRUE(is_open(door)) << door.name;
      // With a target of 0 0, only the door's own tile is checked.
      if (door.toPosx == 0 && door.toPosy == 0) continue;
      EXPECT_TRUE(plan_of(door.toSceneid).zones.isOpen({door.toPosx, door.toPosy})) << door.name;
    }
  }
  // The ore cave's mine slots are walked onto: the finder of a free slot takes the role there.
  const MapPlan& cave = plan_of(DigOreSceneId);
  for (const MiningTable::Slot& slot : tables.Keep(MiningActConfig).miningPos) {
    EXPECT_TRUE(cave.zones.isOpen({slot.x, slot.y})) << "mine slot " << slot.x << "," << slot.y;
  }
}

// A generated map whose scene's name tells its ground is laid on that ground: no fire purgatory on snow, no ice cave
// on lava.
TEST(ShippedMaps, AGroundThatTheNameTellsIsTheGroundOfTheMap) {
  const TableCache::FileReader read = TableCache::PackageReader(ExecutableFolder());
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {986, "烈焰炼狱(秘12)", "ash", "snow"},
      {989, "静之冰窟(秘15)", "snow", "ash"},
      {998, "海底秘境(秘24)", "cave", "snow"},
      {88, "冰火战场", "snow", "sand"},
  };
  TableCache tables(read);
  for (const auto& [id, name, ground, not_ground] : cases) {
    // Ties the id to the scene meant here, so that a renumbered table does not go unnoticed.
    EXPECT_EQ(tables.Get(kSceneTable, id)->name, name);
    const std::string text = read(fmt::format("config/map/{}.xml", id)).value_or("");
    // The line break before the word makes it match only at the start of a line.
    EXPECT_NE(text.find(fmt::format("\n{} oval", ground)), std::string::npos) << name;
    EXPECT_EQ(text.find(fmt::format("\n{} oval", not_ground)), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace tavo
