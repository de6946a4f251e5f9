// The castle siege.
#pragma once

namespace tavo {

class WangChengZhengBaData {
 public:
  // TODO(game/wangchengzhengba): true in the siege's two scenes while the war is on; its module answers
  // SceneHub::CampColouredNames with it, so that the names there show in their camp's colour.
  static bool GetIsChangeNameColor() { return false; }
};

}  // namespace tavo
