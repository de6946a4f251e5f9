// Which tip an item gets, and the models and skills that tips show.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/table_reader.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"
#include "protocolcommon/item_type.h"

namespace tavo {

// An effect-show kind opens as equipment does: the record's background decides which window shows it.
enum class TIP_SHOW_TYPE { EQUIP, EFF_SHOW, ITEM, CARD, BATTLE_LINE };

// The item types of each kind of tip. Any other gets the plain item tip.
struct TipShowCfg {
  std::set<ItemType> equip;
  std::set<ItemType> eff_show;
  std::set<ItemType> card;
  std::set<ItemType> battle_line;
  std::set<ItemType> IS_NOT_SHOW_DESC;  // Equipment whose tip has no description.

  TIP_SHOW_TYPE KindOf(ItemType type) const {
    if (equip.contains(type)) return TIP_SHOW_TYPE::EQUIP;
    if (eff_show.contains(type)) return TIP_SHOW_TYPE::EFF_SHOW;
    if (card.contains(type)) return TIP_SHOW_TYPE::CARD;
    return battle_line.contains(type) ? TIP_SHOW_TYPE::BATTLE_LINE : TIP_SHOW_TYPE::ITEM;
  }
  void Fields(TableReader& r) {
    r("equip", equip).Opt("eff_show", eff_show)("card", card)("battle_line", battle_line)("IS_NOT_SHOW_DESC", IS_NOT_SHOW_DESC);
  }
};
inline constexpr ClientTable<TipShowCfg> TIP_SHOW_TYPE_CFG{"tip_show_type_cfg"};

struct SpecialTip {
  // Beside a tip: 1 and 2 the role wearing the item, 3 and 4 a UI effect, 5 wings.
  // In a tip's header: 1 a weapon, 2 a role, 3 a UI effect, 4 the role running with it.
  int modleType = 0;
  int modleId = 0;
  std::optional<float> offestX;
  std::optional<float> offestY;
  float scale = 0.8f;

  void Fields(TableReader& r) {
    r("modleType", modleType).Opt("modleId", modleId)("offestX", offestX)("offestY", offestY).Opt("scale", scale);
  }
};
// The items whose tip shows a model, by item id.
inline constexpr ClientTable<std::map<int, SpecialTip>> SpecialTipsCfg{"special_tips_cfg"};

struct VirtualSkill {
  int icon = 0;
  std::string name;
  std::string desc;

  void Fields(TableReader& r) { r.Opt("icon", icon).Opt("name", name).Opt("desc", desc); }
};
// The skill that an item grants, by item id.
inline constexpr ClientTable<std::map<int, VirtualSkill>> VirtualSkillCfg{"virtual_skill_cfg"};

// One award of a choose item.
struct ChooseAward {
  int id = 0;        // The item given.
  std::string name;  // Empty for the item's own name.
  int64_t count = 1;

  void Fields(TableReader& r) { r("id", id).Opt("name", name).Opt("count", count); }
};

// The awards of a choose item, one a slot. A slot has one column for each profession; the first serves everyone.
struct ChooseItem {
  int item_id = 0;
  std::vector<std::vector<ChooseAward>> award;

  void Fields(TableReader& r) { r("item_id", item_id)("award", award); }
};
inline constexpr ServerTable<std::vector<ChooseItem>> UseItemChooseItem{"item/UseItemChooseItem"};

// A buff's record.
struct StdBuffRow {
  int id = 0;
  int icon = 0;
  std::string name;
  std::optional<double> param;
  std::optional<double> param2;
  std::vector<TypedAttr> attrs;  // what it gives, as the boss activities' inspire panel shows

  void Fields(TableReader& r) {
    r("id", id).Opt("icon", icon).Opt("name", name)("param", param)("param2", param2).Opt("attrs", attrs);
  }
};
// May be absent.
inline constexpr ServerTable<std::vector<StdBuffRow>> StdBuff{"buff/StdBuff"};

// The attributes of each rebirth circle, one file for each base profession. May be absent.
inline constexpr ServerTable<std::vector<std::vector<TypedAttr>>> CircleAddProp{"vocation/circleAddProp/prop%d"};

}  // namespace tavo
