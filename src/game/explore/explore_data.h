// The treasure hunt and its warehouse.
#pragma once

namespace tavo {

struct SCEquipRecycleResult;

class ExploreData {
 public:
  // TODO(game/explore): take the recycled stacks out of the warehouse.
  static void SetXunBaoBag(const SCEquipRecycleResult&) {}
};

}  // namespace tavo
