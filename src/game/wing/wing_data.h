// The role's wings and their equipment.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class WingData {
 public:
  // TODO(game/wing): the wing piece worn at that position.
  static ItemRef GetWingEquipData(ItemType, int /*position*/) { return nullptr; }
  // TODO(game/wing): whether a wing piece beats the worn one.
  static bool GetIsBettertWingEquip(const ItemDataWrapper&) { return false; }
};

}  // namespace tavo
