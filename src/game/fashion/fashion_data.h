// The role's fashions, illusions and zhenqi.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class FashionData {
 public:
  // TODO(game/fashion): whether a timed fashion has run out; the item tip asks it as TipAsk::Expired.
  static bool GetFashionIsOverTime(const ItemDataWrapper&) { return false; }
  // TODO(game/fashion): the role's appearance items of that type, in the wardrobe.
  static std::vector<ItemDataWrapper> GetFashionDataByItemType(ItemType) { return {}; }
};

}  // namespace tavo
