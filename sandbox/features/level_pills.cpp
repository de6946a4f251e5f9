// Level pills: a pill of the role's band of levels raises it one level, up to the cap of its rebirth circle.
#include "config/level_cfg.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_level.h"

namespace tavo::sandbox {

void InstallLevelPills(GameServer& server) {
  for (const GradeDanRow& row : server.Tables().Keep(GradeDanTable)) {
    if (row.not_is_show != 0) continue;
    OnUseItem(server, row.item_id, [&server, row](Role& role, const ItemDataWrapper&, int count) {
      const int64_t level = role.Get(OBJ_ATTR::CREATURE_LEVEL);
      const int64_t cap = LevelCap(server, role).value_or(0);
      if (count != 1 || level < row.minlevel || level >= row.maxlevel || level >= cap) return false;
      SetLevel(server, role, level + 1);
      return true;
    });
  }
}

}  // namespace tavo::sandbox
