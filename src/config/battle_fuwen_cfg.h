// The battle runes' tables: the tower floors that open the eighteen slots, the feature's opening, what each level
// costs and yields, and the attributes by profession.
#pragma once

#include <map>
#include <optional>

#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct BattlePatternOpen {
  int circle = 0;
  int level = 0;
  int serverday = 0;
  void Fields(TableReader& r) { r.Opt("circle", circle).Opt("level", level).Opt("serverday", serverday); }
};

struct BattlePatternConfig {
  std::vector<int> openSlot;  // By slot from 1: the cleared tower floors that open it.
  BattlePatternOpen openCondition;
  void Fields(TableReader& r) { r("openSlot", openSlot).Opt("openCondition", openCondition); }
};
inline constexpr ServerTable<BattlePatternConfig> BattlePatternCfg{"battlePattern/BattlePatternCfg"};

struct BattlePatternLevel {
  int64_t decompose = 0;  // Essence for decomposing one rune of this level.
  int64_t Streng = 0;     // Essence that reaches this level from the one below.
  void Fields(TableReader& r) { r.Opt("decompose", decompose).Opt("Streng", Streng); }
};
// By type, then quality, then level, each from 1.
inline constexpr ServerTable<std::vector<std::vector<std::vector<BattlePatternLevel>>>> BattlePatternLevelCfg{
    "battlePattern/BattlePatternLevelCfg"};

struct BattlePatternAttrs {
  std::vector<std::vector<TypedAttr>> attrs;  // By level from 1.
  void Fields(TableReader& r) { r.Opt("attrs", attrs); }
};
// One file a profession: by type, then quality.
inline constexpr ServerTable<std::vector<std::vector<BattlePatternAttrs>>> BattlePatternJobCfg{
    "battlePattern/JobLevelCfg/%s"};

}  // namespace tavo
