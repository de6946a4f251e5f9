/*
 * Holds the state of one trade, namely the partner, both offers, the money and the locks, along
 * with the list of incoming requests. Each setter takes a server message, stores it and then
 * raises an event for whoever shows that part. A request waits in the list until it is answered or
 * its trade begins. EmptyExchangeInfo clears the offers and locks when the trade is over, so that
 * the next one starts blank.
 */
#include "game/exchange/exchange_data.h"

#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_strings.h"
#include "gameui/tools/rich_text_util.h"

namespace tavo {

ExchangeData::ExchangeData()
    : exchange_req_list_({
          .icon = MAINUI_TIP_TYPE::EXCHANGE,
          .text =
              [](const ExchangeRequest& r) { return Format(Language::Exchange::Desc, RichTextUtil::Plain(r.my_name)); },
          .answer = [](const ExchangeRequest& r,
                       bool accept) { ExchangeCtrl::ReplyExchangeReq(r.role_entity_id, accept); },
          // An accepted request waits for the begin notice, which removes it.
          .keep_accepted = true,
      }) {}

std::vector<ItemDataWrapper> ExchangeData::GetCanExchangeItemsData() {
  std::vector<ItemDataWrapper> items;
  for (const auto& [series, item] : BagData::Instance().GetDataListSeries()) {
    // Bound items cannot be offered and empty entries are skipped. The result holds copies, so
    // changing it does not touch the bag.
    if (item && item->is_bind == 0) items.push_back(*item);
  }
  return items;
}

void ExchangeData::SetReturnExchange(const SCSendExchangereq& message) {
  exchange_req_list_.Add({message.role_entity_id, message.my_name});
  // The same event is raised for a new request and for the start of a trade; trading_ tells the
  // two apart.
  DispatchEvent(EXCHANGE_BEGIN);
}

void ExchangeData::SetBeginExchange(const SCBeginExchange& message) {
  opposite_role_id_ = message.opposite_role_id;
  opposite_name_ = message.opposite_name;
  opposite_lev_ = message.opposite_lev;
  // Set before the event, so its listeners already see the trade as running. The request is
  // removed only after the event and is still listed while they run.
  trading_ = true;
  DispatchEvent(EXCHANGE_BEGIN);
  // The accepted request is found by the partner's name, not by the role id.
  exchange_req_list_.RemoveLast([&](const ExchangeRequest& r) { return r.my_name == message.opposite_name; });
}

void ExchangeData::SetInputItemResult(const SCSelfInputItemResult& message) {
  if (message.is_add_succe != 1) return;
  // The message carries only the series, so the item is looked up in the bag and copied into the
  // offer. If it is not found there, the offer stays as it was, but the event is still raised.
  if (const ItemRef item = BagData::Instance().GetOneItemBySeries(message.serial)) my_input_items_t_.push_back(*item);
  DispatchEvent(EXCHANGE_MY_INFO);
}

void ExchangeData::SetOppositeInputItem(const SCOppositeInputItem& message) {
  if (!message.item) return;
  opposite_items_t_.push_back(*message.item);
  DispatchEvent(EXCHANGE_OPPOSITE_INFO);
}

void ExchangeData::SetMyChangeExchangeMoneyResult(const SCMyChangeExchangeMoneyResult& message) {
  // A failed change keeps the previous amount and type; the event below is raised in both cases.
  if (message.bool_success == 1) {
    my_money_number_ = message.money_number;
    money_type_ = message.money_type;
  }
  DispatchEvent(EXCHANGE_MY_MONEY);
}

void ExchangeData::SetOppositeChangeExchangeMoneyResult(const SCOppositeChangeExchangeMoneyResult& message) {
  oppo_money_number_ = message.money_number;
  // Both sides share one money type, so the latest message from either side decides it.
  money_type_ = message.money_type;
  DispatchEvent(EXCHANGE_OPPO_MONEY);
}

void ExchangeData::SetExchanLockStateChangeResult(const SCExchanLockStateChangeResult& message) {
  myself_locking_ = message.myself_locking;
  opposite_locking_ = message.opposite_locking;
  // A lock of this side also sets locking_state_, and a message with myself_locking at 0 does not
  // clear it here.
  if (myself_locking_ == 1) {
    locking_state_ = 1;
    DispatchEvent(EXCHANGE_OWN_LOCKED);
  }
  if (opposite_locking_ == 1) DispatchEvent(EXCHANGE_OTHER_LOCKED);
  // Raised for every message, after the events of the single sides, so an unlock is announced by
  // this event alone.
  DispatchEvent(EXCHANGE_LOCK_STATE);
}

// The partner's id, name and level are kept until the next begin notice overwrites them, and the
// waiting requests are left untouched.
void ExchangeData::EmptyExchangeInfo() {
  my_input_items_t_.clear();
  opposite_items_t_.clear();
  my_money_number_ = oppo_money_number_ = 0;
  money_type_ = locking_state_ = myself_locking_ = opposite_locking_ = 0;
  trading_ = false;
}

}  // namespace tavo
