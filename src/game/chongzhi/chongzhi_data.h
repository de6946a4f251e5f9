// The price lists of recharging.
#pragma once

namespace tavo {

class ChongzhiData {
 public:
  // Gold for one unit of money: that of the first row of the packaged price list that the platform and the init
  // query's switch choose; 100, with an error, when the row lacks either.
  // TODO(game/chongzhi): the operator's price list, while it is not empty, in place of the packaged one.
  static double GetRechargeRate();
};

}  // namespace tavo
