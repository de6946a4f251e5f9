// The equipment that the main role wears, by slot.
#pragma once

#include "base/singleton.h"
#include "config/equip_slots.h"
#include "game/common/base_data.h"
#include "game/item/item_ref.h"

namespace tavo {

enum class CHANGE_EQUIP_REASON {
  DEL = 1,  // Gone from the role altogether.
  TAKE_OFF = 2,
  PUT_ON = 3,
};

struct EquipChange {
  CHANGE_EQUIP_REASON reason{};
  int slot = EquipSlot::None;
  ItemRef last_equip;  // What was in the slot, for a deletion.
};

class EquipData : public BaseData, public EquipSlotModel, public Singleton<EquipData> {
 public:
  static constexpr Event<EquipChange> CHANGE_ONE_EQUIP{"change_one_equip"};
  // The slot is a position of the killing-god equipment.
  static constexpr Event<EquipChange> SHANSHEN_EQUIP{"shanshen_equip"};

  // TODO(game/equip): the worn pieces.
  ItemRef GetEquipDataBySolt(int /*slot*/) const { return nullptr; }
  ItemRef GetEquipBySeries(ItemSeries) const { return nullptr; }
  void PutOnEquip(const ItemDataWrapper&) {}
  // TODO(game/equip): forget the piece that was being decomposed.
  void ClearCsDecomposeData() {}
};

}  // namespace tavo
