// The equipment compose tables: the piece worn in a slot (or nothing) becomes the next piece for a cost. One shape
// serves the star souls, the warm-blood and handed-down gear, the kill array, the wing pieces and the battle pet's
// gear.
#pragma once

#include <set>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// The role as the gates of compose rows, floors and pages see it.
struct ComposeRole {
  int level = 0;
  int circle = 0;
  int open_days = 0;
  int sex = 0;
  int wing = 0;  // the wing level

  // The main role now; the client's bag defines it.
  static ComposeRole Current();
};

enum class ComposeGate {
  EveryBound,  // withheld when any of level, circle and open day falls short
  AllShort,    // withheld only when all three fall short at once (the warm-blood and handed-down pages)
  None,        // never withheld (the battle pet's gear: its page reads the bounds itself)
};

struct EquipComposeRow {
  int serverday = 0;
  int level = 0;
  int circle = 0;
  std::optional<int> sex;  // absent: either
  std::vector<Consume> consume;
  std::vector<std::vector<int>> itemId;  // the first list holds the product by sex, from sex 0
  // Which of the three bounds the table names for the row (a row made in code names all three): the kill-array
  // advance reads one that is left out as 1.
  bool names_serverday = true, names_level = true, names_circle = true;

  void Fields(TableReader& r) {
    r.Opt("serverday", serverday).Opt("level", level).Opt("circle", circle)("sex", sex).Opt("consume", consume);
    r.Opt("itemId", itemId);
    names_serverday = r.value().Has("serverday");
    names_level = r.value().Has("level");
    names_circle = r.value().Has("circle");
  }
  // The kill-array advance's gate: each bound the row leaves out counts as 1.
  bool AdvanceOpen(const ComposeRole& role) const {
    return (names_circle ? circle : 1) <= role.circle && (names_level ? level : 1) <= role.level &&
           (names_serverday ? serverday : 1) <= role.open_days;
  }
  // The product for a role of that sex; the first where the list has none for it; 0 without a list.
  int Product(int64_t role_sex) const {
    if (itemId.empty() || itemId.front().empty()) return 0;
    const auto& by_sex = itemId.front();
    return role_sex >= 0 && role_sex < std::ssize(by_sex) ? by_sex[role_sex] : by_sex.front();
  }
  bool ForSex(int64_t role_sex) const { return !sex || *sex == -1 || *sex == role_sex; }
  bool Open(const ComposeRole& role, ComposeGate gate, bool by_sex = false) const {
    if (by_sex && !ForSex(role.sex)) return false;
    const bool day = role.open_days >= serverday, lv = role.level >= level, ring = role.circle >= circle;
    switch (gate) {
      case ComposeGate::EveryBound: return day && lv && ring;
      case ComposeGate::AllShort: return day || lv || ring;
      case ComposeGate::None: return true;
    }
    return false;
  }
};

struct EquipComposeEffect {
  int item_id = 0;
  int effect_id = 0;
  void Fields(TableReader& r) { r("item_id", item_id)("effect_id", effect_id); }
};

struct EquipComposeCfg {
  std::map<int, std::map<int, EquipComposeRow>> list;          // by slot, then by the id of the worn piece (0 for none)
  std::map<int, std::vector<EquipComposeEffect>> effect_list;  // by slot: the showcase effect of each product

  void Fields(TableReader& r) { r.Opt("list", list).Opt("effect_list", effect_list); }

  // The row for what is worn in the slot; none at the top of the chain.
  const EquipComposeRow* Find(int slot, int worn_id) const {
    const auto rows = list.find(slot);
    if (rows == list.end()) return nullptr;
    const auto row = rows->second.find(worn_id);
    return row == rows->second.end() ? nullptr : &row->second;
  }
  // Every item that some row costs: a bag change of another item changes no page.
  std::set<int> ConsumeIds() const {
    std::set<int> ids;
    for (const auto& [slot, rows] : list) {
      for (const auto& [worn, row] : rows) {
        for (const Consume& cost : row.consume) ids.insert(cost.id);
      }
    }
    return ids;
  }
  std::optional<int> EffectOf(int slot, int item_id) const {
    const auto effects = effect_list.find(slot);
    if (effects == effect_list.end()) return std::nullopt;
    for (const EquipComposeEffect& effect : effects->second) {
      if (effect.item_id == item_id) return effect.effect_id;
    }
    return std::nullopt;
  }
};

// Each is optional: without its file no slot of it can be composed.
inline constexpr ServerTable<EquipComposeCfg> ReXueGodEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/ReXueGodEquipSynthesisCfg"};
inline constexpr ServerTable<EquipComposeCfg> HandedDownEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/HandedDownEquipSynthesisCfg"};
inline constexpr ServerTable<EquipComposeCfg> KillArrayEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/KillArrayEquipSynthesisCfg"};
inline constexpr ServerTable<EquipComposeCfg> SwingEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/SwingEquipSynthesisCfg"};
inline constexpr ServerTable<EquipComposeCfg> HeorEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/HeorEquipSynthesisCfg"};
inline constexpr ServerTable<EquipComposeCfg> StarSoulEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/StarSoulEquipSynthesisCfg"};

}  // namespace tavo
