// Trade between two players.
#pragma once

#include <string>

namespace tavo {

class ExchangeCtrl {
 public:
  // TODO(game/exchange): send CSExchangeReq.
  static void ApplyExchange(const std::string& /*name*/) {}
};

}  // namespace tavo
