// The companions' tables: the war pet's levels and their costs, the signet levels of its equipment slots, the
// attributes of each level, and the transform types, one file a type.
#pragma once

#include <optional>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct HeroUpgradeRow {
  Consume money;                  // paid to reach this level
  std::optional<int> opensvrday;  // at most 1 or absent: no gate; else open from the day after
  int effect_id = 0;              // the companion's look at this level
  void Fields(TableReader& r) { r.Opt("money", money).Opt("opensvrday", opensvrday).Opt("effect_id", effect_id); }
};

struct HeroSignetRow {
  std::vector<Consume> consume;
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consume", consume).Opt("attrs", attrs); }
};

struct HeroSlotCfg {
  std::vector<HeroSignetRow> upcfg;  // by signet level, from 1
  void Fields(TableReader& r) { r.Opt("upcfg", upcfg); }
};

struct HeroConfigTable {
  std::vector<HeroUpgradeRow> upgradecfg;  // row n reaches level n
  std::vector<HeroSlotCfg> slotlvcfg;      // by equipment slot, from 1
  int actorLV = 0;                         // the role level that activation needs
  std::optional<int> EqOpenLv;             // the gates of the equipment; absent keeps it locked
  std::optional<int> EqOpenCir;
  std::optional<int> EqOpenHeroLv;
  void Fields(TableReader& r) {
    r.Opt("upgradecfg", upgradecfg)
        .Opt("slotlvcfg", slotlvcfg)
        .Opt("actorLV", actorLV)
        .Opt("EqOpenLv", EqOpenLv)
        .Opt("EqOpenCir", EqOpenCir)
        .Opt("EqOpenHeroLv", EqOpenHeroLv);
  }
};
inline constexpr ServerTable<HeroConfigTable> HeroConfig{"hero/HeroConfig"};

// The monster that stands for the war pet at each level.
struct HeroListRow {
  int currid = 0;  // the monster's entity id
  void Fields(TableReader& r) { r("currid", currid); }
};

struct HeroListTable {
  std::vector<HeroListRow> upgradecfg;  // row n is level n
  void Fields(TableReader& r) { r.Opt("upgradecfg", upgradecfg); }
};
inline constexpr ServerTable<HeroListTable> HeroListConfig{"hero/HeroListConfig"};

struct HeroLevelAttrRow {
  std::vector<TypedAttr> attrs;     // the companion's own
  std::vector<TypedAttr> addattrs;  // what it adds to the role
  void Fields(TableReader& r) { r.Opt("attrs", attrs).Opt("addattrs", addattrs); }
};

struct HeroLevelAttrRecord {
  int heroType = 0;
  std::vector<HeroLevelAttrRow> lvAttrs;  // by level, from 1
  void Fields(TableReader& r) { r.Opt("heroType", heroType).Opt("lvAttrs", lvAttrs); }
};
inline constexpr ServerTable<std::vector<HeroLevelAttrRecord>> HeroLevelAttrs{"hero/HeroLevelAttrs"};

struct HuanhuaLevel {
  std::vector<Consume> consumes;  // paid to reach this level
  std::vector<TypedAttr> attrs;
  std::vector<TypedAttr> addattrs;
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("attrs", attrs).Opt("addattrs", addattrs); }
};

struct HuanhuaRecord {
  int opensvrday = 0;  // the gates that unlock the type
  int level = 0;
  int circle = 0;
  std::optional<int> effect_id;
  std::vector<HuanhuaLevel> levels;  // from level 1
  void Fields(TableReader& r) {
    r.Opt("opensvrday", opensvrday)
        .Opt("level", level)
        .Opt("circle", circle)
        .Opt("effect_id", effect_id)
        .Opt("levels", levels);
  }
};
// The first record of file n is transform type n; the types run from 1 to the first missing file.
inline constexpr ServerTable<std::vector<HuanhuaRecord>> HuanHuaConfig{"hero/HuanHuaConfig/HuanHua%d"};

}  // namespace tavo
