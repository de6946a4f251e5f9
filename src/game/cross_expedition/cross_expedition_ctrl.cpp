#include "game/cross_expedition/cross_expedition_ctrl.h"

#include "base/clock.h"
#include "base/lookup.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_battles.h"
#include "game/scene/scene.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {

const std::map<int, CrossBattleData>& CrossExpeditionData::GetCrossData() {
  static const std::map<int, CrossBattleData> none;
  return Find() ? Find()->battles_ : none;
}

void CrossExpeditionData::SetCrossData(const SCCrossBattleData& message) {
  CrossBattleData& battle = battles_[message.competition_type];
  battle.zy_rank_data = message.zy_rank_data;
  battle.zy_data.clear();
  for (const CrossCampEntry& camp : message.zy_data) battle.zy_data[camp.zy_id] = camp;
  end_time_ = NOW_TIME + message.remind_time;
  DispatchEvent(CROSS_DATA);
}

double CrossExpeditionData::GetFbRemindTime() { return Find() ? std::max(Find()->end_time_ - NOW_TIME, 0.0) : 0; }

int CrossExpeditionData::GetZhenyingId() {
  const int kind = Scene::Instance().GetSceneId() == BinghuoSceneId ? kBinghuo : kArena;
  const auto battle = GetCrossData().find(kind);
  if (battle == GetCrossData().end()) return 1;
  const uint32_t own = GameVoManager::Instance().GetMainRoleVo().role_id;
  for (const CrossRankEntry& entry : battle->second.zy_rank_data) {
    if (entry.role_id == own && (entry.zy_id == 1 || entry.zy_id == 2)) return entry.zy_id;
  }
  return 1;
}

CrossExpeditionCtrl::CrossExpeditionCtrl() {
  RegisterProtocol(data_, &CrossExpeditionData::SetCrossData);
  // The tracker's panels of the battles read their standings through the framework.
  Own(HudBattles::Answers().Add(10, [](HudBattles::Battle battle) -> std::optional<HudBattles::Standings> {
    const int kind = battle == HudBattles::Battle::Arena ? CrossExpeditionData::kArena : CrossExpeditionData::kBinghuo;
    const auto* standings = FindIn(CrossExpeditionData::GetCrossData(), kind);
    if (!standings) return std::nullopt;
    return HudBattles::Standings{.roles = standings->zy_rank_data,
                                 .camps = standings->zy_data,
                                 .seconds_left = CrossExpeditionData::GetFbRemindTime()};
  }));
  AddEvent(data_, CrossExpeditionData::CROSS_DATA, [] { Fire(HudBattles::STANDINGS_CHANGE); });
}

}  // namespace tavo
