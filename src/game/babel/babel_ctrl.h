// The tower.
#pragma once

#include <cstdint>

namespace tavo {

class BabelCtrl {
 public:
  // TODO(game/babel): whether that is the `sceneid` of the first of BabelTowerFubenConfig's `layerlist`.
  static bool IsFirstLayerScene(int /*scene_id*/) { return false; }
  // TODO(game/babel): add the damage to the trial's total.
  static void OnHurtChange(int64_t /*hurt_value*/) {}
};

}  // namespace tavo
