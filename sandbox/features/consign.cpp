// The consignment market: a listing takes the item from the bag, asks a price of 1 to 999,999,999 red diamonds,
// allows ten listings a seller and runs a day; buying pays the seller and removes the listing for everyone; withdrawing
// returns the item. Red diamonds are bought through the payment road (type 4) and exchanged for gold and bound gold.
// A scripted player lists an item with "@bot NAME consign ITEM PRICE" and buys a listing with "@bot NAME buyout".
#include "config/consign_cfg.h"
#include "config/operator_cfg.h"
#include "protocolcommon/protocol/protocol_219_consign.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

constexpr int kMostListings = 10;
constexpr int64_t kMostPrice = 999'999'999;
constexpr double kListingSeconds = 86400;

// One item on sale. Ownership is tested by seller_id; the name inside listing is for show.
struct Listing {
  ConsignListing listing;  // remain_time is the end on the server's clock
  uint32_t seller_id = 0;
};

// New listings are added at the end, so the list runs from oldest to newest.
struct Market {
  std::vector<Listing> listings;
  // Counts up and is not given out twice, so an old handle cannot reach a newer listing.
  int next_handle = 1;
};

// Copies the listings of one seller, or of everyone without a seller. Listings past their end are
// included: they stay until withdrawn, and count towards the seller's limit.
std::vector<ConsignListing> ListingsOf(GameServer& server, std::optional<uint32_t> seller) {
  std::vector<ConsignListing> list;
  for (const Listing& entry : server.State<Market>().listings) {
    if (!seller || entry.seller_id == *seller) list.push_back(entry.listing);
  }
  return list;
}

void SendOwn(GameServer& server, Role& role) {
  std::vector<ConsignListing> own = ListingsOf(server, role.id);
  // Members are initialised in the order written, so the size is read before the list is moved
  // from. Swapping the two would send a count of 0.
  role.Send(SCGetMyConsignItems{.item_num = static_cast<int>(own.size()), .item_list = std::move(own)});
}

void SendMarket(GameServer& server, Role& role) {
  std::vector<ConsignListing> all = ListingsOf(server, std::nullopt);
  role.Send(SCSearchConsignItems{.index = 0, .item_num = static_cast<int>(all.size()), .item_list = std::move(all)});
}

// The reason a listing is refused, or none.
std::optional<std::string> Refusal(GameServer& server, Role& role, const ItemDataWrapper* item, int64_t price) {
  // Must come first, as the next two checks read the item.
  if (!item) return "背包中没有该物品";
  if (item->is_bind != 0) return "绑定物品不能寄售";
  if (GetItemConfig(server, item->item_id).sellBuyType == 0) return "该物品不能寄售";
  if (price < 1 || price > kMostPrice) return "价格须在1到999999999红钻之间";
  // Counts the listings already there, so the tenth is accepted and the eleventh refused.
  if (std::ssize(ListingsOf(server, role.id)) >= kMostListings) return "最多只能同时寄售10件物品";
  return std::nullopt;
}

// Moves an item from the bag to the market. The item is taken before the listing is made, so it is
// never in both places, and a refusal leaves the bag and the market as they were.
bool List(GameServer& server, Role& role, ItemSeries series, int64_t price) {
  if (const auto why = Refusal(server, role, FindStack(role, series), price)) {
    role.Hint(*why);
    return false;
  }
  const std::optional<ItemDataWrapper> item = TakeStack(role, series);
  if (!item) return false;
  Market& market = server.State<Market>();
  const Listing entry{.listing = {.item_data = *item,
                                  .item_handle = market.next_handle++,
                                  .item_price = static_cast<int>(price),
                                  .remain_time = server.Now() + kListingSeconds,
                                  .seller_name = role.name},
                      .seller_id = role.id};
  market.listings.push_back(entry);
  server.Broadcast(SCAddConsignItem{.item_info = entry.listing});
  return true;
}

// Gives the end of the list for an unknown handle. Adding or erasing a listing makes the iterator
// unusable.
std::vector<Listing>::iterator FindListing(GameServer& server, int handle) {
  auto& list = server.State<Market>().listings;
  return std::ranges::find(list, handle, [](const Listing& entry) { return entry.listing.item_handle; });
}

void Withdraw(GameServer& server, Role& role, int handle) {
  const auto entry = FindListing(server, handle);
  // Someone else's listing gets the same hint as a missing one. The end time is not asked, so a
  // seller can also take back a listing that has run out.
  if (entry == server.State<Market>().listings.end() || entry->seller_id != role.id)
    return role.Hint("该物品已不在寄售中");
  // Copied out first, because the erase destroys the entry.
  const ItemDataWrapper item = entry->listing.item_data;
  server.State<Market>().listings.erase(entry);
  PutStack(role, item);
  server.Broadcast(SCDelConsignItem{.item_handle = handle});
}

void Buy(GameServer& server, Role& buyer, int handle) {
  const auto entry = FindListing(server, handle);
  if (entry == server.State<Market>().listings.end()) return buyer.Hint("该物品已被其他玩家购买");
  if (entry->seller_id == buyer.id) return buyer.Hint("不能购买自己寄售的物品");
  if (entry->listing.remain_time <= server.Now()) return buyer.Hint("该物品已过期");
  if (FreeCells(server, buyer) < 1) return buyer.Hint("背包已满");
  // Spending is the last check, so a buyer refused for any other reason pays nothing.
  if (!buyer.Spend(OBJ_ATTR::ACTOR_RED_DIAMONDS, entry->listing.item_price)) return buyer.Hint("红钻不足");
  // The copy outlives the erase; the seller's payment, the item and the price are read from it
  // afterwards.
  const Listing sold = *entry;
  server.State<Market>().listings.erase(entry);
  if (Role* seller = server.FindRole(sold.seller_id))
    seller->Add(OBJ_ATTR::ACTOR_RED_DIAMONDS, sold.listing.item_price);
  PutStack(buyer, sold.listing.item_data);
  server.Broadcast(SCDelConsignItem{.item_handle = handle});
}

// Changes red diamonds into gold and bound gold at the table's rate, taken times the units.
// Without a rate, 5 units cost 5 red diamonds and bring 5 of each.
void Exchange(GameServer& server, Role& role, int units) {
  // A negative number would turn the cost and the gains round, so it stops here along with 0.
  if (units < 1) return;
  const auto& rate = server.Tables().Keep(ConsignmentType).exchangeRedDiamonds;
  const auto count = [](const auto& list, size_t k) -> int64_t {
    return k < list.size() ? list[k].count.value_or(1) : 1;
  };
  const int64_t cost = rate ? count(rate->consumes, 0) : 1;
  std::vector<std::optional<int64_t>> gains;
  // The first award is read as gold and the second as bound gold, by place and not by the award's
  // own type. A missing award or count stands for 1.
  for (size_t k = 0; k < 2; ++k) gains.push_back(rate && k < rate->awards.size() ? rate->awards[k].count : 1);
  if (!role.Spend(OBJ_ATTR::ACTOR_RED_DIAMONDS, cost * units)) return role.Hint("红钻不足");
  role.Add(OBJ_ATTR::ACTOR_GOLD, gains[0].value_or(1) * units);
  role.Add(OBJ_ATTR::ACTOR_BIND_GOLD, gains[1].value_or(1) * units);
}

double RedDiamondsPerMoney(GameServer& server) {
  const auto& rows = server.Tables().Keep(kRedDiamondAuto).recharge_list;
  // The first row sets the rate for every amount: 600 gold for a money of 3 makes 200. The cast
  // keeps fractions, so 5 for 2 is 2.5. An empty table or a money of 0 or less falls back to 2000,
  // which also avoids a division by zero.
  return rows.empty() || rows[0].money <= 0 ? 2000 : static_cast<double>(rows[0].gold) / rows[0].money;
}

}  // namespace

void InstallConsign(GameServer& server) {
  server.On<CSGetMyConsignItemsReq>([&server](Role& role, const CSGetMyConsignItemsReq&) { SendOwn(server, role); });
  server.On<CSSearchConsignItemsReq>(
      [&server](Role& role, const CSSearchConsignItemsReq&) { SendMarket(server, role); });
  server.On<CSConsignItemReq>([&server](Role& role, const CSConsignItemReq& request) {
    role.Send(SCConsignItem{.result = List(server, role, request.item_guid, request.item_price) ? 1 : 0});
  });
  server.On<CSCancelConsignItemReq>([&server](Role& role, const CSCancelConsignItemReq& request) {
    Withdraw(server, role, request.item_handle);
    // Sent after a refusal too; the reason reaches the role as a hint from Withdraw.
    role.Send(SCCancelConsignItem{});
  });
  server.On<CSBuyConsignItemReq>([&server](Role& role, const CSBuyConsignItemReq& request) {
    Buy(server, role, request.item_handle);
    role.Send(SCBuyConsignItem{});
  });
  server.On<CSExchangeDrillReq>(
      [&server](Role& role, const CSExchangeDrillReq& request) { Exchange(server, role, request.red_drill_num); });
  OnRecharge(server, [&server](Role& role, const RechargeType& type, double amount) {
    // Recharges of other codes, and those of code 4 that carry a cmd_id, are left alone here.
    if (type.code != 4 || type.cmd_id) return;
    // The product is cut to whole diamonds only at the end: 1.5 at a rate of 2.5 is 3.75 and gives
    // 3.
    role.Add(OBJ_ATTR::ACTOR_RED_DIAMONDS, static_cast<int64_t>(amount * RedDiamondsPerMoney(server)));
  });

  AddBotAction(server, "consign ITEM PRICE", [&server](Role& bot, Role& player, const GmArgs& args) {
    const ItemDataWrapper item = NewItem(server, static_cast<int>(args.Int(0, 3477)), 1, 0);
    // List takes its item from the seller's bag by series, so the new item has to be put there
    // first. If the listing is refused, the item stays with the bot.
    PutStack(bot, item);
    if (!List(server, bot, item.series, args.Int(1, 100))) player.Hint("寄售失败");
  });
  AddBotAction(server, "buyout", [&server](Role& bot, Role& player, const GmArgs&) {
    // The bot takes the player's oldest listing, or else the oldest of anyone's.
    const auto& list = server.State<Market>().listings;
    const auto mine = std::ranges::find(list, player.id, &Listing::seller_id);
    const auto taken = mine != list.end() ? mine : list.begin();
    if (taken == list.end()) return player.Hint("集市上没有物品");
    // The bot is given exactly the price beforehand, so that Spend in Buy succeeds whatever it
    // owned.
    bot.Add(OBJ_ATTR::ACTOR_RED_DIAMONDS, taken->listing.item_price);
    Buy(server, bot, taken->listing.item_handle);
  });
}

}  // namespace tavo::sandbox
