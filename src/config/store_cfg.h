// The nine item stores and the mystical shop.
#pragma once

#include <array>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct StorePrice {
  MoneyType type = MoneyType::BindCoin;
  int64_t price = 0;  // Of one purchase.
  bool bind = false;  // What is bought is bound.

  void Fields(TableReader& r) { r("type", type)("price", price).Opt("bind", bind); }
};

// The attribute that a store takes a currency from. Three of the point currencies are paid in gold, and tickets have
// none.
constexpr std::optional<OBJ_ATTR> PurseOf(MoneyType type) {
  switch (type) {
    using enum MoneyType;
    case BindCoin: return OBJ_ATTR::ACTOR_BIND_COIN;
    case Coin: return OBJ_ATTR::ACTOR_COIN;
    case BindYuanbao: return OBJ_ATTR::ACTOR_BIND_GOLD;
    case Yuanbao:
    case StorePoint:
    case ZhanXun:
    case Energy: return OBJ_ATTR::ACTOR_GOLD;
    case Honour: return OBJ_ATTR::ACTOR_COMBATSCORE;
    case Yongzhe: return OBJ_ATTR::ACTOR_BRAVE_POINT;
    case RedDiamond: return OBJ_ATTR::ACTOR_RED_DIAMONDS;
    case Ticket: break;
  }
  return std::nullopt;
}

// The item that stands for a point currency that no award type pays, which names it and gives it a picture
// (data/items/currencies.json). An award of the honour item pays honour.
constexpr std::optional<int> PointItemOf(MoneyType type) {
  switch (type) {
    using enum MoneyType;
    case StorePoint: return 10025;
    case Honour: return 10026;
    case ZhanXun: return 10027;
    case Ticket: return 10028;
    default: break;
  }
  return std::nullopt;
}

// In one request.
inline constexpr int kMostPurchases = 60000;

// One offer.
struct StoreRow {
  int id = 0;  // Unique over all stores.
  int item = 0;
  std::vector<StorePrice> price;
  int buyOnceCount = 1;   // Items to a purchase.
  int dayLimit = 0;       // Purchases a day; 0 for no limit.
  int LimitBuyCount = 0;  // Purchases in all, on the noble page.
  int sviplv = 0;         // The noble level that it needs.
  int opensvrday = 0;     // The server's day from which it is offered.
  int canBuyInCross = 0;
  int kingRoadLv = 0;
  int64_t yuan_jia = 0;  // The former price.

  // Only the first entry counts. A row without one is free.
  StorePrice Price() const { return price.empty() ? StorePrice() : price.front(); }

  void Fields(TableReader& r) {
    r("id", id)("item", item)("price", price).Opt("buyOnceCount", buyOnceCount).Opt("dayLimit", dayLimit);
    r.Opt("LimitBuyCount", LimitBuyCount).Opt("sviplv", sviplv).Opt("opensvrday", opensvrday);
    r.Opt("canBuyInCross", canBuyInCross).Opt("kingRoadLv", kingRoadLv).Opt("yuan_jia", yuan_jia);
  }
};

struct Store {
  std::vector<StoreRow> items;

  void Fields(TableReader& r) { r("items", items); }
};

// A store is known by its place here, from 1. Its file is a list, of which only the first entry counts.
inline constexpr std::array SHOP_CFG_NAME{
    "1ReXiaoDaoJu",     "2BuJiYaoPin",      "3JingYanDaoJu",      "4QiZhenYiBao",      "5ShiZhuangShenQi",
    "6LijinShangCheng", "7JiFenShangCheng", "8BangJinShangCheng", "9LiJuanShangCheng",
};
inline constexpr ServerTable<std::vector<Store>> kStoreTables{"store/ShangPu/%s"};

// Goods of the mystical shop, with their list prices in yuanbao, bound yuanbao and coins.
struct MysticalRow : Award {
  int64_t yb = 0;
  int64_t bj = 0;
  int64_t jb = 0;

  void Fields(TableReader& r) {
    Award::Fields(r);
    r.Opt("yb", yb).Opt("bj", bj).Opt("jb", jb);
  }
};

struct SecretShop {
  std::vector<MysticalRow> material;
  std::vector<MysticalRow> equip;
  int64_t payCount = 0;  // The gold to have charged before it opens.
  int maxRefreshTms = 0;
  int ybRefresh = 0;  // What a refresh costs.

  void Fields(TableReader& r) {
    r("material", material)("equip", equip)("payCount", payCount)("maxRefreshTms", maxRefreshTms);
    r("ybRefresh", ybRefresh);
  }
};
inline constexpr ServerTable<SecretShop> SecretShopConfig{"store/SecretShopConfig"};

// The best goods that the mystical shop may draw, as its preview shows them.
inline constexpr ClientTable<std::vector<Award>> shop_preview_cfg{"shop_preview_cfg"};

}  // namespace tavo
