/*
 * Keeps four lists, each a function-local static built on its first call, so features can register
 * without depending on initialization order.
 */
#include "game/common/hud_bosses.h"

namespace tavo::HudBosses {

HubList<int, BossOf>& Bosses() {
  static HubList<int, BossOf> list;
  return list;
}

HubList<int, SceneTimeOf>& SceneTimes() {
  static HubList<int, SceneTimeOf> list;
  return list;
}

HubList<int, RankingOf>& Rankings() {
  static HubList<int, RankingOf> list;
  return list;
}

HubList<int, GoesTo>& MergeBossGoes() {
  static HubList<int, GoesTo> list;
  return list;
}

}  // namespace tavo::HudBosses
