// The big task gifts that diamonds buy.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class ZsTaskData : public BaseData, public Singleton<ZsTaskData> {
 public:
  // Tells the HUD about its icon.
  ZsTaskData();

  // TODO(game/zs_task): the index of the current big task gift from the server's record; the first until one arrives.
  static int GetBigTaskIndex() { return 1; }
};

}  // namespace tavo
