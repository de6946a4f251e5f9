// The shop activities' pages: the special offers (act 44) bought once each from a shelf that is drawn again after a
// period or for a price, the super exchange (act 65) within its player's and server's limits, the flash-sale gift
// (act 56) and the grade purchase (act 68) bought level by level, the gift grid (act 48), each gift level by level,
// the score ranking (act 55) with its thresholds and score shop, the holiday hand-in (act 110) and the day's
// super-value gifts (act 12). A purchase checks the price, the sold mark, the limit and the money, and a refused one
// takes nothing.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "base/table_reader.h"
#include "config/award.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

// Registers a record handler and an operation handler for each of eight shop activities, with the
// role's progress in ShopPages and the server-wide exchange counts in ShopTotals. Rows are looked
// up in the activity's configuration at each request, and request numbers start at 1 while the
// lists are indexed from 0. A purchase validates the row, then the limit or sold mark, then takes
// the price, and only after that marks the sale, gives the awards and replies. Handlers that
// return early through RefuseActivity rely on this order to leave money and marks alone. A new-day
// handler clears the counts that are kept per day.
constexpr int kOffers = 44;
constexpr int kExchange = 65;
constexpr int kFlashSale = 56;
constexpr int kGiftGrid = 48;
constexpr int kScoreRank = 55;
constexpr int kGrades = 68;
constexpr int kHoliday = 110;
constexpr int kSuperValue = 12;
constexpr int kShelfSize = 3;
constexpr int64_t kDefaultRefreshPrice = 200;
constexpr int64_t kLuckPerRefresh = 10;
constexpr int64_t kLuckTop = 100;
constexpr int64_t kHappinessPerHandIn = 20;
// The special offers' price in charge points: one point for every 10 gold charged.
constexpr int64_t kGoldPerPoint = 10;

// role.State<ShopPages>()
struct ShopPages {
  // Holds offer numbers, not positions: a shelf of {4, 1, 6} means that buying position 2 buys
  // offer 1.
  std::vector<int> shelf;  // position n holds an offer of the configured `items`, from 1
  int64_t shelf_time = 0;  // when the shelf was drawn
  int paid_refreshes = 0;
  int64_t luck = 0;
  uint32_t offers_bought = 0;  // shelf position n at bit n - 1
  // Kept apart from score_spent, so the same charged gold counts in full both for the offers'
  // points and for the ranking's score.
  int64_t points_spent = 0;
  std::map<int, int> exchanged;  // offer → exchanges
  uint32_t flash_bought = 0;     // level k at bit k - 1
  // Four bits for each of eight gifts fill the 32 bits exactly, which is why BuyGrid refuses a
  // gift above 8 or a level above 4.
  uint32_t grid_levels = 0;      // gift n's levels in bits 4(n - 1) to 4n - 1
  int64_t score_spent = 0;
  uint32_t thresholds_claimed = 0;   // threshold k at bit k - 1
  std::map<int, int> grades_bought;  // pack → grades
  int64_t happiness = 0;
  int happy_claims = 0;                                 // today's
  // The day is part of the key, so a new activity day starts from zero purchases without any
  // reset.
  std::map<std::pair<int, int>, int> day_goods_bought;  // (activity day, goods) → purchases
};

// server.State<ShopTotals>()
struct ShopTotals {
  std::map<int, int> exchanged;  // offer → exchanges by every role
};

// The balance is derived at each call and not stored. Division is applied to the whole sum, so
// small charges add up: 1255 gold gives 125 points, and with 100 spent 25 remain. Spending must
// therefore raise points_spent and leave the charge sum alone.
int64_t PointsOf(Role& role) {
  return role.State<SCChargeInfoData>().charge_gold_sum / kGoldPerPoint - role.State<ShopPages>().points_spent;
}

// Draws the shelf again: distinct offers by the seeded random source, none of them bought.
void DrawShelf(GameServer& server, ShopPages& pages) {
  std::vector<int> keys;
  const size_t items = ActivityConfig(server, kOffers)["config"]["items"].Items().size();
  for (size_t k = 1; k <= items; ++k) keys.push_back(static_cast<int>(k));
  pages.shelf.clear();
  // Each drawn key is erased, which keeps the offers distinct: from {1, 2, 3, 4, 5}, index 1 takes
  // offer 2 and leaves {1, 3, 4, 5}. With fewer than three offers configured the loop stops when
  // the keys run out, and the shelf is shorter.
  while (!keys.empty() && pages.shelf.size() < kShelfSize) {
    const size_t pick = static_cast<size_t>(Random::Int(1, static_cast<int>(keys.size())) - 1);
    pages.shelf.push_back(keys[pick]);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  // Any draw, paid or timed, restarts the period from now.
  pages.shelf_time = server.UnixTime();
  // The bits mark positions, so they must be cleared together with the shelf; otherwise a new
  // offer would appear sold because of the one it replaced.
  pages.offers_bought = 0;
}

// The shelf of the role's record: drawn again once its period has run.
ShopPages& OffersOf(GameServer& server, Role& role) {
  ShopPages& pages = role.State<ShopPages>();
  const int64_t period = ActivityConfig(server, kOffers)["config"]["params"][0].AsInt64();
  // No timer is involved; the shelf is renewed when someone next asks for it. Drawn at time 1000
  // with a period of 600, it is replaced by the first call at 1600 or later. A period of 0 turns
  // the timed renewal off, and an empty shelf is drawn whatever the period.
  if (pages.shelf.empty() || (period > 0 && server.UnixTime() >= pages.shelf_time + period)) DrawShelf(server, pages);
  return pages;
}

void RefreshOffers(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kOffers)["config"];
  ShopPages& pages = OffersOf(server, role);
  if (pages.paid_refreshes >= config["maxRefreshTms"].AsInt())
    return RefuseActivity(role, kOffers, 0, "no refreshes left");
  const Value& price = config["params"][2];
  // Only a missing price falls back to 200; a configured 0 stays 0, which is why IsNull is tested
  // rather than the amount.
  const Consume cost = ActivityPrice(3, price.IsNull() ? kDefaultRefreshPrice : price.AsInt64());
  if (!TakeConsumes(role, std::span(&cost, 1))) return RefuseActivity(role, kOffers, 0, "not enough money");
  ++pages.paid_refreshes;
  // Luck rises by 10 for each paid refresh and stops at 100, so ten refreshes from 0 fill it.
  // Timed draws do not add to it.
  pages.luck = std::min(pages.luck + kLuckPerRefresh, kLuckTop);
  DrawShelf(server, pages);
  SendActivityResult(role, kOffers, 0, 0);
}

void BuyOffer(GameServer& server, Role& role, int n) {
  const Value items = ActivityConfig(server, kOffers)["config"]["items"];
  ShopPages& pages = OffersOf(server, role);
  // Position n is read after any renewal that is due, so it refers to the shelf as it stands now.
  // Key 0 stands for no offer, since offers are numbered from 1.
  const int key = n >= 1 && n <= std::ssize(pages.shelf) ? pages.shelf[static_cast<size_t>(n - 1)] : 0;
  // One branch is a temporary, so the conditional yields a temporary Value, and binding it to a
  // const reference keeps it alive to the end of the function. The same form is used for the rows
  // of the other shops.
  const Value& item = key >= 1 ? items[static_cast<size_t>(key - 1)] : Value();
  if (!item.IsObject()) return RefuseActivity(role, kOffers, n, "no such offer");
  // The item check above has already ruled out n below 1, which would make the shift count
  // negative.
  if (pages.offers_bought >> (n - 1) & 1) return RefuseActivity(role, kOffers, n, "the offer is sold");
  const int64_t money = item["money"].AsInt64();
  // An offer with a positive `money` is paid in that currency; otherwise its `paypoint` is charged
  // against the points balance. The two are never combined.
  if (money > 0) {
    const Consume price = ActivityPrice(item["money_type"].AsInt(), money);
    if (!TakeConsumes(role, std::span(&price, 1))) {
      // Used only for the wording of the hint. A type outside 0 to 3 gets the last name, so the
      // index stays within the array.
      static constexpr const char* kMoneyNames[] = {"绑定金币", "金币", "绑定钻石", "钻石"};
      const int type = item["money_type"].AsInt();
      role.Hint(std::string(type >= 0 && type <= 3 ? kMoneyNames[type] : "钻石") + "不足，无法购买");
      return RefuseActivity(role, kOffers, n, "not enough money");
    }
  } else {
    const int64_t points = item["paypoint"].AsInt64();
    if (PointsOf(role) < points) {
      role.Hint("充值点数不足，需要" + std::to_string(points) + "点，你有" + std::to_string(PointsOf(role)) + "点");
      return RefuseActivity(role, kOffers, n, "not enough charge points");
    }
    pages.points_spent += points;
  }
  pages.offers_bought |= 1u << (n - 1);
  GiveAwards(server, role, ActivityAwards(item["award"]));
  SendActivityResult(role, kOffers, 0, n);
}

void Exchange(GameServer& server, Role& role, int i) {
  const Value rows = ActivityConfig(server, kExchange)["config"];
  const Value& row = i >= 1 ? rows[static_cast<size_t>(i - 1)] : Value();
  if (!row.IsObject()) return RefuseActivity(role, kExchange, i, "no such exchange");
  // Indexing the map creates a zero count on first use, so a new offer needs no setup. It comes
  // after the row check, so numbers without a row add no entries. References into a std::map stay
  // valid when other entries are added.
  int& mine = role.State<ShopPages>().exchanged[i];
  int& all = server.State<ShopTotals>().exchanged[i];
  const int personal = row["personLimit"].AsInt();
  const int system = row["systemLimit"].AsInt();
  // A limit of 0 or less means no limit. With a personal limit of 2 and a system limit of 100, a
  // role is refused at its third exchange, or earlier once all roles together have made 100.
  if ((personal > 0 && mine >= personal) || (system > 0 && all >= system)) {
    return RefuseActivity(role, kExchange, i, "the limit is reached");
  }
  const std::vector<Consume> price = ActivityConsumes(row["consume"]);
  // A row without a price is free and skips the payment. Both counts rise only after this point,
  // so a failed payment uses up neither limit.
  if (!price.empty() && !TakeConsumes(role, price)) return RefuseActivity(role, kExchange, i, "the price is not held");
  ++mine;
  ++all;
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kExchange, 0, i);
}

// A level is bought only after the one below it; its `money` is a type and a count.
bool PayLevel(Role& role, const Value& level) {
  // The configured number is cast straight to an award type, with 15 when it is missing.
  // PayGridLevel instead converts a money type through ActivityPrice, so the two helpers cannot be
  // swapped.
  const Consume price{.type = static_cast<tagAwardType>(level["money"]["type"].AsInt(15)),
                      .id = 0,
                      .count = level["money"]["count"].AsInt64()};
  return TakeConsumes(role, std::span(&price, 1));
}

void BuyFlash(GameServer& server, Role& role, int level) {
  const Value levels = ActivityConfig(server, kFlashSale)["config"]["GiftLevels"];
  uint32_t& bought = role.State<ShopPages>().flash_bought;
  const Value& row = level >= 1 ? levels[static_cast<size_t>(level - 1)] : Value();
  if (!row.IsObject()) return RefuseActivity(role, kFlashSale, level, "no such level");
  // The right side is a mask of all lower levels: for level 3 it is binary 11, and for level 1 it
  // is 0. Requiring equality enforces the order and also refuses a level already bought, since its
  // own bit would then be set.
  if (bought != (1u << (level - 1)) - 1) return RefuseActivity(role, kFlashSale, level, "not the level on sale");
  if (!PayLevel(role, row)) return RefuseActivity(role, kFlashSale, level, "not enough money");
  bought |= 1u << (level - 1);
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kFlashSale, 0, level);
}

// Counts the set bits in gift n's group of four. For n = 2 that is bits 4 to 7, so a word of 0x30
// gives level 2. The count equals the highest level bought because BuyGrid sets the bits in order.
int GridLevel(uint32_t word, int n) {
  int level = 0;
  for (int bit = 4 * (n - 1); bit < 4 * n; ++bit) level += (word >> bit) & 1;
  return level;
}

// The gift grid's `money.type` is a money type, as its page reads it.
bool PayGridLevel(Role& role, const Value& level) {
  const Consume price = ActivityPrice(level["money"]["type"].AsInt(3), level["money"]["count"].AsInt64());
  return TakeConsumes(role, std::span(&price, 1));
}

void BuyGrid(GameServer& server, Role& role, int n, int level) {
  const Value gifts = ActivityConfig(server, kGiftGrid)["config"];
  const Value& gift = n >= 1 && n <= 8 ? gifts[static_cast<size_t>(n - 1)] : Value();
  uint32_t& word = role.State<ShopPages>().grid_levels;
  if (!gift.IsObject()) return RefuseActivity(role, kGiftGrid, n, "no such gift");
  const Value& row = level >= 1 && level <= 4 ? gift["GiftLevels"][static_cast<size_t>(level - 1)] : Value();
  // Only the level just above the current one is accepted: with two levels bought, level 3 passes
  // while 2 and 4 are refused.
  if (!row.IsObject() || GridLevel(word, n) != level - 1)
    return RefuseActivity(role, kGiftGrid, n, "not the level on sale");
  if (!PayGridLevel(role, row)) return RefuseActivity(role, kGiftGrid, n, "not enough money");
  // Gift 2 at level 3 sets bit 4 + 2 = 6.
  word |= 1u << (4 * (n - 1) + level - 1);
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kGiftGrid, 0, n);
}

// --- The score ranking: one point of score for every 10 gold charged, less what the shop took.

int64_t ScoreOf(Role& role) {
  // Works like PointsOf but subtracts score_spent, so purchases in the score shop lower the score
  // while those of the special offers do not.
  return role.State<SCChargeInfoData>().charge_gold_sum / kGoldPerPoint - role.State<ShopPages>().score_spent;
}

void ClaimThreshold(GameServer& server, Role& role, int k) {
  const Value rows = ActivityConfig(server, kScoreRank)["config"]["exchange"];
  const Value& row = k >= 1 && k <= 32 ? rows[static_cast<size_t>(k - 1)] : Value();
  uint32_t& claimed = role.State<ShopPages>().thresholds_claimed;
  if (!row.IsObject()) return RefuseActivity(role, kScoreRank, k, "no such threshold");
  if (claimed >> (k - 1) & 1) return RefuseActivity(role, kScoreRank, k, "the threshold is claimed");
  // The threshold is compared with the score left after spending, and claiming it takes no score.
  // With 125 earned and 50 spent, a threshold of 100 is refused until more is charged; one claimed
  // earlier stays claimed.
  if (ScoreOf(role) < row["score"].AsInt64()) return RefuseActivity(role, kScoreRank, k, "the score is short");
  claimed |= 1u << (k - 1);
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kScoreRank, 0, k);
}

// A goods item costs its `consume`, or its `score` when that costs nothing.
void BuyWithScore(GameServer& server, Role& role, int k) {
  const Value rows = ActivityConfig(server, kScoreRank)["config"]["buyItem"];
  const Value& row = k >= 1 ? rows[static_cast<size_t>(k - 1)] : Value();
  if (!row.IsObject()) return RefuseActivity(role, kScoreRank, k, "no such goods");
  const Value& consume = row["consume"];
  // `consume` may be a single object or a list, so a lone object is wrapped to give
  // ActivityConsumes a list in both cases.
  std::vector<Consume> price = ActivityConsumes(consume.IsObject() ? Value::Array({consume}) : consume);
  // The count is optional, and a missing one is treated as 0. An empty list or a first count of 0
  // therefore falls through to the score price.
  if (!price.empty() && price.front().count.value_or(0) > 0) {
    if (!TakeConsumes(role, std::span(&price.front(), 1)))
      return RefuseActivity(role, kScoreRank, k, "the price is not held");
  } else {
    const int64_t score = row["score"].AsInt64();
    if (ScoreOf(role) < score) return RefuseActivity(role, kScoreRank, k, "the score is short");
    // This is how score is paid: ScoreOf subtracts this total, so the new balance shows up in the
    // next record and in later threshold checks.
    role.State<ShopPages>().score_spent += score;
  }
  const std::vector<Award> goods = ActivityAwards(row["award"]);
  // Only the first award of the row is given, as only the first entry of its price is charged.
  if (!goods.empty()) GiveAwards(server, role, std::span(&goods.front(), 1));
  SendActivityResult(role, kScoreRank, 0, k);
}

// --- The grade purchase: each pack's grades in order; an award's id may be a table by sex + 1, then profession.

int AwardIdFor(Role& role, const Value& id) {
  // A plain id is returned as it is, and a table may stop at the sex level if all professions
  // share one id. With {{101, 102}, {201, 202}}, sex 1 and profession 2 give 202.
  if (!id.IsTable()) return id.AsInt();
  const Value& by_sex = id[static_cast<size_t>(role.Get(OBJ_ATTR::ACTOR_SEX))];
  if (!by_sex.IsTable()) return by_sex.AsInt();
  // A profession of 0 is raised to 1 so that the index below cannot go negative; such a role gets
  // the first entry.
  const int64_t prof = std::max<int64_t>(role.Get(OBJ_ATTR::ACTOR_PROF), 1);
  return by_sex[static_cast<size_t>(prof - 1)].AsInt();
}

void BuyGrade(GameServer& server, Role& role, int pack) {
  const Value packs = ActivityConfig(server, kGrades)["config"];
  const Value& grades = pack >= 1 ? packs[static_cast<size_t>(pack - 1)]["BuyLevels"] : Value();
  int& bought = role.State<ShopPages>().grades_bought[pack];
  // The number of grades bought is also the index of the next one: after two purchases, index 2 is
  // the third grade. The request names only the pack, so a grade cannot be skipped, and running
  // past the last row is what marks the pack as sold out.
  const Value& row = grades[static_cast<size_t>(bought)];
  if (!row.IsObject()) return RefuseActivity(role, kGrades, pack, "the pack is sold out");
  if (!PayLevel(role, row)) return RefuseActivity(role, kGrades, pack, "not enough money");
  ++bought;
  std::vector<Award> awards;
  // The awards are built here rather than through ActivityAwards because each id has to be
  // resolved for this role's sex and profession first.
  for (const Value& award : row["award"].Items()) {
    awards.push_back(
        {.id = AwardIdFor(role, award["id"]), .count = award["count"].AsInt64(), .bind = award["bind"].AsInt()});
  }
  GiveAwards(server, role, awards);
  SendActivityResult(role, kGrades, 0, pack);
}

// --- The holiday hand-in: each option handed in adds to the happiness; a full bar claims the award, the day's
// claims within `daytimes`.

void HandIn(GameServer& server, Role& role, int option) {
  const Value award = ActivityConfig(server, kHoliday)["config"]["commitaward"];
  const Value& rows = option >= 1 ? award["consume"][static_cast<size_t>(option - 1)] : Value();
  const std::vector<Consume> cost = ActivityConsumes(rows);
  // An option without a cost is refused rather than free, unlike in Exchange; otherwise the
  // happiness could be raised for nothing.
  if (cost.empty()) return RefuseActivity(role, kHoliday, 0, "no such option");
  if (!TakeConsumes(role, std::span(&cost.front(), 1)))
    return RefuseActivity(role, kHoliday, 0, "the items are not held");
  // The sum is not capped at the full bar. With 100 needed, five hand-ins of 20 fill it, and
  // further ones count towards the next claim.
  role.State<ShopPages>().happiness += kHappinessPerHandIn;
  SendActivityResult(role, kHoliday, 0, 0);
}

void ClaimHappiness(GameServer& server, Role& role) {
  const Value award = ActivityConfig(server, kHoliday)["config"]["commitaward"];
  ShopPages& pages = role.State<ShopPages>();
  const int64_t need = award["needhappiness"].AsInt64();
  // A need of 0 or less is refused, since otherwise an empty bar would count as full.
  if (need <= 0 || pages.happiness < need) return RefuseActivity(role, kHoliday, 1, "the bar is not full");
  if (pages.happy_claims >= award["daytimes"].AsInt()) return RefuseActivity(role, kHoliday, 1, "no claims left today");
  // Only the needed amount is taken, so 130 with a need of 100 leaves 30 for the next claim.
  pages.happiness -= need;
  ++pages.happy_claims;
  GiveAwards(server, role, ActivityAwards(award["happyaward"]));
  SendActivityResult(role, kHoliday, 0, 1);
}

// --- The super-value gifts: the goods of the activity's day, each within its purchases.

int ActDay(GameServer& server, int act_id) { return ActivityDay(server, act_id); }

void BuyDayGoods(GameServer& server, Role& role, int k) {
  const int day = ActDay(server, kSuperValue);
  // The outer list is indexed by activity day and the inner one by goods, so day 3 reads entry 2.
  const Value goods = ActivityConfig(server, kSuperValue)["config"][static_cast<size_t>(day - 1)];
  const Value& row = k >= 1 ? goods[static_cast<size_t>(k - 1)] : Value();
  if (!row.IsObject()) return RefuseActivity(role, kSuperValue, k, "no such goods today");
  int& bought = role.State<ShopPages>().day_goods_bought[{day, k}];
  // With a `buy_tms` of 2 the counts 0 and 1 pass and 2 is refused; a value of 0 sells nothing.
  if (bought >= row["buy_tms"].AsInt()) return RefuseActivity(role, kSuperValue, k, "sold out");
  const std::vector<Consume> price = ActivityConsumes(row["consumes"]);
  if (!price.empty() && !TakeConsumes(role, std::span(&price.front(), 1))) {
    return RefuseActivity(role, kSuperValue, k, "not enough money");
  }
  ++bought;
  GiveAwards(server, role, ActivityAwards(row["awards"]));
  SendActivityResult(role, kSuperValue, 0, k);
}

}  // namespace

// The handlers that need the server capture it by reference, so it must outlive their
// registration.
void InstallActShopPages(GameServer& server) {
  OnActivityRecord(server, kOffers, [&server](Role& role) {
    // Merely viewing the page can draw a new shelf, because OffersOf renews it when due. Calling
    // it first keeps the shelf, its time and the sold bits below consistent with each other.
    const ShopPages& pages = OffersOf(server, role);
    Value shelf = Value::Array();
    for (const int key : pages.shelf) shelf.Push(key);
    return Value::Object({{"thlb_buy_times_list", shelf},
                          {"flush_time", pages.shelf_time},
                          {"luck_num", pages.luck},
                          {"flush_num", pages.paid_refreshes},
                          {"money_44_spot", PointsOf(role)},
                          {"money_44_integral", role.State<SCChargeInfoData>().charge_gold_sum},
                          {"sign", pages.offers_bought}});
  });
  OnActivityOperation(server, kOffers, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    // Shelf positions start at 1, which leaves index 0 free to mean a paid refresh.
    if (request.activity_index == 0) return RefreshOffers(server, role);
    BuyOffer(server, role, request.activity_index);
  });
  OnActivityRecord(server, kExchange, [&server](Role& role) {
    Value made = Value::Array();
    const size_t rows = ActivityConfig(server, kExchange)["config"].Items().size();
    for (size_t i = 1; i <= rows; ++i) {
      // Reading through operator[] adds a zero entry for an offer not yet exchanged, so every
      // configured row gets an element and the list keeps the order of the configuration.
      made.Push(Value::Object({{"gr_num", role.State<ShopPages>().exchanged[static_cast<int>(i)]},
                               {"qf_num", server.State<ShopTotals>().exchanged[static_cast<int>(i)]}}));
    }
    return Value::Object({{"super_exc_list", made}});
  });
  OnActivityOperation(server, kExchange, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    Exchange(server, role, request.activity_index);
  });
  OnActivityRecord(server, kFlashSale, [](Role& role) {
    return Value::Object({{"sign", role.State<ShopPages>().flash_bought}});
  });
  OnActivityOperation(server, kFlashSale, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    BuyFlash(server, role, request.activity_index);
  });
  OnActivityRecord(server, kGiftGrid, [](Role& role) {
    return Value::Object({{"buy_level", role.State<ShopPages>().grid_levels}});
  });
  OnActivityOperation(server, kGiftGrid, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    // Here activity_index is the gift and act_tag the level wanted.
    BuyGrid(server, role, request.activity_index, request.act_tag);
  });
  // The role among the scripted players, each with the score of what he charged, the sums that the charge rankings
  // show; the places of the ranking hold the best.
  OnActivityRecord(server, kScoreRank, [&server](Role& role) {
    // Must run before the loop over the roles, which takes its entries from the scripted players.
    EnsureCast(server);
    const int64_t score = ScoreOf(role);
    std::vector<std::pair<int64_t, Role*>> scored;
    for (Role* other : server.Roles()) {
      const int64_t charged = CastSumsOf(*other).charged;
      if (IsScripted(*other) && charged > 0) scored.emplace_back(charged / kGoldPerPoint, other);
    }
    if (score > 0) scored.emplace_back(score, &role);
    // Sorts from the highest score down by the first member only. The sort is stable and the
    // asking role was added last, so on a tie it is placed after the others.
    std::ranges::stable_sort(scored, std::greater{}, &std::pair<int64_t, Role*>::first);
    // The list is cut to the number of configured ranking places; std::min keeps resize from
    // padding a shorter list with null roles, which the loop below would dereference.
    scored.resize(std::min(scored.size(), ActivityConfig(server, kScoreRank)["config"]["rankings"].Items().size()));
    Value ranking = Value::Array();
    for (size_t r = 0; r < scored.size(); ++r) {
      Role& ranked = *scored[r].second;
      ranking.Push(Value::Array({Value(static_cast<int64_t>(r + 1)), Value(ranked.name), Value(scored[r].first),
                                 Value(0), Value(0), Value(ranked.Get(OBJ_ATTR::ACTOR_SEX))}));
    }
    return Value::Object(
        {{"mine_num", score}, {"sign", role.State<ShopPages>().thresholds_claimed}, {"rank_list", ranking}});
  });
  OnActivityOperation(server, kScoreRank, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    if (request.act_tag == 2) return ClaimThreshold(server, role, request.activity_index);
    if (request.act_tag == 1) return BuyWithScore(server, role, request.activity_index);
    RefuseActivity(role, kScoreRank, request.activity_index, "no such operation");
  });
  OnActivityRecord(server, kGrades, [&server](Role& role) {
    Value grades = Value::Array();
    const size_t packs = ActivityConfig(server, kGrades)["config"].Items().size();
    for (size_t p = 1; p <= packs; ++p) {
      // Reports the next grade to buy, not the number bought: 1 for an untouched pack, and one
      // past the last grade for a pack that is sold out.
      grades.Push(Value::Object({{"grade", role.State<ShopPages>().grades_bought[static_cast<int>(p)] + 1}}));
    }
    return Value::Object({{"grade_list", grades}});
  });
  OnActivityOperation(server, kGrades, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    BuyGrade(server, role, request.activity_index);
  });
  OnActivityRecord(server, kHoliday, [](Role& role) {
    const ShopPages& pages = role.State<ShopPages>();
    // Unlike in the other records, `sign` is a plain amount here, the happiness, and not a set of
    // bits.
    return Value::Object({{"sign", pages.happiness}, {"mine_num", pages.happy_claims}});
  });
  OnActivityOperation(server, kHoliday, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    // Index 1 claims the award; any other index is a hand-in, with the option taken from act_tag.
    if (request.activity_index == 1) return ClaimHappiness(server, role);
    HandIn(server, role, request.act_tag);
  });
  // The purchases made of each of the day's goods.
  OnActivityRecord(server, kSuperValue, [&server](Role& role) {
    const int day = ActDay(server, kSuperValue);
    Value bought = Value::Array();
    const size_t goods = ActivityConfig(server, kSuperValue)["config"][static_cast<size_t>(day - 1)].Items().size();
    for (size_t k = 1; k <= goods; ++k) {
      bought.Push(
          Value::Object({{"spare_times", role.State<ShopPages>().day_goods_bought[{day, static_cast<int>(k)}]}}));
    }
    return Value::Object({{"act_days", day}, {"item_list", bought}});
  });
  OnActivityOperation(server, kSuperValue, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    BuyDayGoods(server, role, request.activity_index);
  });
  // Clearing `exchanged` makes the personal exchange limit a daily one, while the totals in
  // ShopTotals are not touched here. Happiness itself is kept, so a partly filled bar carries over
  // to the next day.
  OnNewDay(server, [](Role& role) {
    ShopPages& pages = role.State<ShopPages>();
    pages.exchanged.clear();
    pages.happy_claims = 0;
  });
}

}  // namespace tavo::sandbox
