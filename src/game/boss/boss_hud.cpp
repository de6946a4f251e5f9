// What the bosses give the HUD: the scene's bosses, the time left in timed boss scenes, the world bosses' damage
// rankings, and the way to a merged-server boss that has come.
#include "base/event_system.h"
#include "base/lookup.h"
#include "config/boss_cfg.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/hud_bosses.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kPlace = 10;

std::optional<HudBosses::Boss> BossOf(int scene_id, int boss_id) {
  const BossInfo* boss = FindIn(BossData::GetSceneBossListBySceneId(scene_id), boss_id);
  if (!boss) return std::nullopt;
  return HudBosses::Boss{.refresh_time = boss->refresh_time, .level = boss->Monster().level};
}

std::optional<double> SceneTimeOf(int scene_id) {
  std::optional<double> left;
  for (const auto& [kind, rows] : Config(ModBossConfig)) {
    const FieldBossConfig* row = FindBy(rows, &FieldBossConfig::SceneId, scene_id);
    if (!row) continue;
    const auto time = BossData::GetSceneLeftTime(row->calTimeType);
    if (time && time->scene_id == scene_id) left = static_cast<double>(time->end_time) - TimeCtrl::GetServerTime();
  }
  return left;
}

std::optional<HudBosses::Ranking> RankingOf(int row, int position) {
  const auto* by_row = FindIn(BossData::GetWorldBossRank(), row);
  const BossData::WorldBossRank* rank = by_row ? FindIn(*by_row, position) : nullptr;
  if (!rank) return std::nullopt;
  HudBosses::Ranking ranking{.mine_rank = rank->mine_rank};
  for (const auto& entry : rank->rank_list) ranking.rank_list.push_back({entry.rank, entry.name, entry.value});
  return ranking;
}

// Kind 1 is the merged server's boss, 2 a merged world boss, 3 the merged cross-server boss.
bool GoesTo(int kind, int boss_id) {
  if (kind == 3) return ViewDef("NewlyBossView#Merge#CrossBoss").Open(), true;
  if (kind == 1) return ViewDef("NewlyBossView#Merge#UltimateBoss").Open(), true;
  if (kind != 2) return false;
  const auto table = FindConfig(CombineWolrdBossCfg);
  if (!table) return false;
  for (const auto& [index, boss] : table->boss) {
    if (boss.bossid == boss_id) return GuajiCtrl::FlyBySceneId(boss.sceneid, boss.x, boss.y), true;
  }
  return false;
}

}  // namespace

void BossCtrl::RegisterHud() {
  Own(HudBosses::Bosses().Add(kPlace, BossOf));
  Own(HudBosses::SceneTimes().Add(kPlace, SceneTimeOf));
  Own(HudBosses::Rankings().Add(kPlace, RankingOf));
  Own(HudBosses::MergeBossGoes().Add(kPlace, GoesTo));
  Own(data_.AddEventListener(BossData::UPDATE_BOSS_DATA, [] { GlobalEventSystem().Fire(HudBosses::BOSSES_CHANGE); }));
  Own(data_.AddEventListener(BossData::SCENE_LEFT_TIME,
                             [] { GlobalEventSystem().Fire(HudBosses::SCENE_TIME_CHANGE); }));
  Own(data_.AddEventListener(BossData::BOSS_RAKNING_CHANGE,
                             [] { GlobalEventSystem().Fire(HudBosses::RANKING_CHANGE); }));
  Own(data_.AddEventListener(BossData::MERGE_BOSS_REFRESH, [](int kind, int boss_id) {
    GlobalEventSystem().Fire(HudBosses::MERGE_BOSS_COME, kind, boss_id);
  }));
}

}  // namespace tavo
