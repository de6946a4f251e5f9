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
  // Arms the attack on arrival; called just after a boss teleport is sent. The boss it names is the one fought where
  // it is up; a teleport into the scene the role stands in arrives when the server sets the role down there.
  static void GetChange(bool flag, int boss_id = 0, int scene_id = 0) {
    if (NewlyBossCtrl* ctrl = Find()) ctrl->Arm(flag, boss_id, scene_id);
  }
  static bool IsAuto() { return Find() && Find()->is_auto_; }

 private:
  void OnTumoAddTime(const SCTumoAddTime& message);
  void Arm(bool flag, int boss_id, int scene_id);
  // In a scene with boss places: to the boss named, or else the nearest living boss, and at it.
  void OnSceneChange();
  void OnPutBack();
  void WalkWhenFree(int tries);

  NewlyBossData data_;
  std::unique_ptr<NewlyBossView> view_;
  std::unique_ptr<BossTipsView> tips_view_;
  bool is_auto_ = false;
  int boss_id_ = 0;   // the boss the teleport named, 0 for any
  int scene_id_ = 0;  // the scene it leads to, 0 when unknown
  Handle walk_timer_;
};

}  // namespace tavo
