// Sells the rows of the nine stores, within their limits. The limits are never renewed.
#include "config/store_cfg.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

// By row id.
struct Purchases {
  std::map<int, int> made;
};

std::vector<StoreRow> AllRows(GameServer& server) {
  std::vector<StoreRow> rows;
  for (const char* name : SHOP_CFG_NAME) {
    const auto file = server.Tables().Get(kStoreTables, name);
    if (!file->empty()) std::ranges::copy(file->front().items, std::back_inserter(rows));
  }
  return rows;
}

// Nothing for a row without a limit.
std::optional<int> PurchasesLeft(Role& role, const StoreRow& row) {
  const int limit = row.dayLimit > 0 ? row.dayLimit : row.LimitBuyCount;
  return limit > 0 ? std::optional(limit - role.State<Purchases>().made[row.id]) : std::nullopt;
}

void SendLimits(GameServer& server, Role& role) {
  SCShopLimitInfo limits;
  for (const StoreRow& row : AllRows(server)) {
    if (const auto left = PurchasesLeft(role, row)) limits.shop_limit_list.push_back({row.id, *left});
  }
  role.Send(limits);
}

bool Sell(GameServer& server, Role& role, const CSBuyItemFromStore& request) {
  const auto rows = AllRows(server);
  const auto row = std::ranges::find(rows, request.buy_id, &StoreRow::id);
  const int count = request.buy_count;
  if (row == rows.end() || count < 1 || count > PurchasesLeft(role, *row).value_or(kMostPurchases)) return false;

  const StorePrice price = row->Price();
  const auto purse = PurseOf(price.type);
  if (!purse || !role.Spend(*purse, price.price * count)) return false;
  role.State<Purchases>().made[row->id] += count;
  const int64_t pieces = int64_t{row->buyOnceCount} * count;
  GiveItem(server, role, row->item, pieces, price.bind);
  if (request.auto_use == 1) UseItems(server, role, row->item, pieces);
  return true;
}

}  // namespace

void InstallStore(GameServer& server) {
  server.OnRoleEntered([&server](Role& role) { SendLimits(server, role); });
  server.On<CSBuyItemFromStore>([&server](Role& role, const CSBuyItemFromStore& request) {
    role.Send(SCBuyResult{.is_succeed = Sell(server, role, request)});
    SendLimits(server, role);
  });
}

}  // namespace tavo::sandbox
