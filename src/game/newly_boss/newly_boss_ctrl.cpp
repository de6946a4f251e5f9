#include "game/newly_boss/newly_boss_ctrl.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/timer_quest.h"
#include "game/common/auto_play.h"
#include "game/common/common_consts.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_math.h"
#include "game/common/view_manager.h"
#include "game/cross_server/cross_server_data.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/newly_boss/newly_boss_views.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "protocolcommon/protocol/protocol_0_feature.h"

namespace tavo {
namespace {

constexpr int kBossSearchRadius = 1000;  // tiles

// How often, and how long apart, a role set down in the middle of a stroke is asked again to walk to the boss.
constexpr int kFreeTries = 20;
constexpr double kFreeSeconds = 0.1;

struct BossPlace {
  int boss_id = 0;  // 0 when no boss of the scene is up
  Tile tile;
};

// The named boss where it is up in the scene, else the living boss of the scene nearest to the main role, by its
// place on the map.
BossPlace NearestLivingBoss(Scene& scene, const std::vector<BossLabel>& labels, int named) {
  BossPlace nearest;
  const Tile from = scene.GetMainRole().GetLogicPos();
  int64_t bound = int64_t{kBossSearchRadius} * kBossSearchRadius;
  const std::vector<int> alive = BossData::GetOneSceneBossList(scene.GetSceneId());
  if (const BossLabel* label = FindBy(labels, &BossLabel::BossId, named);
      label && std::ranges::find(alive, named) != alive.end())
    return {named, {label->x, label->y}};
  for (const int boss_id : alive) {
    const BossLabel* label = FindBy(labels, &BossLabel::BossId, boss_id);
    if (!label) continue;
    const Tile tile{label->x, label->y};
    const int64_t distance = GameMath::GetSquaredDistance(from, tile);
    if (distance >= bound) continue;
    nearest = {boss_id, tile};
    bound = distance;
  }
  return nearest;
}

}  // namespace

NewlyBossCtrl::NewlyBossCtrl()
    : view_(std::make_unique<NewlyBossView>()), tips_view_(std::make_unique<BossTipsView>()) {
  RegisterProtocol(*this, &NewlyBossCtrl::OnTumoAddTime);
  RegisterProtocol<SCReXueBossRanks>([this](const auto& message) { data_.SetReXueBossRankList(message.ranks); });
  RegisterProtocol<SCReXueBossScore>(
      [this](const auto& message) { data_.SetReXueBossInfo(message.rank, message.score); });
  RegisterProtocol<SCReXueBossState>([this](const auto& message) { data_.OnReXueBossStateChange(message.boss_state); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChange(); });
  Bind(ObjectEventType::MAIN_ROLE_PUT_BACK, [this] { OnPutBack(); });
}

void NewlyBossCtrl::Arm(bool flag, int boss_id, int scene_id) {
  is_auto_ = flag;
  boss_id_ = flag ? boss_id : 0;
  scene_id_ = flag ? scene_id : 0;
}

// No scene change follows a teleport into the scene the role is in: the arrival is the server setting it down, and
// the windows close and auto-play drops what it was doing as they would on a change of scene, so that the fight of
// the field does not take the role away from the walk to the boss.
void NewlyBossCtrl::OnPutBack() {
  const Scene* scene = Scene::Find();
  if (!is_auto_ || scene_id_ == 0 || !scene || scene->GetSceneId() != scene_id_) return;
  ViewManager::Instance().CloseAllView();
  AutoPlay::Clear(true);
  WalkWhenFree(kFreeTries);
}

// A role that was fighting finishes its stroke before it can walk.
void NewlyBossCtrl::WalkWhenFree(int tries) {
  Scene* scene = Scene::Find();
  if (!is_auto_ || !scene || !scene->IsCreateMainRole()) return;
  if (tries > 0 && !scene->GetMainRole().CanDoMove()) {
    walk_timer_ = GlobalTimerQuest().AddDelayTimer([this, tries] { WalkWhenFree(tries - 1); }, kFreeSeconds);
    return;
  }
  OnSceneChange();
}

NewlyBossCtrl::~NewlyBossCtrl() = default;

void NewlyBossCtrl::OnTumoAddTime(const SCTumoAddTime& message) {
  // "No time set" reads as the offset of the server's clock.
  const auto or_none = [](int64_t time) { return time > COMMON_CONSTS::SERVER_TIME_OFFSET ? time : 0; };
  data_.SetTumoAddTime(or_none(message.start_time));
  CrossServerData::SetCrossTumoAddTime(or_none(message.cross_start_time));
}

void NewlyBossCtrl::OnSceneChange() {
  if (!is_auto_) return;
  Scene* scene = Scene::Find();
  const auto* labels = scene && scene->IsCreateMainRole() ? FindIn(GetMapLabels(), scene->GetSceneId()) : nullptr;
  if (labels) {
    const BossPlace boss = NearestLivingBoss(*scene, *labels, boss_id_);
    // No boss of this scene is up: the next arrival tries again.
    if (boss.boss_id == 0) return;
    if (Monster* target = SceneSearch::SelectMinDisMonster(boss.boss_id, COMMON_CONSTS::SELECT_OBJ_DISTANCE)) {
      GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, static_cast<SceneObj&>(*target), SelectSource::Select);
      GuajiCtrl::DoAttackTarget(*target);
    } else {
      GuajiCache.monster_id = boss.boss_id;
      MoveCache.task_id = 0;  // the walk is for the boss, not for a task
      MoveCache.end_type = MoveEndType::FightByMonsterId;
      GuajiCtrl::MoveToPos(scene->GetSceneId(), boss.tile.x, boss.tile.y, 1);
    }
  }
  Arm(false, 0, 0);
}

}  // namespace tavo
