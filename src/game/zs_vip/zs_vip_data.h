// The noble VIP levels.
#pragma once

namespace tavo {

class ZsVipData {
 public:
  // TODO(game/zs_vip): the role's noble VIP level; 0 for a role that has none.
  static int GetZsVipLv() { return 0; }
};

}  // namespace tavo
