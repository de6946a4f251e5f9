/*
 * Answers questions about dungeon layers straight from the ZuDuiFuBenCfg table and keeps no state.
 * The kind picks a row, the layer a floor in it, and a layer without a floor yields an empty list
 * or 0.
 */
#include "game/fuben/fuben_mutil_data.h"

#include "base/lookup.h"
#include "config/fuben_cfg.h"
#include "game/fuben/fuben_data.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const TeamFubenRow& RowOf(FubenMutilType type) {
  const TeamFubenTable& table = Config(ZuDuiFuBenCfg);
  return type == FubenMutilType::Hhjd ? table.hhjd : table.team;
}

// Layers count from 1 and the list from 0, so layer 1 reads entry 0. Callers test the result for
// null.
const TeamFloor* FloorOf(FubenMutilType type, int layer) { return FindAt(RowOf(type).sceneInfo, layer - 1); }

}  // namespace

std::optional<int> FubenMutilData::FubenMutilLayer(int scene_id) {
  // Searches the team row even though the other lookups also serve the Hhjd row.
  const std::vector<TeamFloor>& floors = Config(ZuDuiFuBenCfg).team.sceneInfo;
  for (size_t at = 0; at < floors.size(); ++at) {
    if (floors[at].sceneId == scene_id) return static_cast<int>(at) + 1;
  }
  return std::nullopt;
}

std::vector<Award> FubenMutilData::GetFubenShowAwards(FubenMutilType type, int layer) {
  const TeamFloor* floor = FloorOf(type, layer);
  return floor ? floor->showAwards : std::vector<Award>();
}

int FubenMutilData::GetNeedKilledNum(FubenMutilType type, int layer) {
  // Beyond the second layer every layer counts as the current one.
  if (layer > 2) layer = FubenMutilLayer(Scene::Instance().GetSceneId()).value_or(layer);
  const TeamFloor* floor = FloorOf(type, layer);
  return floor ? floor->MonNum : 0;
}

int FubenMutilData::GetTurnsRefreshTimes(FubenMutilType type, int layer) {
  const TeamFloor* floor = FloorOf(type, layer);
  return floor ? floor->refreshTime : 0;
}

}  // namespace tavo
