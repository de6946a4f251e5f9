// God equipment and the forging of its slots.
#pragma once

#include "game/equip/equip_data.h"

namespace tavo {

class ReXueGodEquipData {
 public:
  // The piece in the bag that would do best in the slot, if it beats the worn one.
  static ItemRef SetReXueCanBestData(int slot) {
    return EquipData::FindBetterInBag(EquipData::GetTypeByEquipSlot(slot),
                                      EquipData::Instance().GetEquipDataBySolt(slot));
  }

  // TODO(game/rexue_god_equip): the god-casting position of an equipment slot, and its level.
  static SlotLevel GetShenzhuLevelByEquipSlot(int /*slot*/) { return {.slot = -1}; }
  // TODO(game/rexue_god_equip): the god-quality level of that position.
  static int GetShengeLevelByEquipSlot(int /*slot*/) { return 0; }
  // TODO(game/rexue_god_equip): the steel-grain position of an equipment slot, and a position's level.
  static int GetSteelGrainSlotByEquipSlot(int /*slot*/) { return -1; }
  static int GetSteelGrainLevel(int /*position*/) { return 0; }
};

}  // namespace tavo
