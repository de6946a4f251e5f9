// System 215 from command 121: the guard god equipment that the role wears and the guard shop; taking a piece off is
// the game server's 53/2. Places are numbered from 0 across all guard types: (type - 1) × max_slot + slot - 1.
#pragma once

#include <optional>

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct GuardEquipPlace {
  int slot = 0;  // the place, from 0
  ItemDataWrapper equip;
  void Fields(auto& wire) { wire(U16(slot), equip); }
};

// The piece now in a place; none when the place was emptied.
struct SCWearGuardEquipResult : Protocol<SCWearGuardEquipResult, 215, 121> {
  int slot = -1;
  std::optional<ItemDataWrapper> equip;
  void Fields(auto& wire) { wire(I16(slot), equip); }
};

struct SCAllGuardEquipInfo : Protocol<SCAllGuardEquipInfo, 215, 122> {
  std::vector<GuardEquipPlace> all_guard_equip;
  void Fields(auto& wire) { wire(Counted<uint16_t>(all_guard_equip)); }
};

struct GuardShopItem {
  int cfg_index = 0;  // the goods record
  int buy_count = 0;
  int shop_index = 0;  // what a purchase names
  void Fields(auto& wire) { wire(U16(cfg_index), U8(buy_count), U8(shop_index)); }
  bool operator==(const GuardShopItem&) const = default;
};

// The goods of one shop type and the time until every type is refreshed. `now_time` is the game clock at receipt.
struct SCGuardShopData : Protocol<SCGuardShopData, 215, 123> {
  int shop_type = 0;
  std::vector<GuardShopItem> item_list;
  int64_t left_time = 0;  // seconds
  double now_time = 0;
  void Fields(auto& wire) {
    wire(U8(shop_type), Counted<uint8_t>(item_list), U32(left_time));
    if constexpr (std::decay_t<decltype(wire)>::kReading) now_time = wire.Now();
  }
};

struct CSWearGuardEquipReq : Protocol<CSWearGuardEquipReq, 215, 121> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSGuardShopInfoReq : Protocol<CSGuardShopInfoReq, 215, 122> {};

struct CSBuyGuardEquipReq : Protocol<CSBuyGuardEquipReq, 215, 123> {
  int shop_type = 0;
  int item_index = 0;  // the row's shop_index
  void Fields(auto& wire) { wire(U8(shop_type), U8(item_index)); }
};

struct CSFlushGuardEquipReq : Protocol<CSFlushGuardEquipReq, 215, 124> {
  int shop_type = 0;
  void Fields(auto& wire) { wire(U8(shop_type)); }
};

// Empties a place into the bag.
struct CSTakeOffGuardEquipReq : Protocol<CSTakeOffGuardEquipReq, 53, 2> {
  int slot = 0;
  void Fields(auto& wire) { wire(U16(slot)); }
};

}  // namespace tavo
