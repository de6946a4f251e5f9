// The guard god equipment: how many positions each guard type has, what opens a type, the effect over its painting,
// the guard shop's tabs, currency and refresh price, its goods by shop type, and the synthesis of the higher types.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/award.h"
#include "config/equip_compose_cfg.h"
#include "config/table.h"

namespace tavo {

// What opens one guard type; an entry that lacks one of the three stays closed.
struct GuardTypeOpen {
  std::optional<int> type;  // the guard type counted from 0
  std::optional<int> viplv;
  std::optional<int> open_day;
  std::optional<int> level;
  void Fields(TableReader& r) { r("type", type)("viplv", viplv)("open_day", open_day)("level", level); }
};

struct GuardGodEquipCfg {
  std::optional<int> max_slot;
  std::vector<GuardTypeOpen> openviplvs;
  int openLevel = 0;  // what the better-piece red dot asks of the role
  int opencircle = 0;
  std::vector<int> effect_id;  // by guard type, from 1
  void Fields(TableReader& r) {
    r("max_slot", max_slot).Opt("openviplvs", openviplvs).Opt("openLevel", openLevel).Opt("opencircle", opencircle);
    r.Opt("effect_id", effect_id);
  }
};
inline constexpr ServerTable<GuardGodEquipCfg> GuardGodEquipConfig{"item/GuardGodEquipConfig"};

struct GuardGodEquipShopCfg {
  std::vector<int> openviplvs;  // by shop type from 1: the VIP level that shows its tab
  std::optional<int> show_id;   // the shop's currency
  std::vector<Consume> refreshConsumes;
  void Fields(TableReader& r) {
    r.Opt("openviplvs", openviplvs)("show_id", show_id).Opt("refreshConsumes", refreshConsumes);
  }
};
inline constexpr ServerTable<GuardGodEquipShopCfg> GuardGodEquipShopConfig{"store/GuardGodEquipShopConfig"};

struct GuardGoods {
  std::vector<Award> awards;  // the first is the goods
  std::vector<Consume> consumes;
  void Fields(TableReader& r) { r.Opt("awards", awards).Opt("consumes", consumes); }
};
// One file a shop type: the goods by their index.
inline constexpr ServerTable<std::map<int, GuardGoods>> GuardGodEquipGoods{"store/GuardGodEquipGoods/goods_%d"};

// By place counted from 0, then by the id of the piece worn there (0 for none).
inline constexpr ServerTable<EquipComposeCfg> GuardGodEquipSynthesisCfg{
    "item/itemEnhance/EquipSynthesis/GuardGodEquipSynthesisCfg"};

}  // namespace tavo
