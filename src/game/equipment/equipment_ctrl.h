// The controller of the forge: the equipment window, in whose groups the growth pages stand, and the suit tip that
// those pages open.
#pragma once

#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/common/common_data_manager.h"
#include "game/common/tip_def.h"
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
  // The gem attributes of the piece of a base slot.
  static void OpenStoneAttr(int equip_slot, const AttrList& attrs);

  // The window has no cells of spirit attaching, so the item tip's put-in and take-out have nothing to fill.
  static void MoveItemToFulingMainCell(const ItemDataWrapper&) {}
  static void MoveItemToFulingMateCell(const ItemDataWrapper&) {}
  static void MoveItemToFulingShiftMain(const ItemDataWrapper&) {}
  static void MoveItemToFulingShiftMate(const ItemDataWrapper&) {}
  static void RemoveFulingMainCellData() {}
  static void RemoveFulingMateCellData() {}
  static void RemoveFulingShiftMainCell() {}
  static void RemoveFulingShiftMateCell() {}
  // Nor does it keep a chooser of pieces for them.
  static void OpenItem(EquipTip, const ItemDataWrapper&) {}
  static void CloseItem() {}

  // `is_in_bag` 0 for a worn piece, 1 for one in the bag.
  static void SentEquipFulingReq(int is_in_bag, ItemSeries fuling_equip, ItemSeries consume_equip);
  static void SentEquipFulingShiftReq(int is_in_bag, ItemSeries fuling_equip, ItemSeries consume_equip);
  static void SendElemUpgradeReq(int is_in_bag, ItemSeries series, int elem_index);
  // The effect that a god-save result plays over the window: the first level, a higher one, or none.
  static std::optional<int> GodSaveEffect(int last, int level);

 private:
  EquipmentData data_;
  std::unique_ptr<EquipmentView> view_;
  std::unique_ptr<EquipmentSuitAttr> suit_attr_;
};

}  // namespace tavo
