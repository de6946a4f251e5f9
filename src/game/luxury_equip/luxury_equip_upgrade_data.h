// The growth of luxury equipment.
#pragma once

namespace tavo {

class LuxuryEquipUpgradeData {
 public:
  // TODO(game/luxury_equip): the xinfa position of an equipment slot, and a position's level.
  static int GetXinfaByEquipSlot(int /*slot*/) { return -1; }
  static int GetHaoEquipList(int /*position*/) { return 0; }
};

}  // namespace tavo
