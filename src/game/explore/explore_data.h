// The treasure hunt and its warehouse.
#pragma once

#include <cstdint>

namespace tavo {

struct SCEquipRecycleResult;

class ExploreData {
 public:
  struct RareTreasure {
    int64_t end_time = 0;  // server time; 0 before any data
  };
  // TODO(game/explore): the rare treasure's record from the server; none is received yet. While it runs, its HUD icon
  // counts down to its end, as a caption of HudIcons (common/hud_icons.h).
  static RareTreasure GetRareTreasureData() { return {}; }
  // TODO(game/explore): take the recycled stacks out of the warehouse, on KnapsackEventType::EQUIP_RECYCLED from
  // RecycleFrom::TreasureWarehouse.
  static void SetXunBaoBag(const SCEquipRecycleResult&) {}
};

}  // namespace tavo
