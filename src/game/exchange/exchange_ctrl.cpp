/*
 * Sends the trade requests and routes the server's notices. Most results go straight into data_,
 * which announces them by events, while the controller itself handles the request, the beginning,
 * the completion and the cancel. A trade ends in OnCancleExchange, which empties the data and
 * closes the window. The shared flag Cancel_Exchange links the cancel sent from here with the
 * notice that answers it, so that a player is not told of their own cancel.
 */
#include "game/exchange/exchange_ctrl.h"

#include "game/common/setting_type.h"
#include "game/common/sys_settings.h"
#include "game/common/tip_def.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/common/view_def.h"
#include "game/dialogs/menu_actions.h"
#include "game/exchange/exchange_strings.h"
#include "game/exchange/exchange_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace tavo {

ExchangeCtrl::ExchangeCtrl() : view_(std::make_unique<ExchangeView>()) {
  RegisterProtocol(*this, &ExchangeCtrl::OnExchangereq);
  // A refusal is accepted from the server and changes nothing here.
  RegisterProtocol<SCExchangeRefuse>([] {});
  RegisterProtocol(*this, &ExchangeCtrl::OnBeginExchange);
  RegisterProtocol(data_, &ExchangeData::SetInputItemResult);
  RegisterProtocol(data_, &ExchangeData::SetOppositeInputItem);
  RegisterProtocol(data_, &ExchangeData::SetMyChangeExchangeMoneyResult);
  RegisterProtocol(data_, &ExchangeData::SetOppositeChangeExchangeMoneyResult);
  RegisterProtocol(data_, &ExchangeData::SetExchanLockStateChangeResult);
  RegisterProtocol(data_, &ExchangeData::SetExchangeNotLock);
  RegisterProtocol<SCExchangeComplete>([this] { OnExchangeComplete(); });
  RegisterProtocol<SCCancleExchange>([this] { OnCancleExchange(); });

  // Claims the Trade entry alone; for any other menu index it returns false and does nothing.
  Own(MenuActions::Performers().Add(70, [](MenuIndex index, const MenuTarget& target) {
    if (index != MenuIndex::Trade) return false;
    ApplyExchange(target.name);
    return true;
  }));
  Own(TipHub::Actions().Add(TipPlace::Actions::Exchange, [](const TipPress& press) {
    // Both conditions are needed: the input button counts as an offer only in a tip opened from
    // the trade's bag.
    if (press.handle != TipHandle::HANDLE_INPUT || press.from != EquipTip::FROM_EXCHANGE_BAG) return false;
    InputItemReq(press.item.series);
    return true;
  }));
}

ExchangeCtrl::~ExchangeCtrl() = default;

void ExchangeCtrl::ApplyExchange(const std::string& role_name) { Send(CSExchangeReq{.role_name = role_name}); }

void ExchangeCtrl::ReplyExchangeReq(int64_t role_id, bool accept) {
  Send(CSRespondExchangeReq{.role_id = role_id, .bool_accept = accept ? 1 : 0});
}

void ExchangeCtrl::InputItemReq(ItemSeries serial) { Send(CSAddExchangeItemReq{.serial = serial}); }

void ExchangeCtrl::ChangeExchangeMoneyReq(int64_t money_number, MoneyType money_type) {
  Send(CSChangeExchangeMoneyNumberReq{.money_number = money_number, .money_type = static_cast<int>(money_type)});
}

void ExchangeCtrl::ExchangeLockReq() { Send(CSLockingExchangeReq{}); }

void ExchangeCtrl::CancelExchangReq(int bool_exchange) {
  // Set before the request goes out, so the cancel notice that follows finds it and leaves out the
  // canceled text. Other values of bool_exchange leave the flag alone.
  if (bool_exchange == 0) ExchangeData::Cancel_Exchange = true;
  Send(CSCancleExchangeReq{.bool_exchange = bool_exchange});
}

void ExchangeCtrl::ConfirmExchangeReq() { Send(CSSureExchangeReq{}); }

void ExchangeCtrl::OnExchangereq(const SCSendExchangereq& message) {
  // With this setting on, the request is declined at once and never enters the list of
  // invitations.
  if (SysSettings::IsSet(SETTING_TYPE::TRADE_REQUEST)) return ReplyExchangeReq(message.role_entity_id, false);
  data_.SetReturnExchange(message);
}

void ExchangeCtrl::OnBeginExchange(const SCBeginExchange& message) {
  // The partner's data is stored before the window opens, so the window can read it from the
  // start.
  data_.SetBeginExchange(message);
  ViewDef("Exchange").Open();
}

void ExchangeCtrl::OnExchangeComplete() {
  SysMsgCtrl::FloatingTopRightText(Language::Exchange::ExchangCompleted);
  // Completion goes through the cancel request as well: its flag keeps the canceled text from
  // following the completed one, and the cancel notice then does the clearing and closing.
  CancelExchangReq(0);
}

void ExchangeCtrl::OnCancleExchange() {
  data_.EmptyExchangeInfo();
  if (!ExchangeData::Cancel_Exchange) SysMsgCtrl::FloatingTopRightText(Language::Exchange::ExchangeCanceled);
  // Reset after the test above; left set, it would silence the notice when the other side cancels
  // a later trade.
  ExchangeData::Cancel_Exchange = false;
  // The trade has ended, so the window's close sends no cancel of its own.
  ViewDef("Exchange").Close();
}

}  // namespace tavo
