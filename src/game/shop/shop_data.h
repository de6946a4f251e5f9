// The stores and their prices.
#pragma once

namespace tavo {

class ShopData {
 public:
  // TODO(game/shop): whether a store sells the item.
  static bool CanBuy(int /*item_id*/) { return false; }
};

}  // namespace tavo
