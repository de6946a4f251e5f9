// The special rings: worn rings by ring slot 0..11, their spirits, putting on, taking off, advancing and feeding. The
// game server fixes these pairs of systems 58, 139 and 7.
#pragma once

#include <vector>

#include "protocolcommon/item_record.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct SpecialRingEntry {
  int equip_id = 0;  // the ring slot
  ItemDataWrapper item;
  void Fields(auto& wire) { wire(U8(equip_id), item); }
};

// One ring slot changed: is_equip 1 a ring now sits there, anything else the slot is empty.
struct SCSpecialRingSlot : Protocol<SCSpecialRingSlot, 58, 1> {
  int is_equip = 0;
  int equip_id = 0;
  ItemDataWrapper item;
  void Fields(auto& wire) {
    wire(U8(is_equip), U8(equip_id));
    if (is_equip == 1) wire(item);
  }
};

struct SCSpecialRingAll : Protocol<SCSpecialRingAll, 58, 2> {
  std::vector<SpecialRingEntry> ring_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(ring_list)); }
};

// A slot's spirit after a feed.
struct SCSpecialRingSpirit : Protocol<SCSpecialRingSpirit, 58, 3> {
  int equip_id = 0;
  int level = 0;
  int sprite_exp = 0;
  void Fields(auto& wire) { wire(U8(equip_id), U16(level), sprite_exp); }
};

struct SpiritRecord {
  int level = 0;
  int exp = 0;
  void Fields(auto& wire) { wire(U16(level), exp); }
};

// Every slot's spirit: entry n is slot n.
struct SCSpecialRingSpiritAll : Protocol<SCSpecialRingSpiritAll, 58, 4> {
  std::vector<SpiritRecord> sprite_data;
  void Fields(auto& wire) { wire(Counted<uint8_t>(sprite_data)); }
};

// Sent beside the spirits; the client reads nothing of it.
struct SCSpiritData : Protocol<SCSpiritData, 7, 62> {
  void Fields(auto&) {}
};

struct CSSpecialRingPutOn : Protocol<CSSpecialRingPutOn, 58, 1> {
  ItemSeries guid;  // the bag ring
  void Fields(auto& wire) { wire(guid); }
};

struct CSSpecialRingPutDown : Protocol<CSSpecialRingPutDown, 58, 2> {
  int equip_id = 0;
  void Fields(auto& wire) { wire(U8(equip_id)); }
};

// Pays the next spirit step of the ring slot.
struct CSSpecialRingSpiritReq : Protocol<CSSpecialRingSpiritReq, 58, 3> {
  int equip_id = 0;
  void Fields(auto& wire) { wire(U8(equip_id)); }
};

// Advances the ring of a type one step of its chain: the slot is the type less 1.
struct CSSpecialRingUpgradeReq : Protocol<CSSpecialRingUpgradeReq, 139, 67> {
  int equip_slot = 0;
  int smail_type = 0;
  void Fields(auto& wire) { wire(U8(equip_slot), U8(smail_type)); }
};

}  // namespace tavo
