// The card handbook's tables: each card's item, rarity, unlock conditions and level costs; a series' attributes by
// slot and level and its suit tiers; and what one card item decomposes into.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct PokedexActivation {
  int id = 0;      // The card's item.
  int rarity = 1;  // Shown as a rarity icon.
  int opensvrday = 0;
  int combinesvrday = 0;
  int level = 0;
  int circle = 0;
  void Fields(TableReader& r) {
    r("id", id).Opt("rarity", rarity).Opt("opensvrday", opensvrday).Opt("combinesvrday", combinesvrday);
    r.Opt("level", level).Opt("circle", circle);
  }
};

struct PokedexCardCfg {
  std::vector<PokedexActivation> activation;  // The first counts.
  std::vector<Consume> consume;               // Entry L raises level L - 1 (the first also activates); empty is free.
  void Fields(TableReader& r) { r("activation", activation).Opt("consume", consume); }
};
// By card series, then slot, each from 1.
inline constexpr ServerTable<std::map<int, std::map<int, PokedexCardCfg>>> PokedexUpgradeConfig{
    "item/PokedexUpgradeConfig"};

// One file a series. Its first entry holds, by slot, the attributes of levels 0, 1, ... in turn.
inline constexpr ServerTable<std::vector<std::map<int, std::vector<std::vector<TypedAttr>>>>> PokedexSuitAttrs{
    "item/PokedexAttrs/PokedexSuit_%d"};

struct PokedexSuitTier {
  int level = 0;  // Its place in the list, from 1.
  int count = 0;  // Activated cards of the series that reach it.
  std::string name;
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r("level", level)("count", count).Opt("name", name).Opt("attrs", attrs); }
};
struct PokedexSuitPlus {
  std::vector<PokedexSuitTier> attrPlus;  // Ascending.
  void Fields(TableReader& r) { r.Opt("attrPlus", attrPlus); }
};
// One file a series; its first entry counts.
inline constexpr ServerTable<std::vector<PokedexSuitPlus>> PokedexPlusSuit{
    "AttriPlus/PokedexSuitPlusAttr/PokedexPlusSuit_%d"};

struct PokedexResolveSeries {
  std::map<int, std::vector<int64_t>> items;  // By slot: the second entry is one card item's value.
  void Fields(TableReader& r) { r.Opt("items", items); }
};
// By card series.
inline constexpr ServerTable<std::map<int, PokedexResolveSeries>> PokedexResolveCfg{"item/PokedexResolveCfg"};

}  // namespace tavo
