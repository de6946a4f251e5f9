// System 240: the star souls that the main role wears, strengthens and collects. System 42 fixes the pair that turns
// star souls into strengthen experience.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// How far a seat is strengthened.
struct SlotInfo {
  int level = 0;
  int exp = 0;  // The pool when the level was reached.
  void Fields(auto& wire) { wire(U16(level), exp); }
  bool operator==(const SlotInfo&) const = default;
};

struct SeatItem {
  int seat = 0;
  ItemDataWrapper item;
  void Fields(auto& wire) { wire(U8(seat), item); }
};

struct SeatSlot {
  int seat = 0;
  SlotInfo slot;
  void Fields(auto& wire) { wire(U8(seat), slot); }
};

struct CollectedItem {
  int type = 0;  // The seat.
  int grid_idx = 0;
  ItemDataWrapper item;
  void Fields(auto& wire) { wire(U8(type), U8(grid_idx), item); }
};

struct StrengthenStack {
  int64_t count = 0;
  ItemSeries series;
  void Fields(auto& wire) { wire(U32(count), series); }
};

// --- Requests

struct CSHoroscopeInfoReq : Protocol<CSHoroscopeInfoReq, 240, 1> {};

// The server puts it on the seat of its sub-type.
struct CSPutOnConstellation : Protocol<CSPutOnConstellation, 240, 2> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSTakeOffConstellationBySeat : Protocol<CSTakeOffConstellationBySeat, 240, 3> {
  int slot_idx = 0;
  void Fields(auto& wire) { wire(U8(slot_idx)); }
};

struct CSStrengthenSlot : Protocol<CSStrengthenSlot, 240, 4> {
  int slot_idx = 0;
  void Fields(auto& wire) { wire(U8(slot_idx)); }
};

struct CSCollect : Protocol<CSCollect, 240, 5> {
  ItemSeries series;
  int type = 0;
  int grid_idx = 0;
  void Fields(auto& wire) { wire(series, U8(type), U8(grid_idx)); }
};

struct CSCancelCollect : Protocol<CSCancelCollect, 240, 6> {
  int type = 0;
  int grid_idx = 0;
  void Fields(auto& wire) { wire(U8(type), U8(grid_idx)); }
};

// Decomposes the stacks into strengthen experience.
struct CSStrengthenExpReq : Protocol<CSStrengthenExpReq, 42, 6> {
  std::vector<StrengthenStack> item_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(item_list)); }
};

// --- Notifications

struct SCHoroscopeInfo : Protocol<SCHoroscopeInfo, 240, 1> {
  std::vector<SeatItem> item_list;
  std::vector<SeatSlot> slot_list;
  int sur_exp = 0;  // The strengthen-experience pool.
  void Fields(auto& wire) { wire(Counted<uint8_t>(item_list), Counted<uint8_t>(slot_list), sur_exp); }
};

struct SCPutOnConstellation : Protocol<SCPutOnConstellation, 240, 2> {
  int slot_idx = 0;
  ItemDataWrapper constellation;
  void Fields(auto& wire) { wire(U8(slot_idx), constellation); }
};

struct SCTakeOffOneConstellation : Protocol<SCTakeOffOneConstellation, 240, 3> {
  int slot_idx = 0;
  void Fields(auto& wire) { wire(U8(slot_idx)); }
};

struct SCStrengthenSlot : Protocol<SCStrengthenSlot, 240, 4> {
  int slot_idx = 0;
  int slot_level = 0;
  int slot_exp = 0;  // The pool that is left.
  void Fields(auto& wire) { wire(U8(slot_idx), U16(slot_level), slot_exp); }
};

struct SCCollectionInfo : Protocol<SCCollectionInfo, 240, 5> {
  std::vector<CollectedItem> collection_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(collection_list)); }
};

struct SCCollect : Protocol<SCCollect, 240, 6> {
  int type = 0;
  int grid_idx = 0;
  ItemDataWrapper item;
  void Fields(auto& wire) { wire(U8(type), U8(grid_idx), item); }
};

struct SCCancelCollect : Protocol<SCCancelCollect, 240, 7> {
  int type = 0;
  int grid_idx = 0;
  void Fields(auto& wire) { wire(U8(type), U8(grid_idx)); }
};

// The pool after a decomposition.
struct SCStrengthenExpInfo : Protocol<SCStrengthenExpInfo, 42, 8> {
  int expres = 0;
  void Fields(auto& wire) { wire(expres); }
};

}  // namespace tavo
