// The store activities' pages: the treasure cabinet (act 97), the refreshable shop (act 76) and the rush purchase
// (act 63), whose goods are bought once a stock and restocked at their flush time or for the price of a refresh; the
// daily rush purchase (act 67), each day's goods within their limits; the group purchase (act 99), gifts paid on the
// recharge road, claimed, and refreshed with new picks after a while, whose buyers it counts, other players' among
// them; the direct purchase (act 92) and the charge multiple (act 19), offers paid on the recharge road a limited
// number of times; the exchange list (act 20), paid in points that "actpoints" gives; and the holiday exchange
// (act 58), paid in items. A refused operation takes nothing.
#include <algorithm>
#include <map>

#include "base/log.h"
#include "base/random.h"
#include "config/award.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kCabinet = 97;
constexpr int kShop = 76;
constexpr int kRush = 63;
constexpr int kDailyRush = 67;
constexpr int kGroup = 99;
constexpr int kDirect = 92;
constexpr int kMultiple = 19;
constexpr int kExchange = 20;
constexpr int kHoliday = 58;
// A stock's sold goods are marked in a 32-bit mask, one bit a position, so neither this nor the
// shelf size may go above 32.
constexpr size_t kCabinetSlots = 8;
constexpr size_t kShelfSize = 6;
// Used only for the shop, and only when its configuration has no third entry in `params`.
constexpr int64_t kShopRefreshPrice = 200;
constexpr int64_t kLuckPerRefresh = 10;
// The limit when the configuration gives none: at 10 a refresh, the tenth paid refresh reaches it
// and later ones leave the luck at 100.
constexpr int64_t kLuckTop = 100;
// A claimed gift of the group purchase is refreshed this long after, unless its configuration says otherwise.
constexpr int64_t kGiftRefresh = 3600;
// The other players of the group purchase: one buys a gift every this many seconds.
constexpr int64_t kScriptedBuyerEvery = 600;

// A stock of goods drawn from a configuration's `items`, each bought once.
struct Stock {
  std::vector<int> keys;  // position n holds goods `keys[n - 1]` of `items`, from 1
  // Unix time of the last draw, whether it came from the period running out or from a paid
  // refresh; the period counts from here.
  int64_t drawn_at = 0;
  uint32_t sold = 0;  // position n at bit n - 1
  // A new draw leaves this and the luck as they are, since both belong to the role's progress and
  // not to the goods on show.
  int paid_refreshes = 0;
  int64_t luck = 0;
};

// role.State<StorePages>()
struct StorePages {
  std::map<int, Stock> stocks;  // by activity
  int cabinet_refreshes = 0;
  uint32_t cabinet_claimed = 0;                         // reward i at bit i - 1
  // The day is part of the key, so a new day starts from zero purchases with nothing to reset.
  std::map<std::pair<int, int>, int> day_goods_bought;  // (day, goods) → purchases
  struct Gift {
    // 1 can be bought, 2 is paid and waits to be claimed, 3 is claimed and waits for its refresh,
    // which leads back to 1.
    int state = 1;
    // Pool p, from 0, has its pick in bits 8p to 8p + 7. Picks count from 1, and a zero byte means
    // no pick.
    int64_t picks = 0;
    int64_t refresh_at = 0;  // Unix time of the next refresh of a claimed gift
  };
  std::map<int, Gift> gifts;         // by key
  // Offer 3 of activity 92 is under 92003. The record splits the key again by dividing by 1000, so
  // offer numbers must stay below 1000.
  std::map<int, int> offers_bought;  // (activity * 1000 + offer) → purchases
  // The points ever given. Spending is counted apart in `points_spent`, and the balance is the
  // difference of the two.
  int64_t points = 0;
  int64_t points_spent = 0;
  std::map<int, int> exchanged;  // row → exchanges
};

// server.State<StoreTotals>()
struct StoreTotals {
  std::map<int, int> exchanged;    // row of the exchange list → exchanges by every role
  std::map<int, int> gift_buyers;  // gift of the group purchase → buyers, the scripted players with them
  // Starts at 0, so the first tick with the activity open adds a buyer at once.
  int64_t next_scripted_buyer = 0;
};

Value Config(GameServer& server, int act_id) { return ActivityConfig(server, act_id)["config"]; }

// Entry k of a list, from 1.
Value Entry(const Value& list, int k) {
  // Callers use 0 for "no such position" and rely on getting a null value back, which their
  // `IsObject` checks then refuse.
  if (k < 1) return {};
  // An array is read from 0, so entry 1 is `list[0]`; a number past the end gives a null value.
  if (list.IsArray()) return static_cast<size_t>(k) <= list.Items().size() ? list[static_cast<size_t>(k - 1)] : Value();
  // An object is looked up by the number as text, so entry 3 is the member "3".
  return list[std::to_string(k)];
}

// Loops run from 1 to this count and fetch with `Entry`, so an object's keys must be consecutive
// from "1". With keys "1", "2" and "4" the count is 3, and "4" would never be reached.
size_t Count(const Value& list) { return list.IsArray() ? list.Items().size() : list.Members().size(); }

// Callers make their other checks first, because nothing here gives a price back once it is taken.
bool Pay(Role& role, int money_type, int64_t amount) {
  // Free goods succeed without any price being built or taken.
  if (amount <= 0) return true;
  const Consume price = ActivityPrice(money_type, amount);
  return TakeConsumes(role, std::span(&price, 1));
}

void Refuse(Role& role, int act_id, int index, std::string_view why) {
  // The reason goes to the log only; the player gets result 1 and the index of the refused
  // operation, where a success sends 0.
  Log("[sandbox] activity {}: {}", act_id, why);
  SendActivityResult(role, act_id, 1, index);
}

// Draws without repeats: each picked key leaves the candidates, so no goods take two positions.
// With fewer items than `size` the stock is just shorter: 4 items for a shelf of 6 give 4
// positions. With no items it stays empty, and `StockOf` tries again at its next call.
void Draw(GameServer& server, int act_id, Stock& stock, size_t size) {
  std::vector<int> keys;
  for (size_t k = 1; k <= Count(Config(server, act_id)["items"]); ++k) keys.push_back(static_cast<int>(k));
  stock.keys.clear();
  while (!keys.empty() && stock.keys.size() < size) {
    // The random number runs from 1 to the number of candidates left, and is shifted to an index
    // from 0.
    const size_t pick = static_cast<size_t>(Random::Int(1, static_cast<int>(keys.size())) - 1);
    stock.keys.push_back(keys[pick]);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  stock.drawn_at = server.UnixTime();
  // The bits stand for positions and not for goods, so they must be cleared whenever the keys
  // change, or new goods would show as sold.
  stock.sold = 0;
}

size_t StockSize(int act_id) { return act_id == kCabinet ? kCabinetSlots : kShelfSize; }

// The role's stock of the activity, drawn again once its period has run.
Stock& StockOf(GameServer& server, Role& role, int act_id) {
  // The first access makes an empty stock, which the check below fills. References to map elements
  // survive later insertions, so callers may hold the result while other stocks are added.
  Stock& stock = role.State<StorePages>().stocks[act_id];
  // In seconds. With 0 or less the stock never runs out by time, and only a paid refresh changes
  // it.
  const int64_t period = Config(server, act_id)["params"][0].AsInt64();
  // Checked on access and not by a timer. A stock drawn at 1000 with a period of 3600 is due at
  // 4600; if it is first looked at again at 5000, it is drawn then, and the next draw is due at
  // 8600.
  if (stock.keys.empty() || (period > 0 && server.UnixTime() >= stock.drawn_at + period)) {
    Draw(server, act_id, stock, StockSize(act_id));
  }
  return stock;
}

Value KeyList(const Stock& stock) {
  Value keys = Value::Array();
  // The order must be kept, because purchases and the sold bits both address goods by their
  // position in this list.
  for (const int key : stock.keys) keys.Push(key);
  return keys;
}

// --- The shelves

void Refresh(GameServer& server, Role& role, int act_id) {
  const Value config = Config(server, act_id);
  Stock& stock = StockOf(server, role, act_id);
  // Only the shop limits its paid refreshes. The check comes before the payment, so a refusal here
  // costs nothing.
  if (act_id == kShop && stock.paid_refreshes >= config["maxRefreshTms"].AsInt()) {
    return Refuse(role, act_id, 0, "no refreshes left");
  }
  const Value& price = config["params"][2];
  // The price is in money type 3. A missing price falls back to the default for the shop alone.
  if (!Pay(role, 3, price.IsNull() && act_id == kShop ? kShopRefreshPrice : price.AsInt64())) {
    return Refuse(role, act_id, 0, "not enough yuanbao");
  }
  ++stock.paid_refreshes;
  if (act_id == kShop) {
    const Value& top = config["addMaxLuckyVal"];
    // With the default limit a luck of 90 rises to 100 and then stays there.
    stock.luck = std::min(stock.luck + kLuckPerRefresh, top.IsNull() ? kLuckTop : top.AsInt64());
  }
  // Kept beside the stock's own count because the cabinet's rewards are measured against it.
  if (act_id == kCabinet) ++role.State<StorePages>().cabinet_refreshes;
  // Replaces every position, bought or not, and restarts the period from now.
  Draw(server, act_id, stock, StockSize(act_id));
  SendActivityResult(role, act_id, 0, 0);
}

// Position n of the stock, which the cabinet numbers by slot.
void Buy(GameServer& server, Role& role, int act_id, int n, bool answer = true) {
  Stock& stock = StockOf(server, role, act_id);
  // A position outside the stock becomes key 0, for which `Entry` finds nothing. The refusal that
  // follows also guarantees that n is at least 1 before it is used in a shift.
  const int key = n >= 1 && n <= std::ssize(stock.keys) ? stock.keys[static_cast<size_t>(n - 1)] : 0;
  const Value item = Entry(Config(server, act_id)["items"], key);
  if (!item.IsObject()) return Refuse(role, act_id, n, "no such goods");
  // The shift binds tighter than the `&`, so this reads bit n - 1: position 3 tests the bit of
  // value 4.
  if (stock.sold >> (n - 1) & 1) return Refuse(role, act_id, n, "sold a moment ago");
  if (!Pay(role, item["money_type"].AsInt(), item["money"].AsInt64()))
    return Refuse(role, act_id, n, "not enough money");
  // Marked only once the price is paid, so a failed payment leaves the goods for sale.
  stock.sold |= 1u << (n - 1);
  GiveAwards(server, role, ActivityAwards(item["award"]));
  if (answer) SendActivityResult(role, act_id, 0, n);
}

// Works in two passes, with one payment between them: the first adds up the unsold goods by money
// type, the second marks and gives them. Paying all at once means that the player gets every
// remaining slot or none.
void BuyAllCabinet(GameServer& server, Role& role) {
  Stock& stock = StockOf(server, role, kCabinet);
  std::map<int, int64_t> totals;
  for (size_t n = 1; n <= stock.keys.size(); ++n) {
    const Value item = Entry(Config(server, kCabinet)["items"], stock.keys[n - 1]);
    // Unsold goods at 100 and 50 of type 3 and 20 of type 1 give {1: 20, 3: 150}. Free goods enter
    // their type too, with 0, so an empty map means that nothing is unsold and not that nothing
    // costs money.
    if (!(stock.sold >> (n - 1) & 1)) totals[item["money_type"].AsInt()] += item["money"].AsInt64();
  }
  if (totals.empty()) return Refuse(role, kCabinet, 2, "everything is sold");
  std::vector<Consume> prices;
  for (const auto& [type, amount] : totals) {
    // Types whose goods are all free are left out of the payment.
    if (amount > 0) prices.push_back(ActivityPrice(type, amount));
  }
  if (!TakeConsumes(role, prices)) return Refuse(role, kCabinet, 2, "not enough money");
  for (size_t n = 1; n <= stock.keys.size(); ++n) {
    // Skips what was bought singly before; the first pass did not charge for it either.
    if (stock.sold >> (n - 1) & 1) continue;
    stock.sold |= 1u << (n - 1);
    GiveAwards(server, role, ActivityAwards(Entry(Config(server, kCabinet)["items"], stock.keys[n - 1])["award"]));
  }
  SendActivityResult(role, kCabinet, 0, 2);
}

void ClaimCabinetReward(GameServer& server, Role& role, int i) {
  StorePages& pages = role.State<StorePages>();
  const Value reward = Entry(Config(server, kCabinet)["refreshtimes"], i);
  // Also refuses i below 1, which the shift in the next check needs.
  if (!reward.IsObject()) return Refuse(role, kCabinet, 3, "no such reward");
  if (pages.cabinet_claimed >> (i - 1) & 1) return Refuse(role, kCabinet, 3, "claimed already");
  // The count is a threshold and is not used up: 5 refreshes satisfy a reward for 3 and another
  // for 5.
  if (pages.cabinet_refreshes < reward["times"].AsInt()) return Refuse(role, kCabinet, 3, "too few refreshes");
  if (role.Get(OBJ_ATTR::ACTOR_VIP_GRADE) < reward["viplv"].AsInt()) return Refuse(role, kCabinet, 3, "VIP too low");
  pages.cabinet_claimed |= 1u << (i - 1);
  GiveAwards(server, role, ActivityAwards(reward["award"]));
  SendActivityResult(role, kCabinet, 0, 3);
}

// --- The daily rush purchase

void BuyDayGoods(GameServer& server, Role& role, int k, int day) {
  // The request names the day that it was made for, so one sent for yesterday's goods cannot buy
  // today's under the same number.
  if (day != ActivityDay(server, kDailyRush)) return Refuse(role, kDailyRush, k, "not today's goods");
  // Two steps: the day picks a list from `items`, and k picks the goods in it.
  const Value goods = Entry(Entry(Config(server, kDailyRush)["items"], day), k);
  if (!goods.IsObject()) return Refuse(role, kDailyRush, k, "no such goods today");
  // Makes the entry at 0 for a first purchase. It comes after the checks above, so requests for
  // goods that don't exist leave no entries behind.
  int& bought = role.State<StorePages>().day_goods_bought[{day, k}];
  if (bought >= goods["Maxtimes"].AsInt()) return Refuse(role, kDailyRush, k, "sold out");
  if (!Pay(role, goods["money_type"].AsInt(), goods["money_value"].AsInt64())) {
    return Refuse(role, kDailyRush, k, "not enough money");
  }
  ++bought;
  GiveAwards(server, role, ActivityAwards(goods["award"]));
  SendActivityResult(role, kDailyRush, 0, k);
}

// --- The group purchase

// New picks for a gift: one byte per pool, each a pick that the pool has.
int64_t Picks(const Value& grade) {
  int64_t picks = 0;
  int p = 0;
  for (const Value& pool : grade["award_pool"].Items()) {
    // Only the first four pools get a pick. The bytes of any later ones stay 0, and a claim gives
    // nothing for them.
    if (p >= 4) break;
    const int size = static_cast<int>(Count(pool));
    // Capped at 255 so that the pick fits its byte. Pick 2 from the first pool and 5 from the
    // second make 2 + 5 * 256 = 1282. An empty pool leaves its byte 0 but still takes its place,
    // which keeps the later pools aligned.
    if (size > 0) picks |= static_cast<int64_t>(Random::Int(1, std::min(size, 255))) << (8 * p);
    ++p;
  }
  return picks;
}

// Brings the gifts up to date before handing them out: it adds those the role doesn't have yet and
// renews claimed ones whose time has come. Nothing renews them on a timer, so code that reads or
// changes gifts goes through here.
std::map<int, StorePages::Gift>& GiftsOf(GameServer& server, Role& role) {
  auto& gifts = role.State<StorePages>().gifts;
  const Value grades = Config(server, kGroup)["grade"];
  for (const auto& [key, grade] : grades.Members()) {
    // An existing gift keeps its state and picks; only a new one is drawn.
    auto [gift, made] = gifts.try_emplace(std::atoi(key.c_str()));
    if (made) gift->second.picks = Picks(grade);
    // A paid gift in state 2 is left alone however long it waits, so its picks can't change before
    // the claim.
    if (gift->second.state != 1 && gift->second.state != 2 && server.UnixTime() >= gift->second.refresh_at) {
      gift->second = {.state = 1, .picks = Picks(grade)};
    }
  }
  return gifts;
}

void GiftPaid(GameServer& server, Role& role, double amount) {
  auto& gifts = GiftsOf(server, role);
  // Drops any fraction, as the configured prices are compared as whole yuan.
  const auto rmb = static_cast<int64_t>(amount);
  // The group price applies only while every gift can still be bought. The emptiness check is
  // needed because `all_of` is true for an empty map.
  const bool all_fresh =
      !gifts.empty() && std::ranges::all_of(gifts, [](const auto& g) { return g.second.state == 1; });
  // The group price is tried first, then a single gift whose key equals the yuan paid. With gifts
  // 6, 30 and 68 and a group price of 98, paying 98 moves all three to state 2, and paying 30
  // moves only gift 30.
  if (all_fresh && rmb == Config(server, kGroup)["group_buy_rmb"].AsInt64()) {
    for (auto& [key, gift] : gifts) {
      gift.state = 2;
      ++server.State<StoreTotals>().gift_buyers[key];
    }
  } else if (auto gift = gifts.find(static_cast<int>(rmb)); gift != gifts.end() && gift->second.state == 1) {
    gift->second.state = 2;
    ++server.State<StoreTotals>().gift_buyers[gift->first];
  } else {
    return Log("[sandbox] {} yuan buys no gift of the group purchase", rmb);
  }
  // A payment comes through the recharge and not as a request on this page, so the record is
  // pushed to show the new state.
  SendActivityRecord(server, role, kGroup);
}

void ClaimGift(GameServer& server, Role& role, int key) {
  auto& gifts = GiftsOf(server, role);
  const auto gift = gifts.find(key);
  // Only state 2 passes, which stops a second claim: the first one moves the gift to 3.
  if (gift == gifts.end() || gift->second.state != 2) return Refuse(role, kGroup, key, "no bought gift to claim");
  const Value grade = Config(server, kGroup)["grade"][std::to_string(key)];
  int p = 0;
  for (const Value& pool : grade["award_pool"].Items()) {
    // Unpacks in the order in which `Picks` packed: 1282 gives pick 2 for the first pool, 5 for
    // the second and 0 from then on.
    const int pick = static_cast<int>((gift->second.picks >> (8 * p++)) & 0xff);
    const Value award = Entry(pool, pick);
    // A zero byte finds no entry and gives nothing. The single award is wrapped in a list to be
    // read like the other award lists.
    if (award.IsObject()) GiveAwards(server, role, ActivityAwards(Value::Array({award})));
  }
  const Value period = Config(server, kGroup)["refresh_time"];
  gift->second.state = 3;
  // Only a missing period takes the default. A configured 0 is kept and makes the gift due for
  // renewal at the next `GiftsOf`.
  gift->second.refresh_at = server.UnixTime() + (period.IsNull() ? kGiftRefresh : period.AsInt64());
  SendActivityResult(role, kGroup, 0, key);
}

// Each gift's buyers, the scripted players' among them, go into its record.
Value GroupRecord(GameServer& server, Role& role) {
  Value gifts = Value::Array();
  for (const auto& [key, gift] : GiftsOf(server, role)) {
    // Only a claimed gift has time left to show, and it is never sent as negative.
    const int64_t left =
        gift.state == 1 || gift.state == 2 ? 0 : std::max<int64_t>(gift.refresh_at - server.UnixTime(), 0);
    gifts.Push(Value::Object({{"key", key},
                              {"state", gift.state},
                              {"sign", gift.picks},
                              {"left_time", left},
                              {"buyers", server.State<StoreTotals>().gift_buyers[key]}}));
  }
  return Value::Object({{"rank_list", gifts}});
}

void ScriptedBuyers(GameServer& server) {
  StoreTotals& totals = server.State<StoreTotals>();
  // Runs on every tick, so the time check is what spaces the buyers out.
  if (!ActivityOpen(server, kGroup) || server.UnixTime() < totals.next_scripted_buyer) return;
  // Counted from now and not from the time missed, so a long pause isn't made up for: if the buyer
  // was due at 1000 and the tick comes at 5000, one buyer is added and the next is due at 5600.
  totals.next_scripted_buyer = server.UnixTime() + kScriptedBuyerEvery;
  const Value grades = Config(server, kGroup)["grade"];
  // Without gifts there is no valid range to pick from.
  if (grades.Members().empty()) return;
  // Picks a place among the members and not a key; the key found there, a number as text, names
  // the gift.
  const int pick = Random::Int(1, static_cast<int>(grades.Members().size()));
  ++totals.gift_buyers[std::atoi(grades.Members()[static_cast<size_t>(pick - 1)].key.c_str())];
}

// --- The real-money offers

void OfferPaid(GameServer& server, Role& role, int act_id, double amount) {
  const auto rmb = static_cast<int64_t>(amount);
  // The direct purchase keeps its offers under `paycfg`, while the charge multiple's whole
  // configuration is the list.
  const Value offers = act_id == kDirect ? Config(server, kDirect)["paycfg"] : Config(server, kMultiple);
  for (size_t k = 1; k <= Count(offers); ++k) {
    const Value offer = Entry(offers, static_cast<int>(k));
    // An offer is recognised by its price alone, and the first match ends the search, so the
    // offers of one activity need different prices.
    if (offer["rmb"].AsInt64() != rmb) continue;
    int& bought = role.State<StorePages>().offers_bought[act_id * 1000 + static_cast<int>(k)];
    if (bought >= offer["max_tms"].AsInt()) return Log("[sandbox] the offer of {} yuan is sold out", rmb);
    ++bought;
    if (act_id == kDirect) GiveAwards(server, role, ActivityAwards(offer["awards"]));
    if (act_id == kMultiple) {
      // The charge multiple pays out yuanbao, with the amount taken from the offer's `zs_count`.
      const Award diamonds{.type = tagAwardType::qatYuanbao, .count = offer["zs_count"].AsInt64()};
      GiveAwards(server, role, std::span(&diamonds, 1));
    }
    return SendActivityRecord(server, role, act_id);
  }
  Log("[sandbox] no offer of {} yuan in activity {}", rmb, act_id);
}

Value OffersRecord(Role& role, int act_id) {
  Value bought = Value::Array();
  for (const auto& [key, count] : role.State<StorePages>().offers_bought) {
    // Key 92003 belongs to activity 92 and is sent as offer 3. Offers that the role never paid for
    // have no entry and are left out.
    if (key / 1000 == act_id) bought.Push(Value::Object({{"zs_num", key % 1000}, {"change_time", count}}));
  }
  return Value::Object({{"rechaege_data", bought}});
}

// --- The exchanges

void Exchange(GameServer& server, Role& role, int i) {
  StorePages& pages = role.State<StorePages>();
  const Value row = Entry(Config(server, kExchange), i);
  if (!row.IsObject()) return Refuse(role, kExchange, i, "no such exchange");
  const int64_t cost = row["cost"].AsInt64();
  // Compares with the balance, not with the points ever given: 500 given and 450 spent refuse a
  // cost of 60.
  if (pages.points - pages.points_spent < cost) return Refuse(role, kExchange, i, "not enough points");
  // The code holds `fullDress` against this role's own exchanges and `personal` against those of
  // all roles together. A limit of 0 means none.
  const int own = row["fullDress"].AsInt();
  const int all = row["personal"].AsInt();
  if (own > 0 && pages.exchanged[i] >= own) return Refuse(role, kExchange, i, "the player's limit is reached");
  if (all > 0 && server.State<StoreTotals>().exchanged[i] >= all) {
    return Refuse(role, kExchange, i, "the server's limit is reached");
  }
  // Every check is behind this point, so the points and both counts move together. The counts grow
  // even without a limit, because the record shows them.
  pages.points_spent += cost;
  ++pages.exchanged[i];
  ++server.State<StoreTotals>().exchanged[i];
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kExchange, 0, i);
}

void HolidayExchange(GameServer& server, Role& role, int i) {
  const Value row = Entry(Config(server, kHoliday)["exchanges"], i);
  if (!row.IsObject()) return Refuse(role, kHoliday, i, "no such exchange");
  // The payment is the last check, and the only limit on how often a row can be exchanged is what
  // the player holds.
  if (!TakeConsumes(role, ActivityConsumes(row["consume"]))) return Refuse(role, kHoliday, i, "too few items");
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kHoliday, 0, i);
}

}  // namespace

// Registers the handlers that link the functions above to requests, ticks and recharges. They hold
// the server by reference, so it must outlive them; the activity number is captured by value, as
// the loop variable is gone when they run.
void InstallActStorePages(GameServer& server) {
  for (const int act_id : {kShop, kRush}) {
    OnActivityRecord(server, act_id, [&server, act_id](Role& role) {
      // Building the record can itself draw a new stock, so what the player sees is never past its
      // period.
      const Stock& stock = StockOf(server, role, act_id);
      return Value::Object({{"item_list", KeyList(stock)},
                            {"flush_time", stock.drawn_at},
                            {"flush_num", stock.paid_refreshes},
                            {"luck_num", stock.luck},
                            {"sign", stock.sold}});
    });
    OnActivityOperation(server, act_id, [&server, act_id](Role& role, const CSSendActivityBrillantReq& request) {
      // Index 0 asks for a refresh, which is free for this use because positions count from 1.
      if (request.activity_index == 0) return Refresh(server, role, act_id);
      Buy(server, role, act_id, request.activity_index);
    });
  }
  OnActivityRecord(server, kCabinet, [&server](Role& role) {
    const Stock& stock = StockOf(server, role, kCabinet);
    const StorePages& pages = role.State<StorePages>();
    return Value::Object({{"cabinet_list", KeyList(stock)},
                          {"sign", stock.sold},
                          {"flush_times", pages.cabinet_refreshes},
                          {"flush_sign", pages.cabinet_claimed},
                          {"cabinet_flush_time", stock.drawn_at}});
  });
  OnActivityOperation(server, kCabinet, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    // Here the index chooses the operation, and `act_tag` carries the slot or the reward number
    // where one is needed.
    switch (request.activity_index) {
      case 0: return Refresh(server, role, kCabinet);
      case 1: return Buy(server, role, kCabinet, request.act_tag);
      case 2: return BuyAllCabinet(server, role);
      case 3: return ClaimCabinetReward(server, role, request.act_tag);
      default: return Refuse(role, kCabinet, request.activity_index, "no such operation");
    }
  });
  OnActivityRecord(server, kDailyRush, [&server](Role& role) {
    const int day = ActivityDay(server, kDailyRush);
    const Value goods = Entry(Config(server, kDailyRush)["items"], day);
    Value rows = Value::Array();
    uint32_t sold_out = 0;
    for (size_t k = 1; k <= Count(goods); ++k) {
      const int bought = role.State<StorePages>().day_goods_bought[{day, static_cast<int>(k)}];
      // The mask has room for 32 goods. The test on k comes before the shift, as shifting a 32-bit
      // value by 32 or more is undefined; goods beyond that still get their row.
      if (bought >= Entry(goods, static_cast<int>(k))["Maxtimes"].AsInt() && k <= 32) sold_out |= 1u << (k - 1);
      // `spare_times` carries the purchases made so far, not those left.
      rows.Push(Value::Object({{"idx", static_cast<int>(k)}, {"spare_times", bought}}));
    }
    return Value::Object({{"act_day", day}, {"item_list", rows}, {"sign", sold_out}});
  });
  OnActivityOperation(server, kDailyRush, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    // The index is the number of the goods, and `act_tag` is the day that they were shown for.
    BuyDayGoods(server, role, request.activity_index, request.act_tag);
  });
  OnActivityRecord(server, kGroup, [&server](Role& role) { return GroupRecord(server, role); });
  OnActivityOperation(server, kGroup, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    ClaimGift(server, role, request.activity_index);
  });
  server.OnTick([&server](double) { ScriptedBuyers(server); });
  OnRecharge(server, [&server](Role& role, const RechargeType& type, double amount) {
    // The recharge type's code is compared with the activity numbers, and a payment for a closed
    // activity is passed over here.
    if (!type.cmd_id || !ActivityOpen(server, type.code)) return;
    if (type.code == kGroup) GiftPaid(server, role, amount);
    if (type.code == kDirect || type.code == kMultiple) OfferPaid(server, role, type.code, amount);
  });
  for (const int act_id : {kDirect, kMultiple}) {
    OnActivityRecord(server, act_id, [act_id](Role& role) { return OffersRecord(role, act_id); });
  }
  OnActivityRecord(server, kExchange, [&server](Role& role) {
    const StorePages& pages = role.State<StorePages>();
    Value own = Value::Array();
    Value all = Value::Array();
    for (size_t i = 1; i <= Count(Config(server, kExchange)); ++i) {
      // Looking a row up with `[]` adds a 0 for one never exchanged, so both lists have an entry
      // for every row, row i at index i - 1. It also needs a map that can be changed, which
      // `pages` doesn't offer.
      own.Push(role.State<StorePages>().exchanged[static_cast<int>(i)]);
      all.Push(server.State<StoreTotals>().exchanged[static_cast<int>(i)]);
    }
    return Value::Object({{"mine_num", pages.points - pages.points_spent}, {"num_list", own}, {"num_2_list", all}});
  });
  OnActivityOperation(server, kExchange, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    Exchange(server, role, request.activity_index);
  });
  OnActivityOperation(server, kHoliday, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    HolidayExchange(server, role, request.activity_index);
  });
  server.Gm("actpoints N", [&server](Role& role, const GmArgs& args) {
    role.State<StorePages>().points += args.Int(0);
    // The points are kept even while the exchange is closed; only the push of the record depends
    // on it being open.
    if (ActivityOpen(server, kExchange)) SendActivityRecord(server, role, kExchange);
  });
}

}  // namespace tavo::sandbox
