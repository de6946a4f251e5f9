// The forging tables of god equipment: god casting and god quality by slot, the groups' opening, the steel grain of
// the handed-down, kill-array and warm-blood pieces with its suits, and the points exchange of god pieces.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// Row L of a god-casting slot: what level L holds and what the attempt from L - 1 takes.
struct GodCastingRow {
  struct AddRate {
    int value = 0;  // the bonus, in hundredths of a percent like the rate
    std::vector<Consume> consumes;
    void Fields(TableReader& r) { r.Opt("value", value).Opt("consumes", consumes); }
  };
  std::vector<TypedAttr> attrs;
  std::vector<Consume> consumes;
  int rate = 0;  // hundredths of a percent; 10000 is certain
  std::optional<AddRate> addRate;
  std::vector<Consume> insureCost;
  std::optional<int> godQualityLv;  // without it the row cannot be attempted: the end of the table

  void Fields(TableReader& r) {
    r.Opt("attrs", attrs).Opt("consumes", consumes).Opt("rate", rate)("addRate", addRate);
    r.Opt("insureCost", insureCost)("godQualityLv", godQualityLv);
  }
};
// File n holds god-casting slot n + 1; the first missing number ends the slots.
inline constexpr ServerTable<std::vector<GodCastingRow>> GodCastingSlot{"item/GodCasting/GodCastingSlot%d"};

struct GodQualityRow {
  std::vector<TypedAttr> attrs;
  std::vector<Consume> consumes;
  void Fields(TableReader& r) { r.Opt("attrs", attrs).Opt("consumes", consumes); }
};
inline constexpr ServerTable<std::vector<GodQualityRow>> GodQualitySlot{"item/GodQuality/GodQualitySlot%d"};

// When god casting of a group opens.
struct GodCastingGroupOpen {
  struct Limit {
    int level = 9999;
    int circle = 99;
    int opendays = 999;
    int combindays = 999;
    void Fields(TableReader& r) {
      r.Opt("level", level).Opt("circle", circle).Opt("opendays", opendays).Opt("combindays", combindays);
    }
  };
  Limit openLimit;
  void Fields(TableReader& r) { r.Opt("openLimit", openLimit); }
};
// By group 1..5.
inline constexpr ServerTable<std::map<int, GodCastingGroupOpen>> GodCastingCfg{"item/GodCasting/GodCastingCfg"};

// Level L of a steel-grain slot: its whole attributes, not an increase.
struct SteelGrainRow {
  std::vector<Consume> consumes;
  std::optional<int> orderType;  // the least order of the worn piece at which the level counts
  std::vector<TypedAttr> attrs;
  std::string name;  // markup, after the piece's name
  void Fields(TableReader& r) {
    r.Opt("consumes", consumes)("orderType", orderType).Opt("attrs", attrs).Opt("name", name);
  }
};
// File N holds steel-grain slot N, from 1.
inline constexpr ServerTable<std::vector<SteelGrainRow>> BloodSteelTexSlot{
    "misc/BloodSteelTexSlot/BloodSteelTexSlot%d"};

// A tier of a suit, whatever counts its pieces.
struct SuitTier {
  int level = 0;             // what a piece must reach to count
  std::optional<int> count;  // the pieces it takes; absent, all of them
  std::string name;
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("level", level)("count", count).Opt("name", name).Opt("attrs", attrs); }
};
// By steel-grain group 1 warm blood, 2 kill array, 3 handed-down.
inline constexpr ServerTable<std::map<int, std::vector<SuitTier>>> BloodSteelTexSuitPlusCfg{
    "misc/BloodSteelTexSuitPlusCfg"};

// Level L of a kill-array master slot: what the piece worn there must have reached, and what the attempt from L - 1
// costs and gives.
struct DominateLevel {
  std::optional<int> orderType;
  std::vector<Consume> consumes;  // an item first, which the requirement line shows
  std::optional<int> circle;
  int succrate = 0;  // hundredths of a percent; 10000 is certain
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) {
    r("orderType", orderType).Opt("consumes", consumes)("circle", circle).Opt("succrate", succrate);
    r.Opt("attrs", attrs);
  }
};
// By master slot 1..4, then level from 1.
inline constexpr ServerTable<std::map<int, std::vector<DominateLevel>>> DominateSlotCfg{
    "item/KillArray/DominateSlotCfg"};

struct GodEquipOffer {
  int index = 0;
  int combinday = 0;  // not 0: offered on combined servers only
  int level = 0;
  int circle = 0;
  int viplv = 0;
  int openday = 0;
  int sex = -1;
  std::vector<Consume> comsumes;
  std::vector<Award> awards;
  void Fields(TableReader& r) {
    r("index", index).Opt("combinday", combinday).Opt("level", level).Opt("circle", circle).Opt("viplv", viplv);
    r.Opt("openday", openday).Opt("sex", sex).Opt("comsumes", comsumes).Opt("awards", awards);
  }
};
struct ExchangeGodEquip {
  std::vector<GodEquipOffer> exchange;
  void Fields(TableReader& r) { r.Opt("exchange", exchange); }
};
inline constexpr ServerTable<ExchangeGodEquip> ExchangeGodEquipCfg{"misc/ExchangeGodEquipCfg"};

}  // namespace tavo
