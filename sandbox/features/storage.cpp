// The storage with its password lock, and the cells that gold buys for the bag and the storage.
#include <algorithm>

#include "base/table_reader.h"
#include "config/bag_config.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

constexpr int kPageSize = 30;
constexpr int kFreeCells = 30;
constexpr int kPages = 10;

struct StoredItem {
  int page = 1;
  ItemDataWrapper item;
};

// The lock has three states: NOT_LOCKED means no password is set, LOCKED bars items from moving,
// and UNLOCKED means a password is set but the storage is open for now.
struct Depot {
  std::vector<StoredItem> items;
  LOCKSTATEID lock = LOCKSTATEID::NOT_LOCKED;
  int password = 0;
};

Depot& DepotOf(Role& role) { return role.State<Depot>(); }

// The high 16 bits of the attribute hold the owned cells: 30 cells are stored as 30 << 16 =
// 1966080. Shifting as unsigned keeps a count of 32768 or more from turning negative.
int OwnedCells(Role& role) { return static_cast<int>(static_cast<uint32_t>(role.Get(ACTOR_STALL_GRID_COUNT)) >> 16); }

// The table's default is a floor: with a default of 30, a role that owns 12 cells still has room
// for 30 stacks, and one that owns 45 has 45.
int Capacity(GameServer& server, Role& role) {
  return std::max(server.Tables().Keep(UserDepotCfg).default_cells, OwnedCells(role));
}

bool Locked(Role& role) { return DepotOf(role).lock == LOCKSTATEID::LOCKED; }

void SendLock(Role& role) { role.Send(SCStoragLockType{.lock_type = DepotOf(role).lock}); }

// The first page with room.
int FreePage(Role& role) {
  // Page 10 is not counted. It is the answer once pages 1 to 9 hold 30 stacks each, so it takes
  // whatever is left over, even past 30.
  for (int page = 1; page < kPages; ++page) {
    if (std::ranges::count(DepotOf(role).items, page, &StoredItem::page) < kPageSize) return page;
  }
  return kPages;
}

// Checks neither lock nor capacity: Deposit does that before it calls, while the storeitem command
// stores regardless.
void Store(Role& role, const ItemDataWrapper& item) {
  const int page = FreePage(role);
  DepotOf(role).items.push_back({page, item});
  role.Send(SCStorageAddItem{.item = item, .storage_id = page});
}

void Deposit(GameServer& server, Role& role, const CSMoveItemToStorageFromBag& request) {
  // Both tests come before TakeStack, so a refused deposit leaves the bag as it was. Capacity
  // counts stacks over all pages, not pieces.
  if (Locked(role) || std::ssize(DepotOf(role).items) >= Capacity(server, role)) return;
  if (const std::optional<ItemDataWrapper> item = TakeStack(role, request.item_series)) Store(role, *item);
}

// A stack that fits onto one of the same kind in the bag joins it.
void TakeOut(GameServer& server, Role& role, const CSMoveItemToBagFromStorage& request) {
  auto& items = DepotOf(role).items;
  const auto found = std::ranges::find(items, request.item_series, [](const StoredItem& s) { return s.item.series; });
  if (Locked(role) || found == items.end()) return;
  // A copy, because the erase below invalidates found while the item is still needed.
  const ItemDataWrapper item = found->item;
  const int dup = GetItemConfig(server, item.item_id).dup;
  const ItemDataWrapper* onto = nullptr;
  // Only a whole stack joins, it is never split: with a dup of 99, 40 pieces do not join 60, but
  // 39 do. If several stacks qualify, the last one visited is used.
  for (const auto& [series, stack] : BagStacks(role)) {
    if (stack.item_id == item.item_id && stack.is_bind == item.is_bind && stack.num + item.num <= dup) onto = &stack;
  }
  // Joining needs no free cell, so a full bag refuses only what cannot join. This must stay ahead
  // of the erase, or the item would be gone from both places.
  if (!onto && FreeCells(server, role) < 1) return;
  items.erase(found);
  role.Send(SCStorageRemoveItem{.item_series = item.series});
  if (onto) {
    ItemDataWrapper joined = *onto;
    joined.num += item.num;
    ChangeStack(role, joined);
  } else {
    PutStack(role, item);
  }
}

// A wrong password or an operation that does not suit the state changes nothing, and the closing
// SendLock still reports the current state.
void ChangeLock(Role& role, const CSStorageLockReq& request) {
  using enum LOCK_OP_ID;
  using enum LOCKSTATEID;
  Depot& depot = DepotOf(role);
  const bool right = request.password == depot.password;
  switch (request.req_type) {
    case OP_SET_LOCK:
      // An empty field comes as 0, which is no password.
      if (depot.lock == NOT_LOCKED && request.password != 0)
        depot = {.items = std::move(depot.items), .lock = LOCKED, .password = request.password};
      break;
    case OP_UNLOCK:
      // The password is kept, which is why OP_LOCK can lock again without asking for it.
      if (depot.lock == LOCKED && right) depot.lock = UNLOCKED;
      break;
    case OP_LOCK:
      if (depot.lock == UNLOCKED) depot.lock = LOCKED;
      break;
    case OP_CHG_LOCK:
      if (depot.lock != NOT_LOCKED && right) depot.password = request.n_password;
      break;
    case OP_DEL_LOCK:
      if (depot.lock != NOT_LOCKED && right) depot.lock = NOT_LOCKED;
      break;
  }
  SendLock(role);
}

// The total is the cell count wanted in the end, not the number to add. prices[0] is the price of
// cell 31, so going from 32 cells to 35 sums prices[2], prices[3] and prices[4].
void BuyStorageCells(GameServer& server, Role& role, int total) {
  const std::vector<int>& prices = server.Tables().Keep(UserDepotCfg).ActivateGridsNeedYb;
  const int owned = OwnedCells(role);
  // The second test keeps the loop's index inside the price list: with 60 prices the highest total
  // is 90.
  if (total <= owned || total - kFreeCells > std::ssize(prices)) return;
  int64_t price = 0;
  // The free cells cost nothing, also for a role that somehow holds fewer.
  for (int cell = std::max(owned - kFreeCells, 0); cell < total - kFreeCells; ++cell) price += prices[cell];
  if (!role.Spend(ACTOR_GOLD, price)) return;
  // Only the high half is replaced; the low 16 bits belong to another value and are carried over.
  role.Set(ACTOR_STALL_GRID_COUNT, (int64_t{total} << 16) | (role.Get(ACTOR_STALL_GRID_COUNT) & 0xffff));
}

void ExpandBag(GameServer& server, Role& role, int count) {
  const BagSizes& sizes = server.Tables().Keep(BagConfig);
  const int64_t bought = role.Get(ACTOR_BAG_BUY_GRID_COUNT);
  // The limit covers default and bought cells together: with 60 default, 20 bought and a max of
  // 100, a count of 20 passes and 21 is refused.
  if (count < 1 || sizes.default_grids + bought + count > sizes.max) return;
  // Here speedCount is the gold price of one cell. The count is widened before multiplying, so a
  // large price does not overflow an int.
  if (role.Spend(ACTOR_GOLD, int64_t{count} * sizes.speedCount)) role.Set(ACTOR_BAG_BUY_GRID_COUNT, bought + count);
}

}  // namespace

void InstallStorage(GameServer& server) {
  // Starting at the 30 free cells makes the first purchase begin at prices[0].
  server.OnRoleCreated([](Role& role) { role.Set(ACTOR_STALL_GRID_COUNT, int64_t{kFreeCells} << 16); });
  server.On<CSStorageListReq>([](Role& role, const CSStorageListReq& request) {
    // A page that holds nothing, or does not exist, is answered with an empty list.
    SCStorageList list{.storage_id = request.storage_id};
    for (const StoredItem& stored : DepotOf(role).items) {
      if (stored.page == request.storage_id) list.storage_list.push_back(stored.item);
    }
    role.Send(list);
  });
  server.On<CSMoveItemToStorageFromBag>(
      [&](Role& role, const CSMoveItemToStorageFromBag& request) { Deposit(server, role, request); });
  server.On<CSMoveItemToBagFromStorage>(
      [&](Role& role, const CSMoveItemToBagFromStorage& request) { TakeOut(server, role, request); });
  server.On<CSStorageLockTypeReq>([](Role& role, const CSStorageLockTypeReq&) { SendLock(role); });
  server.On<CSStorageLockReq>(ChangeLock);
  // The request's cell_id is used as the wanted total.
  server.On<CSStorageBuyCell>(
      [&](Role& role, const CSStorageBuyCell& request) { BuyStorageCells(server, role, request.cell_id); });
  server.On<CSExpandBagReq>(
      [&](Role& role, const CSExpandBagReq& request) { ExpandBag(server, role, request.expand_num); });

  server.Gm("storeitem ID [COUNT] [STACKS]", [&](Role& role, const GmArgs& args) {
    const int item_id = static_cast<int>(args.Int(0));
    if (GetItemConfig(server, item_id).item_id == 0) return;
    // STACKS defaults to 1 and stops at 300, which is ten pages of 30.
    const int64_t stacks = std::clamp<int64_t>(args.Int(2, 1), 1, kPageSize * kPages);
    for (int64_t made = 0; made < stacks; ++made)
      Store(role, NewItem(server, item_id, std::max<int64_t>(args.Int(1, 1), 1)));
  });
}

}  // namespace tavo::sandbox
