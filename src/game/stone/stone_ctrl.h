// The controller of the gems.
#pragma once

#include "protocolcommon/item_series.h"

namespace tavo {

class StoneCtrl {
 public:
  // TODO(game/stone): send these three requests.
  static void SendEquipInlayGemReq(int /*equip_slot*/, int /*stone_slot*/, ItemSeries /*stone*/) {}
  static void SendEquipUnloadStoneReq(int /*equip_slot*/, int /*stone_slot*/) {}
  static void SendStoneUpgradeReq(int /*equip_slot*/, int /*stone_slot*/) {}
};

}  // namespace tavo
