// The rewards of charging: the first charge, the daily charge and the newcomer welfare.
#pragma once

namespace tavo {

class ChargeRewardCtrl {
 public:
  // TODO(game/charge_reward): send CSNoviceWelfare with the chosen welfare, counted from 1.
  static void SendNoviceRewardReq(int /*rew_index*/) {}
};

}  // namespace tavo
