// Face-to-face trade: its requests and notices, the HUD's trade invitation and the trade window.
#pragma once

#include <memory>
#include <string>

#include "config/award.h"
#include "game/common/base_controller.h"
#include "game/exchange/exchange_data.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class ExchangeView;

class ExchangeCtrl : public BaseController, public Singleton<ExchangeCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ExchangeCtrl] Attemp to create a singleton twice !";

  ExchangeCtrl();
  ~ExchangeCtrl();

  // Asks the named player to trade; the role menu's trade entry.
  static void ApplyExchange(const std::string& role_name);
  static void ReplyExchangeReq(int64_t role_id, bool accept);
  // Puts a bag item into the offer; the button of the item tip opened from the trade's bag.
  static void InputItemReq(ItemSeries serial);
  static void ChangeExchangeMoneyReq(int64_t money_number, MoneyType money_type);
  static void ExchangeLockReq();
  // 0 ends the trade from this side.
  static void CancelExchangReq(int bool_exchange);
  static void ConfirmExchangeReq();

 private:
  void OnExchangereq(const SCSendExchangereq& message);
  void OnBeginExchange(const SCBeginExchange& message);
  void OnExchangeComplete();
  void OnCancleExchange();

  ExchangeData data_;
  std::unique_ptr<ExchangeView> view_;
};

}  // namespace tavo
