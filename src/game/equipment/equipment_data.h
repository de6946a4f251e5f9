// What the forge's pages share.
#pragma once

#include "config/equip_slots.h"

namespace tavo {

class EquipmentData {
 public:
  // Whether the piece of that equipment index can be blood-refined.
  static bool IsXuelianEquip(int equip_index) {
    return equip_index >= EquipIndex::PeerlessBeginIndex && equip_index <= EquipIndex::PeerlessEndIndex;
  }
};

}  // namespace tavo
