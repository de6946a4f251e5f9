// Sells the rows of the nine stores, within their limits, and tells the buyer what a purchase brought or why it was
// refused. The limits are never renewed. The mystical shop opens on the charge total of its table, draws six slots from
// its material and equipment rows, renews them every hour or on a paid refresh, and sells each slot once.
#include <fmt/format.h>

#include "config/chongzhi_cfg.h"
#include "config/store_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"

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
  if (row == rows.end()) return false;
  // A refusal says why, so that a tap on 购买 never ends in nothing.
  if (const auto left = PurchasesLeft(role, *row); left && *left < std::max(count, 1)) {
    role.Hint(*left > 0 ? fmt::format("还可购买{}次", *left) : std::string("可购买次数已用完"));
    return false;
  }
  if (count < 1 || count > kMostPurchases) return false;

  const StorePrice price = row->Price();
  const auto purse = PurseOf(price.type);
  if (!purse || !role.Spend(*purse, price.price * count)) {
    role.Hint("货币不足");
    return false;
  }
  role.State<Purchases>().made[row->id] += count;
  const int64_t pieces = int64_t{row->buyOnceCount} * count;
  GiveItem(server, role, row->item, pieces, price.bind);
  if (request.auto_use == 1) UseItems(server, role, row->item, pieces);
  role.Hint(fmt::format("购买成功：获得{}×{}", ItemName(server, row->item), pieces));
  return true;
}

// --- The mystical shop

constexpr double kMysticalPeriod = 3600;
constexpr int kMysticalSlots = 6;
// The discounts that a slot may take. Each slot is an offer below its list price, which the page shows beside the price:
// a slot without a discount would list the same amount twice.
constexpr int kDiscounts[] = {9, 85, 8, 7, 75, 95};

struct Mystical {
  std::vector<MysticalSlot> slots;
  double renew_at = 0;  // on the server's clock
  int refreshes = 0;
  int next_id = 1;
};

void Draw(GameServer& server, Role& role) {
  const SecretShop& table = server.Tables().Keep(SecretShopConfig);
  Mystical& shop = role.State<Mystical>();
  shop.slots.clear();
  shop.renew_at = server.Now() + kMysticalPeriod;
  if (role.State<SCChargeInfoData>().charge_gold_sum < table.payCount) return;
  static constexpr MoneyType kMoneys[] = {MoneyType::Yuanbao, MoneyType::BindYuanbao, MoneyType::Coin};
  for (int k = 0; k < kMysticalSlots; ++k) {
    const bool equip = k % 2 == 1 && !table.equip.empty();
    const auto& rows = equip ? table.equip : table.material;
    if (rows.empty()) break;
    const int index = static_cast<int>(random() % rows.size());
    const MysticalRow& row = rows[index];
    const MoneyType money = kMoneys[random() % std::size(kMoneys)];
    const int64_t list = money == MoneyType::BindYuanbao ? row.bj : money == MoneyType::Coin ? row.jb : row.yb;
    const int zhekou = kDiscounts[random() % std::size(kDiscounts)];
    const int tenths = zhekou < 10 ? zhekou * 10 : zhekou;
    shop.slots.push_back({.shop_id = shop.next_id++,
                          .type = equip ? MysticalSlot::kEquip : MysticalSlot::kMaterial,
                          .index = index + 1,
                          .money_type = static_cast<int>(money),
                          .price = static_cast<int>(list * tenths / 100),
                          .zhekou = zhekou});
  }
}

void SendMystical(GameServer& server, Role& role) {
  Mystical& shop = role.State<Mystical>();
  role.Send(SCMysticalShopInfo{.refre_left_time = std::max(0, static_cast<int>(shop.renew_at - server.Now())),
                               .refre_num = shop.refreshes,
                               .item_list = shop.slots});
}

int RefreshesAllowed(GameServer& server, Role& role) {
  int allowed = server.Tables().Keep(SecretShopConfig).maxRefreshTms;
  const auto& cards = server.Tables().Keep(PrivilegeCardCfg).Pros;
  for (int card = 1; card <= 3 && card <= std::ssize(cards); ++card) {
    if (HoldsPrivilegeCard(role, card)) allowed += cards[card - 1].addSecretShopRsfTms;
  }
  return allowed;
}

void Refresh(GameServer& server, Role& role, int type) {
  Mystical& shop = role.State<Mystical>();
  if (type == 1) {
    if (shop.refreshes >= RefreshesAllowed(server, role)) return role.Hint("今日刷新次数已用完");
    if (!role.Spend(OBJ_ATTR::ACTOR_GOLD, server.Tables().Keep(SecretShopConfig).ybRefresh)) {
      return role.Hint("钻石不足");
    }
    ++shop.refreshes;
    Draw(server, role);
  } else if (shop.renew_at <= server.Now() || shop.slots.empty()) {
    Draw(server, role);
  }
  SendMystical(server, role);
}

void SellSlot(GameServer& server, Role& role, int shop_id) {
  Mystical& shop = role.State<Mystical>();
  const auto slot = std::ranges::find(shop.slots, shop_id, &MysticalSlot::shop_id);
  if (slot == shop.slots.end() || slot->buy_mark == 1) return role.Hint("该商品已售出");
  const SecretShop& table = server.Tables().Keep(SecretShopConfig);
  const auto& rows = slot->type == MysticalSlot::kEquip ? table.equip : table.material;
  if (slot->index < 1 || slot->index > std::ssize(rows)) return;
  const auto purse = PurseOf(static_cast<MoneyType>(slot->money_type));
  if (!purse || !role.Spend(*purse, slot->price)) return role.Hint("货币不足");
  slot->buy_mark = 1;
  const MysticalRow& row = rows[slot->index - 1];
  GiveItem(server, role, row.id, row.count, row.bind);
  SendMystical(server, role);
}

}  // namespace

void InstallStore(GameServer& server) {
  server.On<CSRefreshMysticalItemReq>(
      [&server](Role& role, const CSRefreshMysticalItemReq& request) { Refresh(server, role, request.refresh_type); });
  server.On<CSBuyMysticalItemReq>(
      [&server](Role& role, const CSBuyMysticalItemReq& request) { SellSlot(server, role, request.shop_idx); });
  server.OnRoleEntered([&server](Role& role) { SendLimits(server, role); });
  server.On<CSBuyItemFromStore>([&server](Role& role, const CSBuyItemFromStore& request) {
    role.Send(SCBuyResult{.is_succeed = Sell(server, role, request)});
    SendLimits(server, role);
  });
}

}  // namespace tavo::sandbox
