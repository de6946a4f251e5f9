// The castle siege.
#pragma once

#include <optional>
#include <utility>

namespace tavo {

class WangChengZhengBaData {
 public:
  // TODO(game/wangchengzhengba): true in the siege's two scenes while the war is on; its module answers
  // SceneHub::CampColouredNames with it, so that the names there show in their camp's colour.
  static bool GetIsChangeNameColor() { return false; }
  // TODO(game/wangchengzhengba): whether the siege is on now and whether it is over, from `early` counting from ten
  // minutes before its start; none while its calendar is unknown.
  static std::pair<std::optional<bool>, std::optional<bool>> GetIsNowGCOpen(bool /*early*/) { return {}; }
  // TODO(game/wangchengzhengba): whether the next siege date is today.
  static bool GetIsTodayGC() { return false; }
};

}  // namespace tavo
