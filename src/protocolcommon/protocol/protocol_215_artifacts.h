// System 215: the god furnace's slots, advance and holy patterns, and the battle runes that the role wears. System 69
// fixes the pairs of the furnace's whole state, the advance request and its answer.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// --- The god furnace

// Entry n of the advance list is slot n - 1.
struct FurnaceAdvance {
  int so_type = 0;  // The advance stage; 0 while the slot is not activated.
  int so_solt = 0;  // The advance experience.
  void Fields(auto& wire) { wire(U16(so_type), so_solt); }
  bool operator==(const FurnaceAdvance&) const = default;
};

struct FurnaceSlotLevel {
  int slot = 0;  // 0 to 4.
  int level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level)); }
};

// A holy pattern as the whole state counts it: furnace and pattern from 1.
struct HolyPatternEntry {
  int sw_type = 0;  // The furnace, slot + 1.
  int sw_solt = 0;  // The pattern, 1 to 4.
  int sw_lv = 0;    // 0 to 1000.
  int index = 0;    // Of a browsed player's pattern: its place 1 to 20 in the flat list. Not on the wire.
  void Fields(auto& wire) { wire(U8(sw_type), U8(sw_solt), U16(sw_lv)); }
  bool operator==(const HolyPatternEntry&) const = default;
};

struct SCGodFurnaceInfo : Protocol<SCGodFurnaceInfo, 69, 1> {
  std::vector<FurnaceAdvance> order_lv_list;
  std::vector<FurnaceSlotLevel> gf_data;
  std::vector<ItemDataWrapper> equip_list;
  std::vector<HolyPatternEntry> sw_data;
  void Fields(auto& wire) {
    wire(Counted<uint8_t>(order_lv_list), Counted<uint8_t>(gf_data), Counted<uint8_t>(equip_list),
         Counted<uint8_t>(sw_data));
  }
};

// The answer to an advance or an activation.
struct SCGodFurnaceAdvanceResult : Protocol<SCGodFurnaceAdvanceResult, 69, 7> {
  int level = 0;  // The slot, 0 to 4.
  int order_level = 0;
  int exp = 0;
  void Fields(auto& wire) { wire(U8(level), U16(order_level), exp); }
};

// Feeds the items to the slot's advance; no items activates the slot.
struct CSGodFurnaceAdvanceReq : Protocol<CSGodFurnaceAdvanceReq, 69, 6> {
  int so_type = 0;  // The slot, 0 to 4.
  int so_slot = 0;  // How many items.
  std::vector<ItemSeries> so_bag_list;
  void Fields(auto& wire) { wire(U8(so_type), U8(so_slot), Counted<uint8_t>(so_bag_list)); }
};

struct SCGodFurnaceUpResult : Protocol<SCGodFurnaceUpResult, 215, 1> {
  int slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level)); }
};

struct SCGFPutOnEquipResult : Protocol<SCGFPutOnEquipResult, 215, 2> {
  ItemDataWrapper equip_data;
  void Fields(auto& wire) { wire(equip_data); }
};

// Furnace and pattern from 0 here.
struct SCUpHolyLinesResult : Protocol<SCUpHolyLinesResult, 215, 3> {
  int sw_type = 0;
  int sw_solt = 0;
  int sw_lv = 0;
  void Fields(auto& wire) { wire(U8(sw_type), U8(sw_solt), U16(sw_lv)); }
};

struct CSGodFurnaceUpReq : Protocol<CSGodFurnaceUpReq, 215, 1> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

struct CSGodFurnacePutOnEquipReq : Protocol<CSGodFurnacePutOnEquipReq, 215, 2> {
  ItemSeries series;
  int equip_slot = 0;
  void Fields(auto& wire) { wire(series, U8(equip_slot)); }
};

// Furnace and pattern from 0.
struct CSUpgradeHolyLinesReq : Protocol<CSUpgradeHolyLinesReq, 215, 3> {
  int sl_type = 0;
  int sw_slot = 0;
  void Fields(auto& wire) { wire(U8(sl_type), U8(sw_slot)); }
};

// --- The battle runes: slots 1 to 18

struct WornRune {
  int slot = 0;
  ItemDataWrapper item_data;
  void Fields(auto& wire) { wire(U8(slot), item_data); }
};

struct RuneStack {
  ItemSeries series;
  int64_t count = 0;
  void Fields(auto& wire) { wire(series, U32(count)); }
  bool operator==(const RuneStack&) const = default;
};

struct SCBattleFuwenInfo : Protocol<SCBattleFuwenInfo, 215, 4> {
  std::vector<WornRune> info;
  void Fields(auto& wire) { wire(Counted<uint8_t>(info)); }
};

struct SCClothBattleFuwenInfo : Protocol<SCClothBattleFuwenInfo, 215, 5> {
  int slot = 0;
  ItemDataWrapper item_data;
  void Fields(auto& wire) { wire(U8(slot), item_data); }
};

struct SCReplaceBattleFuwenInfo : Protocol<SCReplaceBattleFuwenInfo, 215, 6> {
  int slot = 0;
  ItemDataWrapper item_data;
  void Fields(auto& wire) { wire(U8(slot), item_data); }
};

struct SCUpLevelBattleFuwenInfo : Protocol<SCUpLevelBattleFuwenInfo, 215, 7> {
  int slot = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(level)); }
};

struct SCBattleFuwenJingHuaInfo : Protocol<SCBattleFuwenJingHuaInfo, 215, 8> {
  int64_t zw_jinghua = 0;
  void Fields(auto& wire) { wire(U32(zw_jinghua)); }
};

struct SCDecomposeBattleFuwenInfo : Protocol<SCDecomposeBattleFuwenInfo, 215, 9> {};

struct SCUnClothBattleFuwenInfo : Protocol<SCUnClothBattleFuwenInfo, 215, 10> {};

struct CSClothBattleFuwenReq : Protocol<CSClothBattleFuwenReq, 215, 4> {
  ItemSeries uid;
  int slot = 0;
  void Fields(auto& wire) { wire(uid, U8(slot)); }
};

struct CSReplaceBattleFuwenReq : Protocol<CSReplaceBattleFuwenReq, 215, 5> {
  ItemSeries uid;
  int slot = 0;
  void Fields(auto& wire) { wire(uid, U8(slot)); }
};

struct CSUpLevelBattleFuwenReq : Protocol<CSUpLevelBattleFuwenReq, 215, 6> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

struct CSDecomposeBattleFuwenReq : Protocol<CSDecomposeBattleFuwenReq, 215, 7> {
  std::vector<RuneStack> decompose_item_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(decompose_item_list)); }
};

struct CSUnClothBattleFuwenReq : Protocol<CSUnClothBattleFuwenReq, 215, 8> {};

}  // namespace tavo
