// The magic equipment of the cross-server expedition.
#pragma once

#include <map>

#include "game/common/common_data_manager.h"
#include "game/equip/equip_data.h"

namespace tavo {

enum class MagicEquipKind { Synthesis = 1, Enchantment = 2 };

struct MagicEquipRow {
  std::string name;
  int item_id = 0;  // the item that the tip shows
  int circle = 0;
  AttrList attrs;
};

class CrossExpeditionData {
 public:
  // TODO(game/cross_expedition): the number of magic-equipment slots of the synthesis table.
  static int GetMagicEquipSlotCount() { return 0; }
  // TODO(game/cross_expedition): the orders (Synthesis) or enchant levels (Enchantment) of the slots, by slot from 1.
  static const std::map<int, int>& GetMagicEquipData(MagicEquipKind) {
    static const std::map<int, int> none;
    return none;
  }
  // TODO(game/cross_expedition): the row of a slot's order or enchant level, both from 1.
  static const MagicEquipRow* GetMagicEquipCfg(MagicEquipKind, int /*slot*/, int /*level*/) { return nullptr; }
  // A piece that is not made yet shows its first order.
  static const MagicEquipRow* GetSynthesisRow(const MagicEquipInfo& piece) {
    return GetMagicEquipCfg(MagicEquipKind::Synthesis, piece.slot, std::max(piece.order, 1));
  }
  // TODO(game/cross_expedition): the suit that the piece belongs to.
  static SuitData GetMagicSuitData(const MagicEquipInfo&) { return {}; }

  // TODO(game/cross_expedition): select a slot in the window of the magic equipment.
  static void SetMagicEquipSelectSlot(int /*slot*/) {}
};

}  // namespace tavo
