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

// A refining step: the attempt's cost, the keep-level option's (whose first record may be paid in gold instead), the
// success rate in hundredths of a percent, and the experience that fills the step.
struct KeepLevelConsume : Consume {
  std::optional<int64_t> yb;  // the gold that pays for the option in place of its items
  void Fields(TableReader& r) {
    Consume::Fields(r);
    r.Opt("yb", yb);
  }
};
struct RefineRow {
  std::vector<Consume> consumes;
  std::optional<std::vector<KeepLevelConsume>> keeylevelconsumes;
  int succrate = 0;
  std::optional<int> uplvmaxexp;
  std::optional<int> opensvrday;
  void Fields(TableReader& r) {
    r.Opt("consumes", consumes)
        .Opt("keeylevelconsumes", keeylevelconsumes)
        .Opt("succrate", succrate)
        .Opt("uplvmaxexp", uplvmaxexp)
        .Opt("opensvrday", opensvrday);
  }
};
struct RefineSuitRow {
  int RefineLv = 0;
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r("RefineLv", RefineLv).Opt("attrs", attrs); }
};

// Refining: the attributes of base slot s are file s + 1, its steps file s.
inline constexpr ServerTable<GrowthAttrTable> RefineSlotAttrCfg{"item/EquipSlotRefineAttr/RefineSlot%d"};
inline constexpr ServerTable<std::vector<std::vector<RefineRow>>> EquipSlotRefineConsume{
    "item/EquipSlotRefineCfg/EquipSlotRefineConsume%d"};
inline constexpr ServerTable<std::vector<RefineSuitRow>> RefinePlusCfg{"item/RefinePlusCfg"};

// Up to this level a step fills with experience; above it each attempt is a trial that may lose a level.
inline constexpr int kRefineExpLevels = 15;
inline constexpr int kRefineStoneId = 4102;
inline constexpr int kRefineKeepStoneId = 4103;

// Molding soul: a level's first attribute value is the share, in hundredths of a percent, of the worn piece's own
// attributes that it adds. Slot s is file s + 1 of both tables.
using MoldingSoulAttrTable = std::vector<std::map<int, std::map<int, std::vector<TypedAttr>>>>;  // level, profession
struct MoldingSoulStep : Consume {
  std::optional<int> opensvrday;
  void Fields(TableReader& r) {
    Consume::Fields(r);
    r.Opt("opensvrday", opensvrday);
  }
};
// Its first element lists the rows; row k is a list whose first entry is the cost of reaching level k.
using MoldingSoulConsumeTable = std::vector<std::vector<std::vector<MoldingSoulStep>>>;
struct MoldingSoulStratum {
  int level = 0;  // the role level
  int circle = 0;
  int maxSoulLv = 0;
  void Fields(TableReader& r) { r("level", level)("circle", circle)("maxSoulLv", maxSoulLv); }
};
struct MoldingSoulRules {
  int maxLevel = 0;
  std::vector<MoldingSoulStratum> AttrStratum;
  void Fields(TableReader& r) { r("maxLevel", maxLevel).Opt("AttrStratum", AttrStratum); }
};
inline constexpr ServerTable<MoldingSoulAttrTable> MoldingSoulSlotCfg{"item/MoldingSoul/MoldingSoulSlot%d"};
inline constexpr ServerTable<MoldingSoulConsumeTable> MoldingSoulConsumeCfg{
    "item/MoldingSoulConsume/MoldingSoulConsume%d"};
inline constexpr ServerTable<MoldingSoulRules> MoldingSoulCfg{"item/MoldingSoulCfg"};
inline constexpr int kSoulStoneId = 4104;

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
