// The bag's requests that need no state. They are called through BagCtrl: BagCtrl::SendDeleteItem(series).
#pragma once

#include <vector>

#include "protocolcommon/bag_enums.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/item_type.h"

namespace tavo {

// Has only static functions and no data, so a call needs no object and the order of calls does not
// matter to this type.
struct BagRequests {
  static void SendGetBagListReq();
  static void SendDeleteItem(ItemSeries series);
  static void SendSplitItem(ItemSeries series, int split_num);
  static void SendMergeItem(ItemSeries source_series, ItemSeries target_series);
  // Takes item ids, not series: it is the one request here with a list of plain numbers.
  static void SendItemConfigReq(const std::vector<int>& item_list);
  static void SendGetExpandBagCost(int expand_num);
  static void SendExpandBagReq(int expand_num);
  static void SendGetDisposeEquipNeed(ItemSeries series);
  static void SendFillSourceReq(ItemSeries drugs_series, ItemSeries source_series);
  static void SendDiscardGoldReq(int64_t num);
  static void SendGetCanUpEquipReq();
  static void SendUsePerfectStrengthenTalisman(ItemSeries equip_series, ItemSeries talisman_series, int equip_pos);
  // `item_guid` is an ItemSeries like the other stacks' names, in spite of its own name.
  static void SendUseSpecialItemReq(ItemSpecialType req_id, int reward_type, ItemSeries item_guid);
  static void SendSelectItemReq(int id, int pro, int index, int num);
  static void SendEnterMysticGate(int scene_id, int scene_x, int scene_y);
  static void SendDuiHuanGodEquipReq(int index);

  // Recycling and composing.
  static void SendBagRecycleReq(RecycleFrom from_index, const std::vector<ItemSeries>& series_list);
  // The list is taken by reference and copied into the message, so the caller may change or drop
  // it after the call.
  static void SendBagRecycleSecondPanelReq(int equip_num, int recycle_type, const std::vector<ItemSeries>& equip_list);
  static void SendBagRecycleRewardReq(int equip_num, int recycle_type, int btn_index,
                                      const std::vector<ItemSeries>& equip_list);
  static void EquipRecycle(int recycle_type);
  static void SendEquipDecompose(int decomp_type, ItemSeries series);
  // With the defaults it asks for a single composition: is_onekey_compose is false and compose_num
  // is 1.
  static void SendComposeItem(int compose_type, int secompose_type, int compose_index, bool is_onekey_compose = false,
                              int compose_num = 1);

  // The storage. Pages count from 1.
  static void SendStorageListReq(int storage_id);
  static void SendMoveItemToStorageFromBag(int storage_id, ItemSeries item_series);
  static void SendMoveItemToBagFromStorage(int storage_id, ItemSeries item_series);
  static void SendRemoveStorageItem(int storage_id, ItemSeries item_series);
  static void SendStorageRentInfoReq();
  static void SendStorageMoneyReq(int type, int money_type, int64_t money_num);
  static void SendStorageBuyCell(int cell_id);
  static void SendStorageLockTypeReq();
  // Both passwords default to 0, and the forms below fill in what their operation needs. Prefer
  // those forms, as they pair each operation with its arguments.
  static void SendStorageLockReq(LOCK_OP_ID req_type, int password = 0, int n_password = 0);
  static void SendStorageTempUnlockReq(int password) { SendStorageLockReq(LOCK_OP_ID::OP_UNLOCK, password); }
  // Needs no password, so it sends 0 for both, whereas the unlock above sends the one it is given.
  static void SendStorageRecoveryLockReq() { SendStorageLockReq(LOCK_OP_ID::OP_LOCK); }
  static void SendStorageSetLockReq(int password) { SendStorageLockReq(LOCK_OP_ID::OP_SET_LOCK, password); }
  // The old password goes into `password` and the new one into `n_password`: a change from 12 to
  // 34 sends 12 and 34 in that order. It is the only form that sets the second field.
  static void SendStorageChangeLockReq(int old_password, int new_password) {
    SendStorageLockReq(LOCK_OP_ID::OP_CHG_LOCK, old_password, new_password);
  }
  static void SendStorageDelLockReq(int password) { SendStorageLockReq(LOCK_OP_ID::OP_DEL_LOCK, password); }
};

}  // namespace tavo
