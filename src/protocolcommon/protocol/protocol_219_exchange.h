// System 219, from command 21: face-to-face trade. The money of a trade is red diamonds.
#pragma once

#include <optional>
#include <string>

#include "protocolcommon/item_record.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// Lays out the messages of a trade between two players, CS types for the requests and SC types for
// the notices that come back. Each type fixes its system and command in its base, and its Fields
// gives the wire order, so both ends must agree on that order and on the widths. The two
// directions number their commands separately: 23 adds an item as a request but begins the trade
// as a notice.
struct CSExchangeReq : Protocol<CSExchangeReq, 219, 21> {
  std::string role_name;
  void Fields(auto& wire) { wire(role_name); }
};

struct CSRespondExchangeReq : Protocol<CSRespondExchangeReq, 219, 22> {
  int64_t role_id = 0;  // The requester's role.
  int bool_accept = 0;
  void Fields(auto& wire) { wire(role_id, U8(bool_accept)); }
};

struct CSAddExchangeItemReq : Protocol<CSAddExchangeItemReq, 219, 23> {
  ItemSeries serial;
  void Fields(auto& wire) { wire(serial); }
};

struct CSChangeExchangeMoneyNumberReq : Protocol<CSChangeExchangeMoneyNumberReq, 219, 24> {
  int64_t money_number = 0;
  int money_type = 0;
  // The amount goes without a narrowing wrapper, while the type must fit one byte.
  void Fields(auto& wire) { wire(money_number, U8(money_type)); }
};

struct CSLockingExchangeReq : Protocol<CSLockingExchangeReq, 219, 25> {
  void Fields(auto&) {}
};

struct CSCancleExchangeReq : Protocol<CSCancleExchangeReq, 219, 26> {
  int bool_exchange = 0;
  void Fields(auto& wire) { wire(U8(bool_exchange)); }
};

struct CSSureExchangeReq : Protocol<CSSureExchangeReq, 219, 27> {
  void Fields(auto&) {}
};

// A player asks to trade.
struct SCSendExchangereq : Protocol<SCSendExchangereq, 219, 21> {
  int64_t role_entity_id = 0;
  std::string my_name;  // The requester's.
  void Fields(auto& wire) { wire(role_entity_id, my_name); }
};

struct SCExchangeRefuse : Protocol<SCExchangeRefuse, 219, 22> {
  void Fields(auto&) {}
};

struct SCBeginExchange : Protocol<SCBeginExchange, 219, 23> {
  int64_t opposite_role_id = 0;
  std::string opposite_name;
  int opposite_lev = 0;
  void Fields(auto& wire) { wire(opposite_role_id, opposite_name, U16(opposite_lev)); }
};

// Names the item by its serial alone; the other side's item arrives as a full record in
// SCOppositeInputItem.
struct SCSelfInputItemResult : Protocol<SCSelfInputItemResult, 219, 24> {
  int is_add_succe = 0;
  ItemSeries serial;
  void Fields(auto& wire) { wire(U8(is_add_succe), serial); }
};

struct SCOppositeInputItem : Protocol<SCOppositeInputItem, 219, 25> {
  // May be absent, so test it before reading the value.
  std::optional<ItemDataWrapper> item;
  void Fields(auto& wire) { wire(item); }
};

struct SCMyChangeExchangeMoneyResult : Protocol<SCMyChangeExchangeMoneyResult, 219, 26> {
  int bool_success = 0;
  int64_t money_number = 0;
  int money_type = 0;
  void Fields(auto& wire) { wire(U8(bool_success), money_number, U8(money_type)); }
};

// Same layout as CSChangeExchangeMoneyNumberReq; the success byte is found only in
// SCMyChangeExchangeMoneyResult.
struct SCOppositeChangeExchangeMoneyResult : Protocol<SCOppositeChangeExchangeMoneyResult, 219, 27> {
  int64_t money_number = 0;
  int money_type = 0;
  void Fields(auto& wire) { wire(money_number, U8(money_type)); }
};

// Both flags are from the receiver's view: if only one player has locked, that player reads 1, 0
// and the other 0, 1.
struct SCExchanLockStateChangeResult : Protocol<SCExchanLockStateChangeResult, 219, 28> {
  int myself_locking = 0;
  int opposite_locking = 0;
  void Fields(auto& wire) { wire(U8(myself_locking), U8(opposite_locking)); }
};

struct SCExchangeNotLock : Protocol<SCExchangeNotLock, 219, 29> {
  int locking_state = 0;
  void Fields(auto& wire) { wire(U8(locking_state)); }
};

// Carries no fields, so command 30 alone tells it from the equally empty SCCancleExchange, 31.
struct SCExchangeComplete : Protocol<SCExchangeComplete, 219, 30> {
  void Fields(auto&) {}
};

struct SCCancleExchange : Protocol<SCCancleExchange, 219, 31> {
  void Fields(auto&) {}
};

}  // namespace tavo
