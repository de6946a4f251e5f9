// The role's wings and their equipment.
#pragma once

#include <utility>
#include "game/item/item_ref.h"

namespace tavo {

class WingData {
 public:
  // TODO(game/wing): the wing piece worn at that position.
  static ItemRef GetWingEquipData(ItemType, int /*position*/) { return nullptr; }
  // TODO(game/wing): whether a wing piece beats the worn one.
  static bool GetIsBettertWingEquip(const ItemDataWrapper&) { return false; }
  // The stage and the star of a wing level.
  static std::pair<int, int> GetWingJie(int level) {
    return level > 0 ? std::pair((level - 1) / 11 + 1, (level - 1) % 11) : std::pair(1, 0);
  }
};

}  // namespace tavo
