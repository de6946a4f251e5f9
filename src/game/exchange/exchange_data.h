// Face-to-face trade as the server reports it: the requests waiting for an answer and the trade that is open, with
// both offers of items and red diamonds and both locks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/pending_requests.h"
#include "protocolcommon/protocol/protocol_219_exchange.h"

namespace tavo {

struct ExchangeRequest {
  int64_t role_entity_id = 0;
  std::string my_name;  // the requester's
};

class ExchangeData : public BaseData, public Singleton<ExchangeData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ExchangeData] Attemp to create a singleton twice !";
  static constexpr Event<> EXCHANGE_BEGIN{"exchange_begin"};
  static constexpr Event<> EXCHANGE_MY_INFO{"exchange_my_info"};
  static constexpr Event<> EXCHANGE_OPPOSITE_INFO{"exchange_opposite_info"};
  static constexpr Event<> EXCHANGE_MY_MONEY{"exchange_my_money"};
  static constexpr Event<> EXCHANGE_OPPO_MONEY{"exchange_oppo_money"};
  static constexpr Event<> EXCHANGE_OWN_LOCKED{"exchange_own_locked"};
  static constexpr Event<> EXCHANGE_OTHER_LOCKED{"exchange_other_locked"};
  // Every lock notice, whatever it reports: the window shows both sides as last reported.
  static constexpr Event<> EXCHANGE_LOCK_STATE{"exchange_lock_state"};

  // Set when the client itself ends the trade; the cancel notice that follows then shows no text.
  static inline bool Cancel_Exchange = false;

  ExchangeData();

  // Unbound bag items.
  static std::vector<ItemDataWrapper> GetCanExchangeItemsData();

  PendingRequests<ExchangeRequest>& Requests() { return exchange_req_list_; }
  const std::deque<ExchangeRequest>& GetExchangeApplyList() const { return exchange_req_list_.List(); }
  void SetReturnExchange(const SCSendExchangereq& message);
  void SetBeginExchange(const SCBeginExchange& message);
  void SetInputItemResult(const SCSelfInputItemResult& message);
  void SetOppositeInputItem(const SCOppositeInputItem& message);
  void SetMyChangeExchangeMoneyResult(const SCMyChangeExchangeMoneyResult& message);
  void SetOppositeChangeExchangeMoneyResult(const SCOppositeChangeExchangeMoneyResult& message);
  void SetExchanLockStateChangeResult(const SCExchanLockStateChangeResult& message);
  void SetExchangeNotLock(const SCExchangeNotLock& message) { locking_state_ = message.locking_state; }
  void SetLockState(int state) { locking_state_ = state; }
  // The trade has ended: both offers and locks go; the partner and the requests stay.
  void EmptyExchangeInfo();

  // Between the begin notice and the cancel notice.
  bool IsTrading() const { return trading_; }
  const std::vector<ItemDataWrapper>& GetMyInputItemsList() const { return my_input_items_t_; }
  const std::vector<ItemDataWrapper>& GetOppoItemsList() const { return opposite_items_t_; }
  int64_t GetMyExchangeMoney() const { return my_money_number_; }
  int64_t GetOppositeExchangeMoney() const { return oppo_money_number_; }
  bool MyselfLocking() const { return myself_locking_ == 1; }
  bool OppositeLocking() const { return opposite_locking_ == 1; }
  int GetLockState() const { return locking_state_; }
  const std::string& GetTraderName() const { return opposite_name_; }
  std::optional<int> GetTraderLevel() const { return opposite_lev_; }

 private:
  PendingRequests<ExchangeRequest> exchange_req_list_;
  std::optional<int64_t> opposite_role_id_;
  std::string opposite_name_;
  std::optional<int> opposite_lev_;
  std::vector<ItemDataWrapper> my_input_items_t_;
  std::vector<ItemDataWrapper> opposite_items_t_;
  int64_t my_money_number_ = 0;
  int64_t oppo_money_number_ = 0;
  int money_type_ = 0;
  int myself_locking_ = 0;
  int opposite_locking_ = 0;
  int locking_state_ = 0;
  bool trading_ = false;
};

}  // namespace tavo
