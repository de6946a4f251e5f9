// The gift that the first charges of a day buy, in grades.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class ChargeGiftData : public BaseData, public Singleton<ChargeGiftData> {
 public:
  // Tells the HUD about its icon.
  ChargeGiftData();

  // TODO(game/charge_gift): the grade on offer from the server's record; the first until one is received.
  static int GetGiftGrade() { return 1; }
};

}  // namespace tavo
