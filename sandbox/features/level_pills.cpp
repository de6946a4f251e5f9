// Level pills: a pill of the role's band of levels raises it one level, up to the cap of its rebirth circle. The
// experience already earned towards the next level stays the role's.
#include <fmt/format.h>

#include "config/level_cfg.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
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
      if (count != 1) return false;
      const auto refuse = [&role](const std::string& why) {
        role.Send(SCSystemTipsMsg{.tips_type = kNoticeTip, .content = why});
        return false;
      };
      if (level < row.minlevel || level >= row.maxlevel)
        return refuse(fmt::format("{}适用于{}至{}级", ItemName(server, row.item_id), row.minlevel, row.maxlevel - 1));
      if (level >= cap) return refuse(fmt::format("已达到当前转生的等级上限{}级", cap));
      const int64_t earned = role.attr.GetWide(OBJ_ATTR::ACTOR_EXP_L);
      SetLevel(server, role, level + 1);
      AddExp(server, role, earned);
      return true;
    });
  }
}

}  // namespace tavo::sandbox
