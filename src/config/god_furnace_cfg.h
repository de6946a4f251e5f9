// The god furnace's tables: each slot's level rows by profession, the advance stages of the slots, the holy patterns
// of each slot and their suit tiers.
#pragma once

#include <map>
#include <optional>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// Row L is level L.
struct GodFurnaceLevelRow {
  std::vector<TypedAttr> attr;
  std::vector<Consume> consume;  // Paid to reach this level.
  std::optional<int> opensvrday;
  void Fields(TableReader& r) { r.Opt("attr", attr).Opt("consume", consume).Opt("opensvrday", opensvrday); }
};

struct GodFurnaceSlotCfg {
  struct Job {
    std::vector<GodFurnaceLevelRow> lvcfg;
    void Fields(TableReader& r) { r.Opt("lvcfg", lvcfg); }
  };
  std::map<int, Job> job;  // By base profession.
  void Fields(TableReader& r) { r.Opt("job", job); }
};
// One file a slot, 0 to 4.
inline constexpr ServerTable<GodFurnaceSlotCfg> GodFurnaceSlotLvCfg{
    "godfurnace/godfurnaceslotlvcfg/GodFurnaceSlot%dLvCfg"};

// What the slot's piece shows in place of its own record: a few fields of an item record.
struct GodFurnaceItemCfg {
  std::optional<int> icon;
  std::optional<int> effectId;
  std::optional<int> showQuality;
  std::optional<std::string> name;
  void Fields(TableReader& r) {
    r.Opt("icon", icon).Opt("effectId", effectId).Opt("showQuality", showQuality).Opt("name", name);
  }
};

// Row S is stage S.
struct GodFurnaceStageRow {
  std::optional<std::string> name;
  std::optional<int64_t> maxexp;   // The experience that reaches this stage.
  std::optional<double> attrRate;  // Added to the level's attributes, as a fraction.
  std::optional<int> effectId;
  std::optional<int> icon;
  std::optional<int> ico_effect_id;
  std::optional<int> tip_effect_id;
  std::optional<std::string> desc;
  std::optional<std::string> nameImgPath;
  std::optional<GodFurnaceItemCfg> itemCfg;
  void Fields(TableReader& r) {
    r.Opt("name", name).Opt("maxexp", maxexp).Opt("attrRate", attrRate).Opt("effectId", effectId).Opt("icon", icon);
    r.Opt("ico_effect_id", ico_effect_id).Opt("tip_effect_id", tip_effect_id).Opt("desc", desc);
    r.Opt("nameImgPath", nameImgPath).Opt("itemCfg", itemCfg);
  }
};

struct GodFurnaceAdvance {
  std::vector<GodFurnaceStageRow> upgrade;
  void Fields(TableReader& r) { r.Opt("upgrade", upgrade); }
};
// Entry slot + 1.
inline constexpr ServerTable<std::vector<GodFurnaceAdvance>> GodFurnacesAdvCfg{"godfurnace/GodFurnacesAdvCfg"};

// Row L of a pattern is level L.
struct HolyPatternRow {
  int holy_lv = 0;  // The level within its stage, as shown.
  std::vector<TypedAttr> attrs;
  std::vector<Consume> consumes;
  int fglv = 0;  // The slot level that it needs.
  std::optional<int> opensvrday;
  int holy_icon = 0;
  void Fields(TableReader& r) {
    r.Opt("holy_lv", holy_lv).Opt("attrs", attrs).Opt("consumes", consumes).Opt("fglv", fglv);
    r.Opt("opensvrday", opensvrday).Opt("holy_icon", holy_icon);
  }
};

struct HolyPatternCfg {
  std::optional<int> fglv;                         // The slot level from which the patterns may rise.
  std::vector<std::vector<HolyPatternRow>> slots;  // The four patterns.
  void Fields(TableReader& r) { r.Opt("fglv", fglv).Opt("slots", slots); }
};
inline constexpr ServerTable<HolyPatternCfg> HolyPatternLvCfg{"godfurnace/HolyPatternLvCfg/GodFurnaceSlot%d"};

struct HolySuitTier {
  int level = 0;  // The pattern level that counts.
  int count = 0;  // How many of the four must reach it.
  std::string name;
  std::vector<TypedAttr> attrs;
  std::optional<int> opensvrday;
  void Fields(TableReader& r) {
    r("level", level)("count", count).Opt("name", name).Opt("attrs", attrs).Opt("opensvrday", opensvrday);
  }
};

struct HolySuit {
  std::vector<HolySuitTier> attrPlus;
  void Fields(TableReader& r) { r.Opt("attrPlus", attrPlus); }
};
// Entry slot + 1.
inline constexpr ServerTable<std::vector<HolySuit>> HolyPatternSuitPlusAttrCfg{"godfurnace/HolyPatternSuitPlusAttrCfg"};

}  // namespace tavo
