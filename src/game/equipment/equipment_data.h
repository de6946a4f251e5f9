// What the forge's pages share.
#pragma once

#include "base/singleton.h"
#include "config/equip_slots.h"
#include "game/common/base_data.h"

namespace tavo {

class EquipmentData : public BaseData, public Singleton<EquipmentData> {
 public:
  // Adds what it shows to the item tip.
  EquipmentData();

  // TODO(game/equipment): blood mixing, spirit attaching, the god-save elements, the material get-ways texts, and the
  // appraisal's suit rows in the suit tip.

  // Whether the piece of that equipment index can be blood-refined.
  static bool IsXuelianEquip(int equip_index) {
    return equip_index >= EquipIndex::PeerlessBeginIndex && equip_index <= EquipIndex::PeerlessEndIndex;
  }
};

}  // namespace tavo
