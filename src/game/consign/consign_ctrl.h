// The controller of the market.
#pragma once

#include "protocolcommon/item_record.h"

namespace tavo {

class ConsignCtrl {
 public:
  // TODO(game/consign): buy the offer of that item; make an item that of the sale page; both from the item tip's
  // presses in TipHub::Actions, and answer TipAsk::SoldByMe.
  static void SendBuyConsignItem(const ItemDataWrapper&) {}
  static void InputSellItem(const ItemDataWrapper&) {}
};

}  // namespace tavo
