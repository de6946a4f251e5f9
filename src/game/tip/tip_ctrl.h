// The controller of the tip windows.
#pragma once

#include <cstdint>

namespace tavo {

class TipCtrl {
 public:
  // TODO(game/tip): the tip that lists the ways to get an item.
  static void OpenGetStuffTip(int /*item_id*/) {}
  // TODO(game/tip): the tip that offers to buy it.
  static void OpenGetNewStuffTip(int /*item_id*/, int64_t /*num*/) {}
};

}  // namespace tavo
