// The equipment requests whose numbers the game server fixes.
#pragma once

#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// Puts a piece from the bag on.
struct CSFitOutEquipReq : Protocol<CSFitOutEquipReq, 7, 1> {
  ItemSeries series;
  int seat = 0;  // The hand.
  int tran_stone = 0;
  void Fields(auto& wire) { wire(series, U8(seat), U8(tran_stone)); }
};

// Turns a worn piece into a better one. Star souls send compose type 7 with the seat.
struct CSComposeEquipReq : Protocol<CSComposeEquipReq, 7, 54> {
  int compose_type = 0;
  int equip_pos = 0;
  int pet_id = 0;
  void Fields(auto& wire) { wire(U8(compose_type), U16(equip_pos), pet_id); }
};

}  // namespace tavo
