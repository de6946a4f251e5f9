// The storage's mirror in the bag model: its list, its lock state and its capacity.
#include "base/log.h"
#include "config/bag_config.h"
#include "config/vip_cfg.h"
#include "game/bag/bag_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_200_bag.h"

namespace tavo {

// Mirrors the storage's items in the order they arrive and answers for its lock and capacity.
// Positions count from 1, so a removal moves the later ones down by one. AddStorageList takes a
// page once by its storage_id and returns false for a repeat, until ClearStorage forgets the
// pages.
bool BagData::AddStorageList(const SCStorageList& message) {
  if (!storage_pages_taken_.insert(message.storage_id).second) return false;
  for (const ItemDataWrapper& item : message.storage_list) {
    storage_list_.push_back({.item = item, .storage_id = message.storage_id});
  }
  DispatchEvent(STORAGE_ITEM_CHANGE);
  return true;
}

void BagData::AddOneStorageItem(const SCStorageAddItem& message) {
  storage_list_.push_back({.item = message.item, .storage_id = message.storage_id});
  DispatchEvent(STORAGE_ITEM_CHANGE);
}

void BagData::DelOneStorageItem(int position) {
  if (position >= 1 && position <= std::ssize(storage_list_)) storage_list_.erase(storage_list_.begin() + position - 1);
  DispatchEvent(STORAGE_ITEM_CHANGE);
}

void BagData::ChangeOneStorageItemNum(int position, int64_t num) {
  if (position >= 1 && position <= std::ssize(storage_list_)) storage_list_[position - 1].item.num = num;
}

// The pointer leads into the vector, so it holds only until the list next changes.
const BagData::StorageItem* BagData::GetStorageItem(int position) const {
  return position >= 1 && position <= std::ssize(storage_list_) ? &storage_list_[position - 1] : nullptr;
}

int BagData::GetStorageItemIndexBySeries(ItemSeries series) const {
  const auto found =
      std::ranges::find(storage_list_, series, [](const StorageItem& entry) { return entry.item.series; });
  return found == storage_list_.end() ? -1 : static_cast<int>(found - storage_list_.begin()) + 1;
}

void BagData::SetStorageLockType(LOCKSTATEID lock_type) {
  // The protect dialog picks its text by this number, so a value beyond LOCKED must not be stored.
  if (lock_type > LOCKSTATEID::LOCKED) {
    return Log("the storage lock state {} is unknown; the lock stays as it was", static_cast<int>(lock_type));
  }
  storage_lock_type_ = lock_type;
  DispatchEvent(STORAGE_LOCK_TYPE_CHANGE);
}

// Cells that the role bought count too, or gold would buy cells that never open.
int BagData::GetStorageNum() {
  const auto depot = FindConfig(UserDepotCfg);
  if (!depot) return 0;
  int added = 0;
  const int level = NobleLevelOf(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CUTTING_LEVEL));
  for (const DepotSizes::VipAdd& row : depot->SVipAdd) {
    // Only a row of exactly this level counts; without one nothing is added.
    if (row.svip == level) added = row.count;
  }
  return std::max(depot->default_cells + added, GetOwnedStorageCells());
}

int BagData::GetMaxStorageNum() {
  const auto depot = FindConfig(UserDepotCfg);
  if (!depot) return 0;
  // Takes the last row as the largest addition, so the rows have to be in rising order.
  const int by_vip = depot->default_cells + (depot->SVipAdd.empty() ? 0 : depot->SVipAdd.back().count);
  return std::max(by_vip, STORAGE_FREE_CELLS + static_cast<int>(depot->ActivateGridsNeedYb.size()));
}

int BagData::GetOwnedStorageCells() {
  // The count sits in the upper 16 bits: 0x00480003 gives 0x48, or 72. The unsigned cast keeps a
  // set top bit from making it negative.
  return static_cast<int>(static_cast<uint32_t>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT)) >> 16);
}

void BagData::ClearStorage() {
  storage_list_.clear();
  // Without this AddStorageList would refuse the pages when they come again, and the list would
  // stay empty.
  storage_pages_taken_.clear();
}

}  // namespace tavo
