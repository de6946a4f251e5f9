#include "game/cross_server/cross_server_ctrl.h"

#include "config/cross_boss_cfg.h"
#include "game/common/view_def.h"
#include "manager/config_manager.h"

namespace tavo {

void CrossServerCtrl::OpenRewardView(int boss_id, uint32_t role_id, const std::string& role_name) {
  reward_view_data_ = {.boss_id = boss_id, .asc_role_id = role_id, .role_name = role_name};
  ViewDef("BossRewardPreview").Open();
}

bool CrossServerCtrl::HasCrossBossAwards(int monster_id) {
  const auto table = FindConfig(CrossBossAwards);
  return table && table->contains(monster_id);
}

}  // namespace tavo
