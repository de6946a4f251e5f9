// The requests of the blessing and fortune.
#pragma once

#include <cstdint>

#include "game/blessing/blessing_data.h"

namespace tavo {

class BlessingCtrl {
 public:
  // TODO(game/blessing): send CSFortuneReq: kind 1 draws a new fortune, 2 shares it with the friend `role_id`.
  static void SendFortune(int /*kind*/, int64_t /*role_id*/ = 0, int /*index*/ = 0) {}
};

}  // namespace tavo
