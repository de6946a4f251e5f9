// The stores and the mystical shop. The game server fixes the numbers of its answers, in system 12.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

struct CSBuyItemFromStore : Protocol<CSBuyItemFromStore, 205, 1> {
  int buy_id = 0;  // The store row.
  int buy_count = 0;
  int item_id = 0;
  int auto_use = 0;
  void Fields(auto& wire) { wire(buy_id, buy_count, item_id, U8(auto_use)); }
};

struct CSBuyMysticalItemReq : Protocol<CSBuyMysticalItemReq, 205, 2> {
  int shop_idx = 0;  // The slot's shop_id.
  void Fields(auto& wire) { wire(shop_idx); }
};

struct CSRefreshMysticalItemReq : Protocol<CSRefreshMysticalItemReq, 205, 3> {
  int refresh_type = 0;  // 0 when the countdown has run out, 1 when the player asks.
  void Fields(auto& wire) { wire(U8(refresh_type)); }
};

// The result of a purchase.
struct SCBuyResult : Protocol<SCBuyResult, 12, 1> {
  bool is_succeed = false;
  void Fields(auto& wire) { wire(is_succeed); }
};

struct MysticalSlot {
  static constexpr int kMaterial = 1;
  static constexpr int kEquip = 2;

  int shop_id = 0;
  int type = 0;   // The list that holds its row.
  int index = 0;  // From 1.
  int money_type = 0;
  int price = 0;
  int zhekou = 0;    // The discount: 85 reads 8.5, and 0 is none.
  int buy_mark = 0;  // 1 once bought.
  void Fields(auto& wire) { wire(shop_id, U8(type), U16(index), U8(money_type), price, U8(zhekou), U8(buy_mark)); }
};

// The mystical shop.
struct SCMysticalShopInfo : Protocol<SCMysticalShopInfo, 12, 7> {
  int refre_left_time = 0;  // Seconds.
  int refre_num = 0;        // Refreshes used.
  std::vector<MysticalSlot> item_list;
  void Fields(auto& wire) { wire(refre_left_time, U16(refre_num), Counted<uint8_t>(item_list)); }
};

// The purchases left of some store rows.
struct SCShopLimitInfo : Protocol<SCShopLimitInfo, 12, 8> {
  struct Limit {
    int shop_id = 0;
    int can_buy_num = 0;
    void Fields(auto& wire) { wire(shop_id, can_buy_num); }
  };

  std::vector<Limit> shop_limit_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(shop_limit_list)); }
};

}  // namespace tavo
