// The controller of the wings.
#pragma once

#include "protocolcommon/item_series.h"

namespace tavo {

class WingCtrl {
 public:
  // TODO(game/wing): put a wing piece on, and take one off.
  static void SendEquipmentShenyu(ItemSeries) {}
  static void SendTakeOfftShenyu(int /*stype*/) {}
  // TODO(game/wing): show a piece's look, and stop showing it.
  static void SendEquipDie(int /*position*/) {}
  static void SendCancelDie() {}
  // TODO(game/wing): feed a wing stone.
  static void SendAddWingHunshiReq(int /*item_id*/) {}
};

}  // namespace tavo
