// The god-equipment controller, as other features reach it.
#pragma once

namespace tavo {

class ReXueGodEquipCtrl {
 public:
  // TODO(game/rexue_god_equip): open the suit summary window of a suit type (2 handed-down, 4 hot-blood).
  static void OpenRexueSteelGrainSuit(int /*suit_type*/) {}
};

}  // namespace tavo
