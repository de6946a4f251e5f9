// The price lists of recharging.
#pragma once

namespace tavo {

class ChongzhiData {
 public:
  // TODO(game/chongzhi): gold for one unit of money, from the price list. This is the answer without a list.
  static double GetRechargeRate() { return 100; }
};

}  // namespace tavo
