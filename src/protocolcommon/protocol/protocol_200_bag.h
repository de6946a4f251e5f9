// The bag and the storage: stacks, their use, recycling and composing.
#pragma once

#include "protocolcommon/bag_enums.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// Requests and notices of this system are numbered apart: 200, 1 is this notice and also
// CSGetBagListReq. Equal numbers do not make a question and its answer, for the storage list is
// notice 9 but request 14.
struct SCRoleBagItemList : Protocol<SCRoleBagItemList, 200, 1> {
  std::vector<ItemDataWrapper> item_list;
  // The count is a uint16_t, so the list must not hold more than 65,535 items.
  void Fields(auto& wire) { wire(Counted<uint16_t>(item_list)); }
};

struct SCAddOneItemToBag : Protocol<SCAddOneItemToBag, 200, 2> {
  ItemDataWrapper equip;
  // Empty braces start an enum at value 0, whether or not the enum names that value, so the sender
  // has to set a reason.
  ItemGetType reason{};
  void Fields(auto& wire) { wire(equip, reason); }
};

struct SCDeleteOneItem : Protocol<SCDeleteOneItem, 200, 3> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

// The count replaces the old one and is not added to it: a stack of 10 that loses 3 arrives as 7.
// It is held in 64 bits because a U32 can reach 4,294,967,295, while a 32-bit int ends at
// 2,147,483,647.
struct SCItemChangeNum : Protocol<SCItemChangeNum, 200, 4> {
  ItemSeries series;
  int64_t num = 0;  // The new count.
  void Fields(auto& wire) { wire(series, U32(num)); }
};

struct SCUseItemResult : Protocol<SCUseItemResult, 200, 5> {
  int item_id = 0;
  int result = 0;  // 0 for a failure.
  void Fields(auto& wire) { wire(U16(item_id), U8(result)); }
};

// Also sent for a worn piece.
struct SCOneItemInfoChange : Protocol<SCOneItemInfoChange, 200, 6> {
  ItemDataWrapper equip;
  void Fields(auto& wire) { wire(equip); }
};

// Shared by the full list and the single update below, so a change to its layout changes both
// messages.
struct ItemRestTime {
  int index = 0;      // A group of UseCountItemsConfig.
  int rest_time = 0;  // The uses left.
  void Fields(auto& wire) { wire(U16(index), rest_time); }
};

struct SCItemRestTime : Protocol<SCItemRestTime, 200, 7> {
  std::vector<ItemRestTime> item_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(item_list)); }
};

struct SCOneItemRestTime : Protocol<SCOneItemRestTime, 200, 8> {
  ItemRestTime entry{};
  void Fields(auto& wire) { wire(entry); }
};

struct SCStorageList : Protocol<SCStorageList, 200, 9> {
  int storage_id = 0;  // The page, from 1.
  std::vector<ItemDataWrapper> storage_list;
  void Fields(auto& wire) { wire(U8(storage_id), Counted<uint16_t>(storage_list)); }
};

struct SCStorageAddItem : Protocol<SCStorageAddItem, 200, 10> {
  ItemDataWrapper item;
  int storage_id = 1;
  // Here the page follows the item, while SCStorageList and the move requests put it first. The
  // order of the arguments is the layout, so it cannot be evened out on one side alone.
  void Fields(auto& wire) { wire(item, U8(storage_id)); }
};

// No page is sent, so the receiver has to find the item by its series in whichever page holds it.
// The same goes for the count change below.
struct SCStorageRemoveItem : Protocol<SCStorageRemoveItem, 200, 11> {
  ItemSeries item_series;
  void Fields(auto& wire) { wire(item_series); }
};

struct SCStoragItemNumchange : Protocol<SCStoragItemNumchange, 200, 12> {
  ItemSeries item_series;
  int64_t item_change_num = 0;  // The new count.
  void Fields(auto& wire) { wire(item_series, U32(item_change_num)); }
};

// This carries a state, while CSStorageLockReq carries an operation. The two enums are different
// types and their values must not be mixed.
struct SCStoragLockType : Protocol<SCStoragLockType, 200, 13> {
  LOCKSTATEID lock_type{};
  void Fields(auto& wire) { wire(lock_type); }
};

// No data of its own: the number pair is the whole message, as for the other types here with an
// empty body.
struct SCStorageDeadline : Protocol<SCStorageDeadline, 200, 14> {};

struct SCStoragRentInfo : Protocol<SCStoragRentInfo, 200, 15> {};

// An empty list is a normal answer for the bag and no sign of failure, so look at `from_index`
// before reading anything into it.
struct SCEquipRecycleResult : Protocol<SCEquipRecycleResult, 200, 16> {
  RecycleFrom from_index{};
  std::vector<ItemSeries> item_list;  // What left the warehouse; empty for the bag.
  void Fields(auto& wire) { wire(from_index, Counted<uint16_t>(item_list)); }
};

// CSEnterMysticGate has the same three fields in the same order and widths, so the values of this
// notice fit that request unchanged.
struct SCMysticGateOpen : Protocol<SCMysticGateOpen, 200, 17> {
  int scene_id = 0;
  int scene_x = 0;
  int scene_y = 0;
  void Fields(auto& wire) { wire(scene_id, U16(scene_x), U16(scene_y)); }
};

struct SCComposeItemResult : Protocol<SCComposeItemResult, 200, 18> {
  int item_type = 0;  // The compose type.
  int result = 0;     // 1 for a success.
  void Fields(auto& wire) { wire(U8(item_type), U8(result)); }
};

struct SCEquipDecompResult : Protocol<SCEquipDecompResult, 200, 19> {};

struct SCEquipDurabilityChange : Protocol<SCEquipDurabilityChange, 200, 20> {
  ItemSeries series;
  int64_t durability = 0;
  int64_t durability_max = 0;
  void Fields(auto& wire) { wire(series, U32(durability), U32(durability_max)); }
};

struct SCEquipFrozenTimeChange : Protocol<SCEquipFrozenTimeChange, 200, 21> {
  // An item's series like the others, whatever the name suggests.
  ItemSeries gildid;
  int64_t frozen_times = 0;
  void Fields(auto& wire) { wire(gildid, U32(frozen_times)); }
};

struct ItemUseCount {
  int item_id = 0;
  int count = 0;
  void Fields(auto& wire) { wire(U16(item_id), U16(count)); }
};

// Today's uses of each experience bead.
struct SCUSeSpecialItemNum : Protocol<SCUSeSpecialItemNum, 200, 22> {
  std::vector<ItemUseCount> jianzhu_use_time;
  void Fields(auto& wire) { wire(Counted<uint16_t>(jianzhu_use_time)); }
};

struct CSGetBagListReq : Protocol<CSGetBagListReq, 200, 1> {};

// All five fields are written each time, and the defaults stand for one item without confirmation.
// To confirm, the same request goes again with `param` at 1.
struct CSUseItemReq : Protocol<CSUseItemReq, 200, 2> {
  ItemSeries series;
  int is_hero = 0;
  int num = 1;
  std::string target_role_name;
  int param = 0;  // 1 once the player has confirmed.
  void Fields(auto& wire) { wire(series, U8(is_hero), U16(num), target_role_name, param); }
};

struct CSDeleteItemReq : Protocol<CSDeleteItemReq, 200, 3> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSSplitItemReq : Protocol<CSSplitItemReq, 200, 4> {
  ItemSeries series;
  // Sent as a U16, though stack counts travel as U32: one request can name at most 65,535, even
  // for a stack of 100,000.
  int split_num = 0;
  void Fields(auto& wire) { wire(series, U16(split_num)); }
};

// Both fields have the same type, so swapping them still compiles and encodes, but it exchanges
// source and target.
struct CSMergeItemReq : Protocol<CSMergeItemReq, 200, 5> {
  ItemSeries source_series;
  ItemSeries target_series;
  void Fields(auto& wire) { wire(source_series, target_series); }
};

struct CSItemConfigReq : Protocol<CSItemConfigReq, 200, 6> {
  std::vector<int> item_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(item_list)); }
};

struct CSGetExpandBagCost : Protocol<CSGetExpandBagCost, 200, 7> {
  int expand_num = 0;
  void Fields(auto& wire) { wire(U16(expand_num)); }
};

// The same body as CSGetExpandBagCost. Just the number, 8 instead of 7, tells the expansion from
// the question about its cost.
struct CSExpandBagReq : Protocol<CSExpandBagReq, 200, 8> {
  int expand_num = 0;
  void Fields(auto& wire) { wire(U16(expand_num)); }
};

struct CSGetDisposeEquipNeed : Protocol<CSGetDisposeEquipNeed, 200, 9> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSFillSourceReq : Protocol<CSFillSourceReq, 200, 10> {
  ItemSeries drugs_series;
  ItemSeries source_series;
  void Fields(auto& wire) { wire(drugs_series, source_series); }
};

struct CSDiscardGoldReq : Protocol<CSDiscardGoldReq, 200, 11> {
  int64_t num = 0;
  void Fields(auto& wire) { wire(U32(num)); }
};

struct CSGetCanUpEquipReq : Protocol<CSGetCanUpEquipReq, 200, 12> {};

struct CSUsePerfectStrengthenTalisman : Protocol<CSUsePerfectStrengthenTalisman, 200, 13> {
  ItemSeries equip_series;
  ItemSeries talisman_series;
  int equip_pos = 0;
  void Fields(auto& wire) { wire(equip_series, talisman_series, U8(equip_pos)); }
};

struct CSStorageListReq : Protocol<CSStorageListReq, 200, 14> {
  // SCStorageList counts pages from 1, so the default 0 is none of those pages and the sender has
  // to set one.
  int storage_id = 0;
  void Fields(auto& wire) { wire(U8(storage_id)); }
};

struct CSMoveItemToStorageFromBag : Protocol<CSMoveItemToStorageFromBag, 200, 15> {
  int storage_id = 0;
  ItemSeries item_series;
  void Fields(auto& wire) { wire(U8(storage_id), item_series); }
};

struct CSMoveItemToBagFromStorage : Protocol<CSMoveItemToBagFromStorage, 200, 16> {
  int storage_id = 0;
  ItemSeries item_series;
  void Fields(auto& wire) { wire(U8(storage_id), item_series); }
};

struct CSRemoveStorageItem : Protocol<CSRemoveStorageItem, 200, 17> {
  int storage_id = 0;
  ItemSeries item_series;
  void Fields(auto& wire) { wire(U8(storage_id), item_series); }
};

struct CSStorageRentInfoReq : Protocol<CSStorageRentInfoReq, 200, 18> {};

// The passwords are plain ints, so leading zeros do not survive: 0042 and 42 travel as the same
// value. Both are written whatever the operation, and one that is not set goes as 0.
struct CSStorageLockReq : Protocol<CSStorageLockReq, 200, 19> {
  LOCK_OP_ID req_type{};
  int password = 0;
  int n_password = 0;
  void Fields(auto& wire) { wire(req_type, password, n_password); }
};

struct CSStorageLockTypeReq : Protocol<CSStorageLockTypeReq, 200, 20> {};

struct CSStorageMoneyReq : Protocol<CSStorageMoneyReq, 200, 21> {
  int type = 0;
  int money_type = 0;
  // Must lie between 0 and 4,294,967,295 to fit the U32, although the field itself can hold more
  // and can be negative.
  int64_t money_num = 0;
  void Fields(auto& wire) { wire(U8(type), U8(money_type), U32(money_num)); }
};

struct CSStorageBuyCell : Protocol<CSStorageBuyCell, 200, 22> {
  int cell_id = 0;
  void Fields(auto& wire) { wire(U16(cell_id)); }
};

struct CSUseSpecialItemReq : Protocol<CSUseSpecialItemReq, 200, 23> {
  ItemSpecialType req_id{};
  int reward_type = 0;
  ItemSeries item_guid;
  void Fields(auto& wire) { wire(req_id, U8(reward_type), item_guid); }
};

// `equip_num` is written apart from the count that goes with the list, and nothing here derives
// it. With three series and `equip_num` left at 0, the message says 0 and then lists three, so set
// both together.
struct CSBagRecycleSecondPanelReq : Protocol<CSBagRecycleSecondPanelReq, 200, 24> {
  int equip_num = 0;
  int recycle_type = 0;
  std::vector<ItemSeries> equip_list;
  void Fields(auto& wire) { wire(U16(equip_num), U8(recycle_type), Counted<uint16_t>(equip_list)); }
};

// The layout of the second panel's request with `btn_index` put in before the list. Here too the
// sender keeps `equip_num` in step with `equip_list`.
struct CSBagRecycleRewardReq : Protocol<CSBagRecycleRewardReq, 200, 25> {
  int equip_num = 0;
  int recycle_type = 0;
  int btn_index = 0;
  std::vector<ItemSeries> equip_list;
  void Fields(auto& wire) { wire(U16(equip_num), U8(recycle_type), U8(btn_index), Counted<uint16_t>(equip_list)); }
};

// Unlike the two requests above, this has no separate number: the list's own count is the sole
// one. `from_index` uses the same enum as SCEquipRecycleResult.
struct CSBagMeltingReq : Protocol<CSBagMeltingReq, 200, 26> {
  RecycleFrom from_index{};
  int is_quick_melting = 0;
  std::vector<ItemSeries> recycle_series_list;
  void Fields(auto& wire) { wire(from_index, U8(is_quick_melting), Counted<uint16_t>(recycle_series_list)); }
};

struct CSEquipRecycle : Protocol<CSEquipRecycle, 200, 27> {
  int recycle_type = 0;
  void Fields(auto& wire) { wire(U8(recycle_type)); }
};

struct CSEquipDecompose : Protocol<CSEquipDecompose, 200, 28> {
  int decomp_type = 0;
  ItemSeries series;
  void Fields(auto& wire) { wire(U8(decomp_type), series); }
};

// `compose_type` is the value that SCComposeItemResult carries as `item_type`. `compose_num` goes
// as a plain int, not as a U16 like the two fields before the flag, so it is not held to 65,535.
struct CSComposeItem : Protocol<CSComposeItem, 200, 29> {
  int compose_type = 0;
  int secompose_type = 0;
  int compose_index = 0;
  bool is_onekey_compose{};
  int compose_num = 1;
  void Fields(auto& wire) {
    wire(U8(compose_type), U16(secompose_type), U16(compose_index), is_onekey_compose, compose_num);
  }
};

// Picks one reward of a choice item.
struct CSSelectItem : Protocol<CSSelectItem, 200, 30> {
  int id = 0;
  int pro = 0;
  int index = 0;
  // Starts at 0, unlike the amounts in CSUseItemReq and CSComposeItem, which start at 1, so a
  // sender that wants a single reward has to say so.
  int num = 0;
  void Fields(auto& wire) { wire(U16(id), U8(pro), U16(index), U16(num)); }
};

struct CSEnterMysticGate : Protocol<CSEnterMysticGate, 200, 31> {
  int scene_id = 0;
  int scene_x = 0;
  int scene_y = 0;
  void Fields(auto& wire) { wire(scene_id, U16(scene_x), U16(scene_y)); }
};

struct CSDuiHuanItemReq : Protocol<CSDuiHuanItemReq, 200, 32> {
  int index = 0;
  // The index has to fit in 16 bits, so an entry numbered above 65,535 could not be asked for.
  void Fields(auto& wire) { wire(U16(index)); }
};

}  // namespace tavo
