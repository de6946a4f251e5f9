// The guard god equipment: how many positions each guard type has, and the effect over its painting.
#pragma once

#include <optional>
#include <vector>

#include "config/table.h"

namespace tavo {

struct GuardGodEquipCfg {
  std::optional<int> max_slot;
  std::vector<int> effect_id;  // by guard type, from 1
  void Fields(TableReader& r) { r("max_slot", max_slot).Opt("effect_id", effect_id); }
};
inline constexpr ServerTable<GuardGodEquipCfg> GuardGodEquipConfig{"item/GuardGodEquipConfig"};

}  // namespace tavo
