/*
 * Links the consignment messages, the item tips and the price query to ConsignData and the
 * market's views. Replies are stored in data_ or set off a new request for the list that they have
 * outdated, and the login event asks for the market and the prices ahead of any window. The price
 * reply goes through RechargeCfgCallback, which stores it and refreshes the red-diamond page. The
 * static senders use no state of the controller.
 */
#include "game/consign/consign_ctrl.h"

#include "base/log.h"
#include "game/common/backend_url.h"
#include "game/common/events/login_event_type.h"
#include "game/common/tip_def.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/consign/consign_views.h"
#include "host/http_client.h"
#include "platform/platform.h"

namespace tavo {

ConsignCtrl::ConsignCtrl()
    : view_(std::make_unique<ConsignView>()),
      buy_page_(std::make_unique<ConsignBuyView>()),
      sell_page_(std::make_unique<ConsignSellView>()),
      red_drill_page_(std::make_unique<ConsignRedDrillView>()),
      shelves_tips_(std::make_unique<ConsignShelvesTips>()),
      exchange_page_(std::make_unique<RedDrillExchangePage>()),
      gain_tip_(std::make_unique<RedDrilleTipView>()) {
  RegisterProtocol(data_, &ConsignData::SetMyConsignItemsData);
  RegisterProtocol(data_, &ConsignData::SetSearchConsignItemsData);
  RegisterProtocol<SCConsignItem>([this](const SCConsignItem& message) {
    // The result goes out to listeners before the player's own listings are asked for again,
    // whatever the result was.
    data_.SetResult(message);
    SendGetMyConsignItemsReq();
  });
  RegisterProtocol<SCCancelConsignItem>([] { SendGetMyConsignItemsReq(); });
  RegisterProtocol<SCBuyConsignItem>([] { SendSearchConsignItemsReq(); });
  // One added or removed listing is applied to the stored market, without asking for the whole
  // list again.
  RegisterProtocol<SCAddConsignItem>(
      [this](const SCAddConsignItem& message) { data_.AddConsignItem(message.item_info); });
  RegisterProtocol<SCDelConsignItem>(
      [this](const SCDelConsignItem& message) { data_.DelConsignItem(message.item_handle); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { PreDownloadConsignItemCfg(); });

  // The item tip of a listing: no buy button on the player's own, and its buy and put-in buttons.
  Own(TipHub::Answers().Add(TipHub::TipAsk::SoldByMe, [this](const ItemDataWrapper& item, const ItemConfig&) {
    return ConsignData::GetItemSellerIsMe(data_.FindListingOf(item.series));
  }));
  Own(TipHub::Actions().Add(TipPlace::Actions::Consign, [this](const TipPress& press) {
    if (press.handle == TipHandle::HANDLE_BUY && press.from == EquipTip::FROM_CONSIGN_ON_BUY) {
      // The listing is looked up at the press, since it may have gone while the tip was open and
      // its handle is needed for the message. True is returned either way, because the press
      // belongs to this feature.
      if (const ConsignListing* listing = data_.FindListingOf(press.item.series)) {
        SendBuyConsignItem(listing->item_data.series, listing->item_handle);
      }
      return true;
    }
    if (press.handle == TipHandle::HANDLE_INPUT && press.from == EquipTip::FROM_CONSIGN_ON_SELL) {
      InputSellItem(press.item);
      return true;
    }
    return false;
  }));
}

// Defined here, where the view types are complete, because unique_ptr must see a whole type to
// delete it.
ConsignCtrl::~ConsignCtrl() = default;

void ConsignCtrl::SendGetMyConsignItemsReq() { Send(CSGetMyConsignItemsReq{}); }

void ConsignCtrl::SendSearchConsignItemsReq() { Send(CSSearchConsignItemsReq{}); }

void ConsignCtrl::SendConsignItemReq(ItemSeries series, int64_t price) {
  // The cast loses nothing within the allowed range, as 999,999,999 is below the int limit of
  // 2,147,483,647.
  Send(CSConsignItemReq{.item_guid = series, .item_price = static_cast<int>(price)});
}

void ConsignCtrl::SendCancelConsignItemReq(ItemSeries series, int item_handle, int operation) {
  Send(CSCancelConsignItemReq{.item_guid = series, .item_handle = item_handle, .operation = operation});
}

void ConsignCtrl::SendBuyConsignItem(ItemSeries series, int item_handle) {
  Send(CSBuyConsignItemReq{.item_guid = series, .item_handle = item_handle});
}

void ConsignCtrl::SendExchangeDrillReq(int count) { Send(CSExchangeDrillReq{.red_drill_num = count}); }

void ConsignCtrl::InputSellItem(const ItemDataWrapper& item) {
  ViewDef("ConsignShelvesTips").Open();
  ConsignShelvesTips::Instance().SetItem(item);
}

void ConsignCtrl::PreDownloadConsignItemCfg() {
  if (IS_ON_CROSSSERVER) return;
  SendSearchConsignItemsReq();
  ReqRechargeConfig();
}

void ConsignCtrl::ReqRechargeConfig() {
  price_request_ = HttpClient::Instance().Request(
      SignedPriceListUrl("/api/red_pay_phase.php"),
      [this](const HttpResult& result) { RechargeCfgCallback(result.body, result.size); });
}

void ConsignCtrl::RechargeCfgCallback(const std::string& body, int64_t size) {
  // A rejected reply leaves the price list as it was. A reply that parses to no rows is stored,
  // and GetRechargeCfg then falls back to the config table.
  if (body.empty()) return Log("--->>>ReqRechargeConfig data is nil");
  if (size <= 0) return Log("--->>>ReqRechargeConfig size <= 0");
  std::optional<std::vector<PriceRow>> rows = ChongzhiData::ParsePriceList(body);
  if (!rows) return Log("--->>>ReqRechargeConfig: the reply is no price list of red diamonds");
  data_.SetRechargeCfgByBackstage(std::move(*rows));
  ViewDef("Consign#RedDrill").Flush();
}

int64_t ConsignCtrl::GainShown() const { return gain_tip_->Number(); }

void ConsignCtrl::OpenRedDrilleTip(int64_t amount) {
  // While there is no controller the gain is not shown. The number is set before the pop-up opens,
  // so that it opens with the new amount.
  ConsignCtrl* ctrl = Find();
  if (!ctrl) return;
  ctrl->gain_tip_->SetNumber(amount);
  ViewDef("RedDrilleTip").Open();
}

}  // namespace tavo
