// The bag's tables.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct BagSizes {
  int default_grids = 0;
  int max = 0;
  int speedCount = 0;  // The price of one grid.

  void Fields(TableReader& r) { r("default", default_grids)("max", max)("speedCount", speedCount); }
};
inline constexpr ServerTable<BagSizes> BagConfig{"item/BagConfig"};

// The storage's cells: what every role has, what each noble VIP level adds, and the price of each bought cell.
struct DepotSizes {
  struct VipAdd {
    int svip = 0;
    int count = 0;
    void Fields(TableReader& r) { r("svip", svip)("count", count); }
  };

  int default_cells = 0;
  std::vector<VipAdd> SVipAdd;
  std::vector<int> ActivateGridsNeedYb;  // The k-th cell beyond the free ones costs entry k.

  void Fields(TableReader& r) {
    r("default", default_cells).Opt("SVipAdd", SVipAdd).Opt("ActivateGridsNeedYb", ActivateGridsNeedYb);
  }
};
inline constexpr ServerTable<DepotSizes> UserDepotCfg{"item/UserDepotCfg"};

// What recycling each piece of equipment gives, and how many pieces one request may carry.
struct EquipMelting {
  struct Entry {
    std::vector<Award> award;
    void Fields(TableReader& r) { r("award", award); }
  };

  int limitCount = 50;
  std::map<int, Entry> equipList;  // By item id.

  void Fields(TableReader& r) { r.Opt("limitCount", limitCount).Opt("equipList", equipList); }
};
inline constexpr ServerTable<EquipMelting> BaseEquipMeltingConfig{"item/BaseEquipMeltingConfig"};

// Items that share one limit on their uses.
struct UseCountGroup {
  std::vector<int> item_ids;
  int uses = 0;  // A day.

  void Read(TableReader& r) { r.At(0, item_ids).At(1, uses); }
};
inline constexpr ServerTable<std::map<int, UseCountGroup>> UseCountItemsConfig{"item/UseCountItemsConfig"};

// How the window of one synthesis type looks.
struct SynthesisViewCfg {
  std::optional<int> success_play_eff_id;

  void Fields(TableReader& r) { r("success_play_eff_id", success_play_eff_id); }
};
inline constexpr ClientTable<std::map<int, SynthesisViewCfg>> kSynthesisViews{"item_synthesis_view_cfg"};

}  // namespace tavo
