// The feature bots of the desktop tool: step operations that play one feature for a test, and the task bot that
// answers every NPC dialog.
#include <map>

#include "base/direction.h"
#include "base/timer_quest.h"
#include "game/boss/boss_data.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/game_math.h"
#include "game/guaji/guaji_cache.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/scene/scene_requests.h"
#include "game/scene/scene_search.h"
#include "game/task/npc_dialog_view.h"
#include "game/task/task_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kMainCity = 2;
constexpr int kHomeTeleport = 6;

// The boss-home floors by scene id, each with the errand that leads into it.
const std::map<int, ErrandTarget>& BossHomeFloors() {
  static const std::map<int, ErrandTarget> kFloors = {
      {56, {kMainCity, 63, 52, {"", "VipYuanBaoScene"}}},
      {57, {56, 106, 111, {"", "VipYuanBaoScene"}}},
  };
  return kFloors;
}

const ErrandTarget kAndianErrand = {kMainCity, 58, 52, {"", "BinYuanBaoScene"}};

// Whether a boss kind is of the dark-hall group.
// TODO(game/boss): the boss kinds of the dark-hall group; none is known yet.
bool IsAndianBossType(int) { return false; }

}  // namespace

void ReloadScriptManager::ActToNPC(const ErrandTarget& target) {
  MoveCache.end_type = MoveEndType::OtherOpt;
  MoveCache.other_opt = [target] {
    Scene* scene = Scene::Find();
    if (!scene) return;
    const Npc* chosen = nullptr;
    const Npc* in_block = nullptr;
    for (const Npc* npc : scene->GetNpcList()) {
      if (GameMath::GetSquaredDistance(npc->GetLogicPos(), {target.x, target.y}) >= 4) continue;
      if (!npc->IsInBlock()) {
        chosen = npc;
      } else if (!in_block) {
        in_block = npc;
      }
    }
    if (!chosen) chosen = in_block;
    if (!chosen) return;
    for (const std::string& func : target.talk_params) TaskCtrl::SendNpcTalkReq(chosen->GetObjId(), func);
  };
  if (!chuansong_to_scene_timer_) {
    chuansong_to_scene_timer_ = TimerQuest::Instance().AddDelayTimer(
        [this, target] {
          chuansong_to_scene_timer_.Cancel();
          Scene* scene = Scene::Find();
          if (target.scene_id == kMainCity && scene && scene->GetSceneId() != kMainCity &&
              !SceneSearch::CanPickFallItem()) {
            SceneRequests::SendQuicklyTransportReq(kHomeTeleport);
          }
        },
        2);
  }
  GuajiCtrl::MoveToPos(target.scene_id, target.x, target.y, 0);
}

bool ReloadScriptManager::IsBossHomeHaveBoss() const {
  for (const auto& [scene_id, errand] : BossHomeFloors()) {
    if (!BossData::GetOneSceneBossList(scene_id).empty()) return true;
  }
  return false;
}

void ReloadScriptManager::AutoBossHome() {
  Scene* scene = Scene::Find();
  if (!scene) return;
  const int scene_id = scene->GetSceneId();
  const auto& floors = BossHomeFloors();
  if (!floors.contains(scene_id)) {
    if (IsBossHomeHaveBoss()) return ActToNPC(floors.at(56));
  }
  if (GetMinDisBoss().boss_id == 0 && !SceneSearch::CanPickFallItem()) {
    if (const auto next = floors.find(scene_id + 1); next != floors.end()) return ActToNPC(next->second);
    if (IsBossHomeHaveBoss()) return ActToNPC(floors.at(56));
    if (!chuansong_to_scene_timer_) {
      chuansong_to_scene_timer_ = TimerQuest::Instance().AddDelayTimer(
          [this] {
            chuansong_to_scene_timer_.Cancel();
            if (SceneSearch::CanPickFallItem()) return;
            SceneRequests::SendQuicklyTransportReq(kHomeTeleport);
            AutoKillBoss(true, 2);
          },
          0);
    }
    return;
  }
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
}

void ReloadScriptManager::AutoAndianBoss() {
  if (!andian_scene_list_) {
    andian_scene_list_.emplace();
    if (const auto table = FindConfig(ModBossConfig)) {
      for (const auto& [type, rows] : *table) {
        for (const FieldBossConfig& row : rows) {
          if (IsAndianBossType(row.type)) andian_scene_list_->insert(row.SceneId);
        }
      }
    }
  }
  Scene* scene = Scene::Find();
  if (!scene) return;
  if (!andian_scene_list_->contains(scene->GetSceneId())) return ActToNPC(kAndianErrand);
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
}

void ReloadScriptManager::AutoSkyBoss() {
  // No sky boss is ever chosen, so the kill count is never asked for.
  have_sky_boss_id_ = 0;
}

void ReloadScriptManager::AutoDoTask() {
  is_auto_da_task_ = true;
  NpcDialogView::SetOpenHook([](NpcDialogView& dialog) {
    ViewNode* node = dialog.GetViewDef();
    TimerQuest::Instance()
        .AddDelayTimer(
            [node, &dialog] {
              if (!node || !node->IsOpen() || node->view_obj != &dialog) return;
              dialog.OnClickView();
              dialog.Close();
            },
            0.2)
        .Detach();
  });
}

}  // namespace tavo
