// The tower.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/event.h"
#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

namespace BABEL_EVENET {
// After every message of the tower.
inline constexpr Event<> DATA_CHANGE{"babel_data_change"};
}  // namespace BABEL_EVENET

class BabelData : public BaseData, public Singleton<BabelData> {
 public:
  // Lights the trial button's dot on the HUD.
  BabelData();

  // The highest floor cleared; 0 until the tower's data has come.
  static int GetTongguangLevel() { return Find() ? Find()->togguang_level_ : 0; }
  // A floor count as a heaven and the floor within it: ten floors a heaven, and a tenth floor the last of its heaven.
  static std::pair<int, int> GetChangeLevel(std::optional<int> floors = {});

  // TODO(game/babel): a floor is cleared and sweeps are left today.
  static bool GetCanSweep() { return false; }
  // TODO(game/babel): the draws that the cleared floors earn, less those taken.
  static int GetRemianChoujiangNum() { return 0; }

 private:
  // TODO(game/babel): the fights, buys, sweeps and wheel of the tower's message.
  int togguang_level_ = 0;
};

class BabelCtrl {
 public:
  // Whether that is the scene of the tower's first layer.
  static bool IsFirstLayerScene(int scene_id);
  // TODO(game/babel): add the damage to the trial's total.
  static void OnHurtChange(int64_t /*hurt_value*/) {}
};

}  // namespace tavo
