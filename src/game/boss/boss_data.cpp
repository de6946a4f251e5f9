#include "game/boss/boss_data.h"

#include "base/lookup.h"
#include "manager/config_manager.h"

namespace tavo {

const MonsterConfig& BossData::GetMosterCfg(int monster_id) {
  static const MonsterConfig kEmpty;
  const MonsterConfig* row = FindIn(Config(StdMonster), monster_id);
  return row ? *row : kEmpty;
}

}  // namespace tavo
