// The bag's tables.
#pragma once

#include "config/table.h"

namespace tavo {

struct BagSizes {
  int default_grids = 0;
  int max = 0;
  int speedCount = 0;  // The price of one grid.

  void Fields(TableReader& r) { r("default", default_grids)("max", max)("speedCount", speedCount); }
};
inline constexpr ServerTable<BagSizes> BagConfig{"item/BagConfig"};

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
