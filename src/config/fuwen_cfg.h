// The runes' tables: the suits with their tiers by piece count and the attributes of each suit's rune by part, the
// infusion attributes of each part by level, what an infusion costs in each cycle over the eight parts, and the anger
// that an eight-piece suit level gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct RuneSuitTier {
  int count = 0;  // the pieces that reach it
  std::vector<TypedAttr> attrs;
  std::vector<std::string> desc;  // the attribute words and the value words
  void Fields(TableReader& r) { r("count", count).Opt("attrs", attrs).Opt("desc", desc); }
};

struct RuneSuitPlus {
  int suitId = 0;
  int level = 0;  // the suit level
  std::vector<RuneSuitTier> plus;
  void Fields(TableReader& r) { r("suitId", suitId)("level", level).Opt("plus", plus); }
};

struct RuneSuitCfg {
  RuneSuitPlus runeplus;
  std::vector<std::vector<TypedAttr>> runecfg;  // by part from 1: the attributes of the suit's rune there
  void Fields(TableReader& r) { r("runeplus", runeplus).Opt("runecfg", runecfg); }
};
// Numbered from 1 up to the first gap.
inline constexpr ServerTable<RuneSuitCfg> BossRuneAttrCfg{"rune/BossRuneAttr/bossrune%d"};

// By part from 1: the attributes at each infusion level from 1.
inline constexpr ServerTable<std::vector<std::vector<TypedAttr>>> RuneSlotAttrCfg{"rune/RuneSlotAttr/RuneSlot%d"};

// By infusion cycle from 1: what each infusion of the cycle costs.
inline constexpr ServerTable<std::vector<std::vector<Consume>>> RuneConsumeConfig{"rune/RuneConsumeConfig"};

struct RuneAngerCfg {
  struct Limit {
    int64_t value = 0;
    void Fields(TableReader& r) { r("value", value); }
  };
  std::vector<Limit> limit;  // entry L + 1: the most anger at eight-piece suit level L
  int64_t addPoint = 0;
  void Fields(TableReader& r) { r.Opt("limit", limit).Opt("addPoint", addPoint); }
};
inline constexpr ServerTable<RuneAngerCfg> RuneAnger{"rune/RuneAnger"};

}  // namespace tavo
