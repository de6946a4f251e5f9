// The controller of the forge: the equipment window, in whose groups the growth pages stand, and the suit tip that
// those pages open.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/equipment/equipment_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class EquipmentView;
class EquipmentSuitAttr;

class EquipmentCtrl : public BaseController, public Singleton<EquipmentCtrl> {
 public:
  EquipmentCtrl();
  ~EquipmentCtrl();

  // 1 strengthening, 2 refining, 3 appraisal, 4 molding soul.
  void OpenSuitAttr(int type);

  // The window has no cells of spirit attaching, so the item tip's put-in and take-out have nothing to fill.
  static void MoveItemToFulingMainCell(const ItemDataWrapper&) {}
  static void MoveItemToFulingMateCell(const ItemDataWrapper&) {}
  static void MoveItemToFulingShiftMain(const ItemDataWrapper&) {}
  static void MoveItemToFulingShiftMate(const ItemDataWrapper&) {}
  static void RemoveFulingMainCellData() {}
  static void RemoveFulingMateCellData() {}
  static void RemoveFulingShiftMainCell() {}
  static void RemoveFulingShiftMateCell() {}

 private:
  EquipmentData data_;
  std::unique_ptr<EquipmentView> view_;
  std::unique_ptr<EquipmentSuitAttr> suit_attr_;
};

}  // namespace tavo
