// The growth tables of the ten base equipment slots: for each slot one table of attributes by profession and level,
// one of the costs of each level, and the suit rows that the sum of all levels reaches.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

inline constexpr int kGrowthSlots = 10;

// Its first element is keyed by the full profession value, then lists the levels from 1.
using GrowthAttrTable = std::vector<std::map<int, std::vector<std::vector<TypedAttr>>>>;

// The cost of reaching a level, from the one below.
struct GrowthCostRow {
  std::vector<Consume> consumes;
  std::optional<int> opensvrday;  // the first open-server day on which the row may be used
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("opensvrday", opensvrday); }
};
// Its first element lists the rows: row k is the cost of going from level k - 1 to k.
using GrowthCostTable = std::vector<std::vector<GrowthCostRow>>;

// A suit row: reached when the sum of the levels of all slots is at least `level`.
struct GrowthSuitRow {
  int level = 0;
  std::vector<TypedAttr> attrs;
  std::optional<int> opensvrday;
  void Fields(TableReader& r) { r("level", level).Opt("attrs", attrs).Opt("opensvrday", opensvrday); }
};

// Strengthening: slot s is file s.
inline constexpr ServerTable<GrowthAttrTable> EquipSlotStrongAttrsCfg{
    "equipSynthesis/EquipSlotStrongAttrs/EquipSlot%dStrongAttrsCfg"};
inline constexpr ServerTable<GrowthCostTable> StrongConsumeCfg{"equipSynthesis/EquipSlotStrongConsume/StrongConsume%d"};
inline constexpr ServerTable<std::vector<GrowthSuitRow>> SlotPlusCfg{"equipSynthesis/SlotPlusCfg"};

// The ten base cells that every growth page lays out, in cell order: the placeholder `ph_cell_<cell_pos>`, the slot,
// and the picture (of the equipment backgrounds) of the empty slot.
struct BaseEquipCell {
  int cell_pos = 0;
  int equip_slot = 0;
  int open_index = 0;
  const char* cell_img = "";
};
inline constexpr BaseEquipCell kBaseEquipCells[] = {
    {1, 0, 1, "cs_bg_1"}, {2, 1, 1, "cs_bg_2"}, {3, 2, 3, "cs_bg_3"}, {4, 3, 3, "cs_bg_4"}, {5, 4, 3, "cs_bg_5"},
    {6, 5, 3, "cs_bg_5"}, {7, 6, 3, "cs_bg_6"}, {8, 7, 3, "cs_bg_6"}, {9, 8, 3, "cs_bg_7"}, {10, 9, 3, "cs_bg_8"},
};

// The material that every strengthening level costs.
inline constexpr int kStrengthenStoneId = 4101;

}  // namespace tavo
