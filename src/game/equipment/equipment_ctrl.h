// The controller of the forge.
#pragma once

#include "protocolcommon/item_record.h"

namespace tavo {

class EquipmentCtrl {
 public:
  // TODO(game/equipment): fill and empty the two cells of spirit attaching, and the two of its shift, on the item
  // tip's put-in and take-out (TipHub::Actions).
  static void MoveItemToFulingMainCell(const ItemDataWrapper&) {}
  static void MoveItemToFulingMateCell(const ItemDataWrapper&) {}
  static void MoveItemToFulingShiftMain(const ItemDataWrapper&) {}
  static void MoveItemToFulingShiftMate(const ItemDataWrapper&) {}
  static void RemoveFulingMainCellData() {}
  static void RemoveFulingMateCellData() {}
  static void RemoveFulingShiftMainCell() {}
  static void RemoveFulingShiftMateCell() {}
};

}  // namespace tavo
