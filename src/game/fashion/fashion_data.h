// The role's fashions, illusions and zhenqi.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class FashionData {
 public:
  // TODO(game/fashion): whether a timed fashion has run out.
  static bool GetFashionIsOverTime(const ItemDataWrapper&) { return false; }
};

}  // namespace tavo
