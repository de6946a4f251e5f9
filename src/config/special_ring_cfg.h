// The special rings' tables: the upgrade chain of each ring type, the spirit levels of each ring slot and the spirit
// suits of the two hands.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/god_equip_cfg.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// One step of a type's chain, under the item id of the ring it upgrades from (0 for the first ring of the type).
struct SpecialRingStep {
  int awardid = 0;  // the ring it gives
  std::vector<Consume> consumes;
  // Listed once the role reaches these; absent is 0.
  int serverday = 0;
  int level = 0;
  int circle = 0;
  std::optional<int> opensvrday;  // the lookup's open-day gate
  void Fields(TableReader& r) {
    r.Opt("awardid", awardid).Opt("consumes", consumes).Opt("serverday", serverday).Opt("level", level);
    r.Opt("circle", circle)("opensvrday", opensvrday);
  }
};

struct SpecialRingChain {
  int type = 0;
  std::map<int, SpecialRingStep> levels;  // by compose key
  void Fields(TableReader& r) { r("type", type).Opt("levels", levels); }
};

struct SpecialRingUpgrades {
  std::vector<SpecialRingChain> upgrade;  // by type, from 1 without gaps
  void Fields(TableReader& r) { r.Opt("upgrade", upgrade); }
};

struct SpecialRingHandle {
  std::map<int, std::string> type_name;  // by ring type
  SpecialRingUpgrades upgradeCfg;
  void Fields(TableReader& r) { r.Opt("type_name", type_name).Opt("upgradeCfg", upgradeCfg); }
};
inline constexpr ServerTable<SpecialRingHandle> SpecialRingHandleCfg{"item/SpecialRing/SpecialRingHandleCfg"};

// The step that raises a ring slot's spirit to a level.
struct SpiritStep {
  std::vector<Consume> consumes;
  int maxexp = 0;  // the experience that fills the level
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("maxexp", maxexp); }
};

struct SpiritLevelAttrs {
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("attrs", attrs); }
};

struct SpiritTypeLevels {
  std::map<int, SpiritLevelAttrs> levels;  // by spirit level
  void Fields(TableReader& r) { r.Opt("levels", levels); }
};

// Both indexed by ring type, that is the ring slot + 1.
struct SpecialRingSlot {
  std::map<int, std::map<int, SpiritStep>> upgradeslot;  // then by spirit level
  std::map<int, SpiritTypeLevels> levelattrs;
  void Fields(TableReader& r) { r.Opt("upgradeslot", upgradeslot).Opt("levelattrs", levelattrs); }
};
inline constexpr ServerTable<SpecialRingSlot> SpecialRingSlotCfg{"item/SpecialRing/SpecialRingSlotCfg"};

// The spirit suit of a hand: its member types in display order and its tiers, lowest first. A tier's `level` is the
// spirit level every member must reach.
struct SpiritSuit {
  std::vector<int> typesort;
  std::vector<SuitTier> attrPlus;
  void Fields(TableReader& r) { r.Opt("typesort", typesort).Opt("attrPlus", attrPlus); }
};
// By hand + 1.
inline constexpr ServerTable<std::map<int, SpiritSuit>> SpecialRingSlotPlusConfig{
    "item/SpecialRing/SpecialRingSlotPlusConfig"};

}  // namespace tavo
