// The strengthening levels of the ten base slots.
#pragma once

#include "config/equip_slots.h"

namespace tavo {

class QianghuaData {
 public:
  static bool IsStrengthEquip(int equip_index) {
    return equip_index >= EquipIndex::Weapon && equip_index <= EquipIndex::Shoes;
  }
  // TODO(game/equipment): the hand whose slot is strengthened further.
  static int GetBetterStrengthHandPos(ItemType) { return EQUIP_HAND_POS::LEFT; }
  // TODO(game/equipment): the slot's level.
  static int GetStrengthLevel(int /*slot*/) { return 0; }
};

}  // namespace tavo
