// What the cross idle land keeps: nothing yet, so it has no reward to remind of.
#pragma once

#include "base/singleton.h"

namespace tavo {

class CrossLandData : public Singleton<CrossLandData> {
 public:
  CrossLandData() = default;
  static int GetRewardRemind() { return 0; }
};

}  // namespace tavo
