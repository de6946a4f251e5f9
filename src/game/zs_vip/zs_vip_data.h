// The noble VIP levels.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class ZsVipData : public BaseData, public Singleton<ZsVipData> {
 public:
  // Tells the HUD about its icon.
  ZsVipData();

  // TODO(game/zs_vip): the role's noble VIP level; 0 for a role that has none.
  static int GetZsVipLv() { return 0; }
};

}  // namespace tavo
