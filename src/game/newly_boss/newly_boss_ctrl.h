// The controller of the boss hall: its window, the hot-blood boss and devil-token messages, the boss places of each
// scene, and the attack on arrival after a boss teleport.
#pragma once

#include <memory>

#include "config/map_cfg.h"
#include "game/common/base_controller.h"
#include "game/newly_boss/newly_boss_data.h"
#include "manager/config_manager.h"

namespace tavo {

class BossTipsView;
class NewlyBossView;
struct SCTumoAddTime;

class NewlyBossCtrl : public BaseController, public Singleton<NewlyBossCtrl> {
 public:
  NewlyBossCtrl();
  ~NewlyBossCtrl();

  // By scene id.
  static const std::map<int, std::vector<BossLabel>>& GetMapLabels() { return Config(MapLabels).by_scene; }
  // Arms the attack on arrival; called just after a boss teleport is sent.
  static void GetChange(bool flag) {
    if (NewlyBossCtrl* ctrl = Find()) ctrl->is_auto_ = flag;
  }
  static bool IsAuto() { return Find() && Find()->is_auto_; }

 private:
  void OnTumoAddTime(const SCTumoAddTime& message);
  // In a scene with boss places: to the nearest living boss, and at it.
  void OnSceneChange();

  NewlyBossData data_;
  std::unique_ptr<NewlyBossView> view_;
  std::unique_ptr<BossTipsView> tips_view_;
  bool is_auto_ = false;
};

}  // namespace tavo
