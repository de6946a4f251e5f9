// The layers of the team dungeon, as its table gives them.
#pragma once

#include <optional>
#include <vector>

#include "config/award.h"

namespace tavo {

enum class FubenMutilType;

class FubenMutilData {
 public:
  // The layer, from 1, whose scene this is; none for a scene that is no layer.
  static std::optional<int> FubenMutilLayer(int scene_id);
  static std::vector<Award> GetFubenShowAwards(FubenMutilType type, int layer);
  static int GetNeedKilledNum(FubenMutilType type, int layer);
  // Seconds of one turn.
  static int GetTurnsRefreshTimes(FubenMutilType type, int layer);
  // TODO(game/fuben): the team of that kind and layer that the role is in; none while the team lists are not kept.
  static std::optional<int> GetMyTeamInfo(FubenMutilType /*type*/, int /*layer*/) { return std::nullopt; }
};

}  // namespace tavo
