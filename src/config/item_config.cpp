/*
 * Binds the keys of item records and equipment tables to their members, and searches a record's
 * use conditions. Reading a table runs its Fields, which names the nested lists whose elements
 * have a Fields of their own. The two condition lookups work on the list that ItemConfig::Fields
 * fills, so a record as constructed answers nullopt to both.
 */
#include "config/item_config.h"

#include <algorithm>

namespace tavo {

void ItemCondition::Fields(TableReader& r) { r("cond", cond)("value", value); }

// Nullopt means the item has no such condition, which differs from a value of 0: ucGender with 0
// stands for male.
std::optional<int> ItemConfig::Condition(UseCondition cond) const {
  const auto entry = std::ranges::find(conds, cond, &ItemCondition::cond);
  return entry == conds.end() ? std::nullopt : std::optional(entry->value);
}

// Searches backwards, so it differs from Condition only when a kind repeats: with ucLevel 50 and
// then ucLevel 80, Condition gives 50 and this 80.
std::optional<int> ItemConfig::LastCondition(UseCondition cond) const {
  const auto entry = std::ranges::find(conds.rbegin(), conds.rend(), cond, &ItemCondition::cond);
  return entry == conds.rend() ? std::nullopt : std::optional(entry->value);
}

void ItemConfig::Fields(TableReader& r) {
  r("id", id)("type", type)("stype", stype)("name", name)("desc", desc)("title", title);
  r("color", color)("icon", icon).Opt("shape", shape)("showQuality", showQuality)("showQualityBg", showQualityBg);
  r("quality", quality).Opt("effectId", effectId)("tip_effect_id", tip_effect_id).Opt("Thebest", Thebest);
  r.Opt("staitcAttrs", staitcAttrs)("basePlus", basePlus).Opt("conds", conds);
  r.Opt("suitType", suitType).Opt("suitId", suitId)("orderType", orderType);
  r.Opt("dup", dup).Opt("dura", dura).Opt("cdTime", cdTime).Opt("colGroup", colGroup);
  r.Opt("batchStatus", batchStatus).Opt("flyType", flyType).Opt("openUi", openUi).Opt("flags", flags);
  r.Opt("sellBuyType", sellBuyType).Opt("recommend_price", recommend_price).Opt("contri", contri);
  r.Opt("time", time).Opt("dealType", dealType).Opt("dealPrice", dealPrice).Opt("dropBroadcast", dropBroadcast);
  r.Opt("useDurDrop", useDurDrop).Opt("useType", useType).Opt("seal", seal);
  // Must follow the read of id above, which it copies.
  item_id = id;
}

void SpecialAttrTable::Level::Fields(TableReader& r) { r("attrs", attrs); }
void SpecialAttrTable::Type::Fields(TableReader& r) { r("levelAttrs", levelAttrs); }
void SpecialAttrTable::Fields(TableReader& r) { r.Opt("typeattrs", typeattrs); }
void EquipPercentTable::Quality::Fields(TableReader& r) { r("quality", quality)("attr_percent", attr_percent); }
void EquipPercentTable::Strength::Fields(TableReader& r) {
  r("strength_level", strength_level)("add_percent", add_percent);
}
void EquipPercentTable::Fields(TableReader& r) { r.Opt("up_quality", up_quality).Opt("strength_base", strength_base); }

}  // namespace tavo
