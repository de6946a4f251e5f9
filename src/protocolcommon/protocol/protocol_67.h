// The killing-god equipment, which is worn in positions of its own.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// A piece was put on.
struct SCFitOutShashenEquip : Protocol<SCFitOutShashenEquip, 67, 1> {
  std::optional<uint8_t> slot;
  std::optional<ItemDataWrapper> equip;
  void Fields(auto& wire) { wire(slot, equip); }
};

// A piece was taken off.
struct SCTakeOffShashenEquip : Protocol<SCTakeOffShashenEquip, 67, 2> {
  std::optional<uint8_t> slot;
  void Fields(auto& wire) { wire(slot); }
};

struct ShashenPiece {
  int slot = 0;
  ItemDataWrapper equip;
  void Fields(auto& wire) { wire(U8(slot), equip); }
};

struct SCShashenEquipList : Protocol<SCShashenEquipList, 67, 3> {
  std::vector<ShashenPiece> equip_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(equip_list)); }
};

// Puts a piece from the bag on.
struct CSFitOutShashenEquipReq : Protocol<CSFitOutShashenEquipReq, 67, 1> {
  ItemSeries series;
  int hand_pos = 0;
  void Fields(auto& wire) { wire(series, U8(hand_pos)); }
};

// Takes a piece off.
struct CSTakeOffShashenEquipReq : Protocol<CSTakeOffShashenEquipReq, 67, 2> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

}  // namespace tavo
