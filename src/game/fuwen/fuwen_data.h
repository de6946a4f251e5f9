// The runes that the role wears.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class FuwenData {
 public:
  // TODO(game/fuwen): whether a rune beats the worn one.
  static bool GetIsBetterFuwen(const ItemDataWrapper&, bool /*ignore_level*/) { return false; }
};

}  // namespace tavo
