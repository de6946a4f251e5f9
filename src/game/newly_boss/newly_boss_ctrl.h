// The controller of the boss windows.
// TODO(game/newly_boss): its messages and windows.
#pragma once

#include "config/map_cfg.h"
#include "manager/config_manager.h"

namespace tavo {

class NewlyBossCtrl {
 public:
  // By scene id.
  static const std::map<int, std::vector<BossLabel>>& GetMapLabels() { return Config(MapLabels).by_scene; }
  // Arms the attack on arrival; called just after a boss teleport is sent.
  // TODO(game/newly_boss): keep the flag, and at the next scene change walk to the nearest living boss and attack it.
  static void GetChange(bool /*flag*/) {}
};

}  // namespace tavo
