// The slots of the god furnace.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/item/item_ref.h"

namespace tavo {

class GodFurnaceData : public BaseData, public Singleton<GodFurnaceData> {
 public:
  struct Slot {
    enum : int { TheDragonPos, ShieldPos, GemStonePos, DragonSpiritPos };
  };

  // The slot whose level changed.
  static constexpr Event<int> SLOT_DATA_CHANGE{"slot_data_change"};

  // TODO(game/god_furnace): the slot's level as a piece of equipment.
  static ItemRef GetVirtualEquipData(int /*slot*/) { return nullptr; }
};

}  // namespace tavo
