#include "game/cross_server/cross_server_ctrl.h"

#include "config/cross_boss_cfg.h"
#include "game/common/dungeon_bar.h"
#include "game/common/hud_heads.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_data.h"
#include "game/scene/scene_hub.h"
#include "manager/config_manager.h"

namespace tavo {

CrossServerCtrl::CrossServerCtrl() {
  // On a cross server the dungeon bar stands aside and leaves the cross server.
  Own(DungeonBar::Stands().Add(20, [](int, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    if (!IS_ON_CROSSSERVER) return std::nullopt;
    return room.aside;
  }));
  Own(DungeonBar::Exits().Add(10, [](int) -> std::optional<DungeonBar::Leave> {
    if (!IS_ON_CROSSSERVER) return std::nullopt;
    return DungeonBar::Leave{.leave = SentQuitCrossServerReq};
  }));
  // The scene warns of an attack on a boss that the role may no longer fight, and shows the statues' roles.
  Own(SceneHub::BossFightsLeft().Add(
      0, [](int scene_id) { return std::optional(CrossServerData::GetCrossBossRestCntBySceneId(scene_id)); }));
  Own(SceneHub::Statues().Add(0, CrossServerData::GetStatueInfoByNpcId));
  Own(HudHeads::TokenRefills().Add(10, [] { return std::optional(CrossServerData::GetCrossTumoAddTime()); }));
  Bind(HudHeads::TOKEN_REFILLED, [](int64_t due) { CrossServerData::SetCrossTumoAddTime(due); });
  Own(HudHeads::AwardPreviews().Add(10, [](int monster_id) -> std::optional<HudHeads::Preview> {
    if (!HasCrossBossAwards(monster_id)) return std::nullopt;
    return [monster_id](uint32_t owner_id, const std::string& owner_name) {
      OpenRewardView(monster_id, owner_id, owner_name);
    };
  }));
}

void CrossServerCtrl::OpenRewardView(int boss_id, uint32_t role_id, const std::string& role_name) {
  reward_view_data_ = {.boss_id = boss_id, .asc_role_id = role_id, .role_name = role_name};
  ViewDef("BossRewardPreview").Open();
}

bool CrossServerCtrl::HasCrossBossAwards(int monster_id) {
  const auto table = FindConfig(CrossBossAwards);
  return table && table->contains(monster_id);
}

}  // namespace tavo
