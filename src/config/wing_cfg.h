// The wing's tables: the level table of each profession, the feather and the opening of the wing pieces, the
// engraving of the eight sub-slots and the levels of the shadow wings, the illusion types (one file a type) and the
// mental methods (xinfa) by kind and order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct WingLevelRow {
  int64_t featherCount = 0;  // feathers paid to reach this level
  std::vector<TypedAttr> attr;
  std::string name;
  int appearanceId = 0;  // the large wing model
  void Fields(TableReader& r) {
    r.Opt("featherCount", featherCount).Opt("attr", attr).Opt("name", name).Opt("appearanceId", appearanceId);
  }
};
// The first record of file n is the level table of profession n, row L being level L; the professions run from 1 to
// the first missing file.
inline constexpr ServerTable<std::vector<std::vector<WingLevelRow>>> SwingJobLevelCfg{
    "swing/JobLevelCfg/SwingJob%dLevelCfg"};

struct WingOpenLimit {
  int level = 0;
  int circle = 0;
  int serverday = 0;
  int swingLv = 0;
  void Fields(TableReader& r) {
    r.Opt("level", level).Opt("circle", circle).Opt("serverday", serverday).Opt("swingLv", swingLv);
  }
};

// A level of a sub-slot's engraving; the field is singular in these rows.
struct WingEngraveLevel {
  std::vector<Consume> consume;
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consume", consume).Opt("attrs", attrs); }
};

struct WingEngraveSlot {
  std::vector<WingEngraveLevel> upcfg;  // row k is level k
  void Fields(TableReader& r) { r.Opt("upcfg", upcfg); }
};

// A level of a shadow wing, and of an illusion slot.
struct WingGrowthLevel {
  std::vector<Consume> consumes;
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("attrs", attrs); }
};

struct SwingLevelTable {
  int featherItemId = 0;
  WingOpenLimit equipOpenLimit;
  std::vector<WingEngraveSlot> slotlvcfg;               // entry s + 1 is sub-slot s
  std::vector<std::vector<WingGrowthLevel>> shadowcfg;  // entry p + 1 is shadow-wing position p
  void Fields(TableReader& r) {
    r.Opt("featherItemId", featherItemId)
        .Opt("equipOpenLimit", equipOpenLimit)
        .Opt("slotlvcfg", slotlvcfg)
        .Opt("shadowcfg", shadowcfg);
  }
};
inline constexpr ServerTable<SwingLevelTable> SwingLevelConfig{"swing/SwingLevelConfig"};

// An illusion type: six slots, each a list of level rows.
struct WingHuanhuaRecord {
  std::vector<std::vector<WingGrowthLevel>> slots;
  std::optional<int> opensvrday;  // absent: always offered
  int model = 0;
  void Fields(TableReader& r) { r.Opt("slots", slots).Opt("opensvrday", opensvrday).Opt("model", model); }
};
// The first record of file n is illusion type n; the types run from 1 to the first missing file.
inline constexpr ServerTable<std::vector<WingHuanhuaRecord>> ImageMagicWing{"item/ImageMagicWing/ImageMagicWing%d"};

struct XinfaTakeOffAward {
  int id = 0;
  int64_t count = 0;
  void Fields(TableReader& r) { r.Opt("id", id).Opt("count", count); }
};

struct XinfaLevel {
  std::string Desc;
  std::vector<Consume> consumes;  // paid to reach this level from the one below
  std::vector<TypedAttr> attrs;
  std::optional<XinfaTakeOffAward> takeoffawards;
  void Fields(TableReader& r) {
    r.Opt("Desc", Desc).Opt("consumes", consumes).Opt("attrs", attrs).Opt("takeoffawards", takeoffawards);
  }
};

struct XinfaOrder {
  int takeonitemid = 0;
  std::vector<XinfaLevel> levels;  // row k is level k
  std::vector<Consume> takeoffconsumes;
  void Fields(TableReader& r) {
    r.Opt("takeonitemid", takeonitemid).Opt("levels", levels).Opt("takeoffconsumes", takeoffconsumes);
  }
};

struct XinfaOpenLimit {
  std::vector<int> openslot;  // entry i: the wing level that opens slot i
  void Fields(TableReader& r) { r.Opt("openslot", openslot); }
};

struct SwingMentalMethodTable {
  XinfaOpenLimit openlimit;
  std::vector<std::vector<XinfaOrder>> MentalMethod;  // by kind, then by order, both from 1
  void Fields(TableReader& r) { r.Opt("openlimit", openlimit).Opt("MentalMethod", MentalMethod); }
};
inline constexpr ServerTable<SwingMentalMethodTable> SwingMentalMethodCfg{"swing/SwingMentalMethodCfg"};

}  // namespace tavo
