/*
 * Turns each call into one protocol message and sends it. The functions keep no state, return
 * nothing and pass their arguments on as given, so checks of ranges, counts and ownership belong
 * to the caller. The one exception is SendBagRecycleReq, which stays silent for an empty list.
 * Fields are set by name, which keeps arguments of the same type apart here, though not at the
 * call.
 */
#include "game/bag/bag_requests.h"

#include "protocolcommon/protocol/protocol_200_bag.h"

namespace tavo {

void BagRequests::SendGetBagListReq() { Send(CSGetBagListReq{}); }

void BagRequests::SendDeleteItem(ItemSeries series) { Send(CSDeleteItemReq{.series = series}); }

// `split_num` goes out unchecked, so the caller has to compare it with the size of the stack.
void BagRequests::SendSplitItem(ItemSeries series, int split_num) {
  Send(CSSplitItemReq{.series = series, .split_num = split_num});
}

// Both arguments have the same type, so the compiler does not notice when they are swapped: the
// source comes first, then the target.
void BagRequests::SendMergeItem(ItemSeries source_series, ItemSeries target_series) {
  Send(CSMergeItemReq{.source_series = source_series, .target_series = target_series});
}

void BagRequests::SendItemConfigReq(const std::vector<int>& item_list) {
  Send(CSItemConfigReq{.item_list = item_list});
}

void BagRequests::SendGetExpandBagCost(int expand_num) { Send(CSGetExpandBagCost{.expand_num = expand_num}); }

void BagRequests::SendExpandBagReq(int expand_num) { Send(CSExpandBagReq{.expand_num = expand_num}); }

void BagRequests::SendGetDisposeEquipNeed(ItemSeries series) { Send(CSGetDisposeEquipNeed{.series = series}); }

// The drugs come first and the source second; as both are series, a swapped call still compiles.
void BagRequests::SendFillSourceReq(ItemSeries drugs_series, ItemSeries source_series) {
  Send(CSFillSourceReq{.drugs_series = drugs_series, .source_series = source_series});
}

void BagRequests::SendDiscardGoldReq(int64_t num) { Send(CSDiscardGoldReq{.num = num}); }

void BagRequests::SendGetCanUpEquipReq() { Send(CSGetCanUpEquipReq{}); }

void BagRequests::SendUsePerfectStrengthenTalisman(ItemSeries equip_series, ItemSeries talisman_series, int equip_pos) {
  Send(CSUsePerfectStrengthenTalisman{
      .equip_series = equip_series, .talisman_series = talisman_series, .equip_pos = equip_pos});
}

void BagRequests::SendUseSpecialItemReq(ItemSpecialType req_id, int reward_type, ItemSeries item_guid) {
  Send(CSUseSpecialItemReq{.req_id = req_id, .reward_type = reward_type, .item_guid = item_guid});
}

// Four plain ints in a row: a call in the wrong order compiles and sends the values in the wrong
// fields.
void BagRequests::SendSelectItemReq(int id, int pro, int index, int num) {
  Send(CSSelectItem{.id = id, .pro = pro, .index = index, .num = num});
}

void BagRequests::SendEnterMysticGate(int scene_id, int scene_x, int scene_y) {
  Send(CSEnterMysticGate{.scene_id = scene_id, .scene_x = scene_x, .scene_y = scene_y});
}

// The message is named CSDuiHuanItemReq, without the "GodEquip" of the function; search for that
// name to follow it further.
void BagRequests::SendDuiHuanGodEquipReq(int index) { Send(CSDuiHuanItemReq{.index = index}); }

// `equip_num` is sent as given and is not taken from the size of `equip_list`, so the caller
// supplies both.
void BagRequests::SendBagRecycleSecondPanelReq(int equip_num, int recycle_type,
                                               const std::vector<ItemSeries>& equip_list) {
  Send(CSBagRecycleSecondPanelReq{.equip_num = equip_num, .recycle_type = recycle_type, .equip_list = equip_list});
}

// Carries the same three values as the second panel's request, and `btn_index` besides.
void BagRequests::SendBagRecycleRewardReq(int equip_num, int recycle_type, int btn_index,
                                          const std::vector<ItemSeries>& equip_list) {
  Send(CSBagRecycleRewardReq{
      .equip_num = equip_num, .recycle_type = recycle_type, .btn_index = btn_index, .equip_list = equip_list});
}

// Sends the recycle type alone; unlike the requests above, it names no pieces.
void BagRequests::EquipRecycle(int recycle_type) { Send(CSEquipRecycle{.recycle_type = recycle_type}); }

void BagRequests::SendEquipDecompose(int decomp_type, ItemSeries series) {
  Send(CSEquipDecompose{.decomp_type = decomp_type, .series = series});
}

void BagRequests::SendComposeItem(int compose_type, int secompose_type, int compose_index, bool is_onekey_compose,
                                  int compose_num) {
  Send(CSComposeItem{.compose_type = compose_type,
                     .secompose_type = secompose_type,
                     .compose_index = compose_index,
                     .is_onekey_compose = is_onekey_compose,
                     .compose_num = compose_num});
}

void BagRequests::SendStorageListReq(int storage_id) { Send(CSStorageListReq{.storage_id = storage_id}); }

// The storage comes before the stack in both directions of a move, so this and
// SendMoveItemToBagFromStorage take the same arguments and differ only in the message.
void BagRequests::SendMoveItemToStorageFromBag(int storage_id, ItemSeries item_series) {
  Send(CSMoveItemToStorageFromBag{.storage_id = storage_id, .item_series = item_series});
}

void BagRequests::SendMoveItemToBagFromStorage(int storage_id, ItemSeries item_series) {
  Send(CSMoveItemToBagFromStorage{.storage_id = storage_id, .item_series = item_series});
}

void BagRequests::SendRemoveStorageItem(int storage_id, ItemSeries item_series) {
  Send(CSRemoveStorageItem{.storage_id = storage_id, .item_series = item_series});
}

void BagRequests::SendStorageRentInfoReq() { Send(CSStorageRentInfoReq{}); }

// `type` and `money_type` are both ints next to each other, so mind their order; the amount is 64
// bits wide.
void BagRequests::SendStorageMoneyReq(int type, int money_type, int64_t money_num) {
  Send(CSStorageMoneyReq{.type = type, .money_type = money_type, .money_num = money_num});
}

void BagRequests::SendStorageBuyCell(int cell_id) { Send(CSStorageBuyCell{.cell_id = cell_id}); }

void BagRequests::SendStorageLockTypeReq() { Send(CSStorageLockTypeReq{}); }

// All the lock operations share this message, and `req_type` tells them apart. The short forms in
// the header call it and leave the passwords they do not need at 0.
void BagRequests::SendStorageLockReq(LOCK_OP_ID req_type, int password, int n_password) {
  Send(CSStorageLockReq{.req_type = req_type, .password = password, .n_password = n_password});
}

// With no series nothing is sent, so a caller must not wait for an answer after an empty
// selection. The message has another name than the function, CSBagMeltingReq.
void BagRequests::SendBagRecycleReq(RecycleFrom from_index, const std::vector<ItemSeries>& series_list) {
  if (!series_list.empty()) Send(CSBagMeltingReq{.from_index = from_index, .recycle_series_list = series_list});
}

}  // namespace tavo
