// The tables of the level pills: which pill serves a band of levels, the attributes of each level, the level cap of
// each rebirth circle, and the maps for each band.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/table.h"

namespace tavo {

struct GradeDanRow {
  int item_id = 0;
  int minlevel = 0;  // from it up to, not including, maxlevel
  int maxlevel = 0;
  int not_is_show = 0;  // set: the row is ignored
  void Fields(TableReader& r) {
    r("item_id", item_id)("minlevel", minlevel)("maxlevel", maxlevel).Opt("not_is_show", not_is_show);
  }
};
inline constexpr ServerTable<std::vector<GradeDanRow>> GradeDanTable{"item/GradeDanTable"};

struct VocationRow {
  std::vector<std::vector<double>> levelProp;  // one row a level, from level 1
  void Fields(TableReader& r) { r("levelProp", levelProp); }
};
inline constexpr ServerTable<std::vector<VocationRow>> VocationConfig{"vocation/VocationConfig"};

struct GlobalLevelConfig {
  std::vector<int> maxLevel;         // the level cap of each rebirth circle, from circle 0
  int nImageGridMaxCount = 0;        // the wardrobe's cells for each kind of appearance
  int nInitDevilToken = 0;           // the kill-devil tokens that refill by themselves on a cross server
  int nIntervalDevilTokenTimes = 0;  // seconds from one refilled token to the next
  int wSendMailMaxCount = 0;         // the size of the mail box, as its page counts it
  void Fields(TableReader& r) {
    r("maxLevel", maxLevel).Opt("nImageGridMaxCount", nImageGridMaxCount);
    r.Opt("nInitDevilToken", nInitDevilToken).Opt("nIntervalDevilTokenTimes", nIntervalDevilTokenTimes);
    r.Opt("wSendMailMaxCount", wSendMailMaxCount);
  }
};
inline constexpr ServerTable<GlobalLevelConfig> GlobalConfig{"misc/GlobalConfig"};

struct LevelMapRow {
  int index = 0;  // the quick-transport point
  std::string map;
  int level = 0;  // the level it needs
  void Fields(TableReader& r) { r("index", index)("map", map)("level", level); }
};

struct LevelBand {
  std::array<int, 2> levelLimit{};  // both ends included
  std::string name;
  std::vector<LevelMapRow> list;
  void Fields(TableReader& r) { r("levelLimit", levelLimit)("name", name)("list", list); }
};
inline constexpr ServerTable<std::vector<LevelBand>> LevelTransportToNPC{"misc/LevelTransportToNPC"};

}  // namespace tavo
