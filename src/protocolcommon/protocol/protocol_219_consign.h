// System 219, commands 1 to 20: the consignment market and the exchange of red diamonds.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/item_record.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// One item on the market.
struct ConsignListing {
  ItemDataWrapper item_data;
  int item_handle = 0;     // The server's name of the listing.
  int item_price = 0;      // In red diamonds.
  double remain_time = 0;  // When it runs out, on the game clock; the wire carries the seconds left.
  std::string seller_name;
  void Fields(auto& wire) { wire(item_data, item_handle, item_price, CD(remain_time), seller_name); }
};

struct CSGetMyConsignItemsReq : Protocol<CSGetMyConsignItemsReq, 219, 1> {
  void Fields(auto&) {}
};

struct CSSearchConsignItemsReq : Protocol<CSSearchConsignItemsReq, 219, 2> {
  void Fields(auto&) {}
};

struct CSConsignItemReq : Protocol<CSConsignItemReq, 219, 3> {
  ItemSeries item_guid;
  int item_price = 0;  // 1 to 999,999,999.
  void Fields(auto& wire) { wire(item_guid, item_price); }
};

struct CSCancelConsignItemReq : Protocol<CSCancelConsignItemReq, 219, 4> {
  ItemSeries item_guid;
  int item_handle = 0;
  int operation = 0;  // 1 once the listing has run out.
  void Fields(auto& wire) { wire(item_guid, item_handle, U8(operation)); }
};

struct CSBuyConsignItemReq : Protocol<CSBuyConsignItemReq, 219, 5> {
  ItemSeries item_guid;
  int item_handle = 0;
  void Fields(auto& wire) { wire(item_guid, item_handle); }
};

struct CSExchangeDrillReq : Protocol<CSExchangeDrillReq, 219, 6> {
  int red_drill_num = 0;  // Units of the exchange.
  void Fields(auto& wire) { wire(red_drill_num); }
};

// The player's own listings.
struct SCGetMyConsignItems : Protocol<SCGetMyConsignItems, 219, 1> {
  int item_num = 0;
  std::vector<ConsignListing> item_list;
  void Fields(auto& wire) { wire(U16(item_num), Counted<uint16_t>(item_list)); }
};

// One page of the whole market; the first has index 0.
struct SCSearchConsignItems : Protocol<SCSearchConsignItems, 219, 2> {
  int index = 0;
  int item_num = 0;
  std::vector<ConsignListing> item_list;
  void Fields(auto& wire) { wire(U16(index), U16(item_num), Counted<uint16_t>(item_list)); }
};

struct SCConsignItem : Protocol<SCConsignItem, 219, 3> {
  int result = 0;
  void Fields(auto& wire) { wire(U8(result)); }
};

struct SCCancelConsignItem : Protocol<SCCancelConsignItem, 219, 4> {
  void Fields(auto&) {}
};

struct SCBuyConsignItem : Protocol<SCBuyConsignItem, 219, 5> {
  void Fields(auto&) {}
};

struct SCAddConsignItem : Protocol<SCAddConsignItem, 219, 6> {
  ConsignListing item_info;
  void Fields(auto& wire) { wire(item_info); }
};

struct SCDelConsignItem : Protocol<SCDelConsignItem, 219, 7> {
  int item_handle = 0;
  void Fields(auto& wire) { wire(item_handle); }
};

}  // namespace tavo
