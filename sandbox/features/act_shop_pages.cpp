// The shop activities' pages: the special offers (act 44) bought once each from a shelf, the super exchange (act 65)
// within its player's and server's limits, the flash-sale gift (act 56) bought level by level, and the gift grid
// (act 48), each gift level by level. A purchase checks the price, the sold mark, the limit and the money, and a
// refused one takes nothing.
#include <map>

#include "base/log.h"
#include "base/table_reader.h"
#include "config/award.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kOffers = 44;
constexpr int kExchange = 65;
constexpr int kFlashSale = 56;
constexpr int kGiftGrid = 48;
// The special offers' price in charge points: one point for every 10 gold charged.
constexpr int64_t kGoldPerPoint = 10;

// role.State<ShopPages>()
struct ShopPages {
  uint32_t offers_bought = 0;  // shelf position n at bit n - 1
  int64_t points_spent = 0;
  std::map<int, int> exchanged;  // offer → exchanges
  uint32_t flash_bought = 0;     // level k at bit k - 1
  uint32_t grid_levels = 0;      // gift n's levels in bits 4(n - 1) to 4n - 1
};

// server.State<ShopTotals>()
struct ShopTotals {
  std::map<int, int> exchanged;  // offer → exchanges by every role
};

// A price of a money type (the shelves' `money_type`, 3 the yuanbao) as a consume row.
Consume Price(int money_type, int64_t amount) {
  const tagAwardType type = money_type == 2 ? tagAwardType::qat_7 : tagAwardType::qatYuanbao;
  return {.type = type, .id = 0, .count = amount};
}

void Refuse(Role& role, int act_id, int index, std::string_view why) {
  Log("[sandbox] activity {}: {}", act_id, why);
  SendActivityResult(role, act_id, 1, index);
}

int64_t PointsOf(Role& role) {
  return role.State<SCChargeInfoData>().charge_gold_sum / kGoldPerPoint - role.State<ShopPages>().points_spent;
}

void BuyOffer(GameServer& server, Role& role, int n) {
  const Value items = ActivityConfig(server, kOffers)["config"]["items"];
  ShopPages& pages = role.State<ShopPages>();
  const Value& item = n >= 1 && n <= 32 ? items[static_cast<size_t>(n - 1)] : Value();
  if (!item.IsObject()) return Refuse(role, kOffers, n, "no such offer");
  if (pages.offers_bought >> (n - 1) & 1) return Refuse(role, kOffers, n, "the offer is sold");
  const int64_t money = item["money"].AsInt64();
  if (money > 0) {
    const Consume price = Price(item["money_type"].AsInt(), money);
    if (!TakeConsumes(role, std::span(&price, 1))) return Refuse(role, kOffers, n, "not enough money");
  } else {
    const int64_t points = item["paypoint"].AsInt64();
    if (PointsOf(role) < points) return Refuse(role, kOffers, n, "not enough charge points");
    pages.points_spent += points;
  }
  pages.offers_bought |= 1u << (n - 1);
  GiveAwards(server, role, ActivityAwards(item["award"]));
  SendActivityResult(role, kOffers, 0, n);
}

void Exchange(GameServer& server, Role& role, int i) {
  const Value rows = ActivityConfig(server, kExchange)["config"];
  const Value& row = i >= 1 ? rows[static_cast<size_t>(i - 1)] : Value();
  if (!row.IsObject()) return Refuse(role, kExchange, i, "no such exchange");
  int& mine = role.State<ShopPages>().exchanged[i];
  int& all = server.State<ShopTotals>().exchanged[i];
  const int personal = row["personLimit"].AsInt();
  const int system = row["systemLimit"].AsInt();
  if ((personal > 0 && mine >= personal) || (system > 0 && all >= system)) {
    return Refuse(role, kExchange, i, "the limit is reached");
  }
  const std::vector<Consume> price = ActivityConsumes(row["consume"]);
  if (!price.empty() && !TakeConsumes(role, price)) return Refuse(role, kExchange, i, "the price is not held");
  ++mine;
  ++all;
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kExchange, 0, i);
}

// A level is bought only after the one below it; its `money` is a type and a count.
bool PayLevel(Role& role, const Value& level) {
  const Consume price{.type = static_cast<tagAwardType>(level["money"]["type"].AsInt(15)),
                      .id = 0,
                      .count = level["money"]["count"].AsInt64()};
  return TakeConsumes(role, std::span(&price, 1));
}

void BuyFlash(GameServer& server, Role& role, int level) {
  const Value levels = ActivityConfig(server, kFlashSale)["config"]["GiftLevels"];
  uint32_t& bought = role.State<ShopPages>().flash_bought;
  const Value& row = level >= 1 ? levels[static_cast<size_t>(level - 1)] : Value();
  if (!row.IsObject()) return Refuse(role, kFlashSale, level, "no such level");
  if (bought != (1u << (level - 1)) - 1) return Refuse(role, kFlashSale, level, "not the level on sale");
  if (!PayLevel(role, row)) return Refuse(role, kFlashSale, level, "not enough money");
  bought |= 1u << (level - 1);
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kFlashSale, 0, level);
}

int GridLevel(uint32_t word, int n) {
  int level = 0;
  for (int bit = 4 * (n - 1); bit < 4 * n; ++bit) level += (word >> bit) & 1;
  return level;
}

void BuyGrid(GameServer& server, Role& role, int n, int level) {
  const Value gifts = ActivityConfig(server, kGiftGrid)["config"];
  const Value& gift = n >= 1 && n <= 8 ? gifts[static_cast<size_t>(n - 1)] : Value();
  uint32_t& word = role.State<ShopPages>().grid_levels;
  if (!gift.IsObject()) return Refuse(role, kGiftGrid, n, "no such gift");
  const Value& row = level >= 1 && level <= 4 ? gift["GiftLevels"][static_cast<size_t>(level - 1)] : Value();
  if (!row.IsObject() || GridLevel(word, n) != level - 1) return Refuse(role, kGiftGrid, n, "not the level on sale");
  if (!PayLevel(role, row)) return Refuse(role, kGiftGrid, n, "not enough money");
  word |= 1u << (4 * (n - 1) + level - 1);
  GiveAwards(server, role, ActivityAwards(row["award"]));
  SendActivityResult(role, kGiftGrid, 0, n);
}

}  // namespace

void InstallActShopPages(GameServer& server) {
  OnActivityRecord(server, kOffers, [](Role& role) {
    const ShopPages& pages = role.State<ShopPages>();
    return Value::Object({{"thlb_buy_times_list", Value::Array({Value(1), Value(2), Value(3)})},
                          {"money_44_spot", PointsOf(role)},
                          {"money_44_integral", role.State<SCChargeInfoData>().charge_gold_sum},
                          {"sign", pages.offers_bought}});
  });
  OnActivityOperation(server, kOffers, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    BuyOffer(server, role, request.activity_index);
  });
  OnActivityRecord(server, kExchange, [&server](Role& role) {
    Value made = Value::Array();
    const size_t rows = ActivityConfig(server, kExchange)["config"].Items().size();
    for (size_t i = 1; i <= rows; ++i) {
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
    BuyGrid(server, role, request.activity_index, request.act_tag);
  });
  OnNewDay(server, [](Role& role) { role.State<ShopPages>().exchanged.clear(); });
}

}  // namespace tavo::sandbox
