// What the boss features give the HUD: the records of the scene's bosses for its boss panel, the time left in a timed
// boss scene, the damage rankings of the world bosses, and where the tip of a merged-server boss leads. The HUD asks
// again on the events below, which the boss features fire, so that it names none of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "game/common/hub_list.h"

namespace tavo::HudBosses {

// A boss of the scene as the server announced it.
struct Boss {
  double refresh_time = 0;  // on the game clock; now or earlier: alive
  int level = 0;
};
// (scene id, boss id): nothing for a boss the server never announced.
using BossOf = std::optional<Boss>(int scene_id, int boss_id);
HubList<int, BossOf>& Bosses();

// The seconds left in a timed boss scene; nothing where none is known.
using SceneTimeOf = std::optional<double>(int scene_id);
HubList<int, SceneTimeOf>& SceneTimes();

struct RankEntry {
  int rank = 0;
  std::string name;
  int64_t value = 0;
};
struct Ranking {
  std::vector<RankEntry> rank_list;
  int mine_rank = 0;  // 0 while unranked
};
// By the row of RareWorldBossCfg and the boss of its list, both from 0.
using RankingOf = std::optional<Ranking>(int row, int position);
HubList<int, RankingOf>& Rankings();

// Takes the role to a merged-server boss that has come, by its kind and id; false for a kind it does not take.
using GoesTo = bool(int kind, int boss_id);
HubList<int, GoesTo>& MergeBossGoes();

inline constexpr Event<> BOSSES_CHANGE{"hud_bosses_change"};
inline constexpr Event<> SCENE_TIME_CHANGE{"hud_boss_scene_time_change"};
inline constexpr Event<> RANKING_CHANGE{"hud_boss_ranking_change"};
// A merged-server boss came: its kind and id.
inline constexpr Event<int, int> MERGE_BOSS_COME{"hud_merge_boss_come"};

}  // namespace tavo::HudBosses
