// The battle runes that the role wears.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class BattleFuwenData {
 public:
  // TODO(game/battle_fuwen): the slot that a battle rune should go into.
  static std::optional<int> CheckIsWearable(const ItemDataWrapper&) { return std::nullopt; }
};

}  // namespace tavo
