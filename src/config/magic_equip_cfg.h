// Magic equipment: the synthesis orders and enchant levels of each slot (one file a slot, from 0), the suits counted
// on them, and the pill levels that merit buys.
#pragma once

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// Row k of a slot's synthesis table is order k.
struct MagicSynthesisRow {
  std::vector<Consume> consumes;  // paid to reach this order
  int item_id = 0;                // the piece's icon and quality at this order
  std::string name;               // markup
  std::vector<TypedAttr> attrs;
  int circle = 0;
  void Fields(TableReader& r) {
    r.Opt("consumes", consumes).Opt("item_id", item_id).Opt("name", name).Opt("attrs", attrs).Opt("circle", circle);
  }
};
// The file is a list of which only the first entry, the slot's rows, counts.
inline constexpr ServerTable<std::vector<std::vector<MagicSynthesisRow>>> MagicEquipAdvancedCfg{
    "item/DevilEquip/advanced%d"};

// Row k of a slot's enchant table is enchant level k.
struct MagicEnchantRow {
  std::vector<Consume> consumes;
  std::optional<int> level;  // the least synthesis order that the slot needs
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("level", level).Opt("attrs", attrs); }
};
inline constexpr ServerTable<std::vector<std::vector<MagicEnchantRow>>> MagicEquipEnchantmentCfg{
    "item/DevilEquip/enchantment%d"};

struct DevilEquipPlus {
  struct Gear {
    int level = 0;  // what a slot must reach to count
    int count = 0;  // the slots it takes
    std::string name;
    std::vector<TypedAttr> attrs;
    void Fields(TableReader& r) { r.Opt("level", level).Opt("count", count).Opt("name", name).Opt("attrs", attrs); }
  };
  struct Range {
    int minslot = 0;  // from 0, both included
    int maxslot = 0;
    std::vector<Gear> plusattrs;  // ascending
    void Fields(TableReader& r) { r.Opt("minslot", minslot).Opt("maxslot", maxslot).Opt("plusattrs", plusattrs); }
  };
  struct Suit {
    std::vector<Range> slottypeattr;  // only the first counts
    void Fields(TableReader& r) { r.Opt("slottypeattr", slottypeattr); }
  };
  std::vector<Suit> AdvancedPlus;     // counted on synthesis orders
  std::vector<Suit> EnchantmentPlus;  // counted on enchant levels
  void Fields(TableReader& r) { r.Opt("AdvancedPlus", AdvancedPlus).Opt("EnchantmentPlus", EnchantmentPlus); }
};
inline constexpr ServerTable<DevilEquipPlus> DevilEquipPlusConfig{"item/DevilEquipPlusConfig"};

// Entry k of each list is pill level k.
struct MeridiansConfig {
  struct Level {
    std::string name;
    std::vector<Consume> consumes;  // paid to reach it
    void Fields(TableReader& r) { r.Opt("name", name).Opt("consumes", consumes); }
  };
  std::vector<Level> upgrade;
  std::vector<std::vector<TypedAttr>> attrs;
  void Fields(TableReader& r) { r.Opt("upgrade", upgrade).Opt("attrs", attrs); }
};
inline constexpr ServerTable<MeridiansConfig> MeridiansCfg{"misc/MeridiansCfg"};

}  // namespace tavo
