// The tables of the level pills: which pill serves a band of levels, the attributes of each level, the level cap of
// each rebirth circle, and the maps for each band.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "config/table.h"
#include "protocolcommon/attribute_type.h"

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

// The columns of a level row, counted from 1, that are attributes of the role, and the code of each. The server
// gives a role of that level these attributes, and the level page shows them.
inline constexpr std::pair<int, GAME_ATTRIBUTE_TYPE> kLevelPropColumns[] = {
    {1, GAME_ATTRIBUTE_TYPE::MAX_HP_ADD},
    {3, GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MIN_ADD},
    {4, GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MAX_ADD},
    {9, GAME_ATTRIBUTE_TYPE::PHYSICAL_DEFENCE_MIN_ADD},
    {10, GAME_ATTRIBUTE_TYPE::PHYSICAL_DEFENCE_MAX_ADD},
    {13, GAME_ATTRIBUTE_TYPE{29}},
    {14, GAME_ATTRIBUTE_TYPE{31}},
};

// The attributes of a level row in column order, a missing column counting 0.
inline std::vector<TypedAttr> LevelPropAttrs(const std::vector<double>& row) {
  std::vector<TypedAttr> attrs;
  for (const auto& [column, type] : kLevelPropColumns)
    attrs.push_back({.type = type, .value = static_cast<size_t>(column) <= row.size() ? row[column - 1] : 0});
  return attrs;
}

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
