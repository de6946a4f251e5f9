// The investments of the welfare window.
#pragma once

namespace tavo {

class InvestmentData {
 public:
  // TODO(game/investment): the boss investment's tag, 1 once bought; none is bought yet.
  static int GetBossInvestmentTag() { return 0; }
};

}  // namespace tavo
