// The big task gifts that diamonds buy.
#pragma once

namespace tavo {

class ZsTaskData {
 public:
  // TODO(game/zs_task): the index of the current big task gift from the server's record; the first until one arrives.
  static int GetBigTaskIndex() { return 1; }
};

}  // namespace tavo
