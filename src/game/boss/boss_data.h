// The bosses and the monster table.
#pragma once

#include "config/monster_cfg.h"

namespace tavo {

// TODO(game/boss): the boss lists and their reminders.
class BossData {
 public:
  // TODO(game/boss): the bosses of the scene that are up.
  static std::vector<int> GetOneSceneBossList(int /*scene_id*/) { return {}; }
  // An empty row for an id that has none.
  static const MonsterConfig& GetMosterCfg(int monster_id);
};

}  // namespace tavo
