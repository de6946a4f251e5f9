// The one purchase road of the client.
#pragma once

#include <string>

namespace tavo {

class ChongzhiCtrl {
 public:
  // TODO(game/chongzhi): pays `amount` money units for what the recharge type names, through the channel.
  static void Recharge(double /*amount*/, int /*type*/ = 0) {}
  static void BuyPrivilege(double amount) { Recharge(amount, 1); }
  static void BuyKingRoad(double amount) { Recharge(amount, 9); }
  static void BuyZsVipInvest(double amount, int index) { Recharge(amount, 300 + index); }
};

}  // namespace tavo
