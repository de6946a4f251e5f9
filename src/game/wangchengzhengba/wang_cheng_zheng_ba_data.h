// The castle siege.
#pragma once

namespace tavo {

class WangChengZhengBaData {
 public:
  // TODO(game/wangchengzhengba): true in the siege's two scenes while the war is on.
  static bool GetIsChangeNameColor() { return false; }
};

}  // namespace tavo
