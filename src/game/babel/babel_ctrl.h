// The tower.
#pragma once

#include <cstdint>

namespace tavo {

class BabelCtrl {
 public:
  // Whether that is the scene of the tower's first layer.
  static bool IsFirstLayerScene(int scene_id);
  // TODO(game/babel): add the damage to the trial's total.
  static void OnHurtChange(int64_t /*hurt_value*/) {}
};

}  // namespace tavo
