// The game server's clock.
#pragma once

#include "base/clock.h"

namespace tavo {

class TimeCtrl {
 public:
  // TODO(game/time): follow the server's time messages. This is the answer before the first of them.
  static double GetServerTime() { return NOW_TIME; }
};

}  // namespace tavo
