// The consignment market's controller: its messages, the red-diamond price query, the exchange of red diamonds and
// the pop-up of red diamonds gained. It owns the market window and its dialogs.
#pragma once

#include <memory>

#include "base/handle.h"
#include "game/common/base_controller.h"
#include "game/consign/consign_data.h"

namespace tavo {

class ConsignView;
class ConsignBuyView;
class ConsignSellView;
class ConsignRedDrillView;
class ConsignShelvesTips;
class RedDrillExchangePage;
class RedDrilleTipView;

class ConsignCtrl : public BaseController, public Singleton<ConsignCtrl> {
 public:
  ConsignCtrl();
  ~ConsignCtrl();

  static void SendGetMyConsignItemsReq();
  static void SendSearchConsignItemsReq();
  // `price` in red diamonds, 1 to 999,999,999.
  static void SendConsignItemReq(ItemSeries series, int64_t price);
  // `operation` 1 once the listing has run out.
  static void SendCancelConsignItemReq(ItemSeries series, int item_handle, int operation);
  static void SendBuyConsignItem(ItemSeries series, int item_handle);
  static void SendExchangeDrillReq(int count);
  // Opens the listing dialog on a bag item, as the sell page's list button does.
  static void InputSellItem(const ItemDataWrapper& item);

  void ReqRechargeConfig();
  // `size` is the bytes received, 0 or less for a transfer that failed or a status that is no success.
  void RechargeCfgCallback(const std::string& body, int64_t size);
  static void OpenRedDrilleTip(int64_t amount);
  // What the pop-up of a gain shows.
  int64_t GainShown() const;

 private:
  void PreDownloadConsignItemCfg();

  ConsignData data_;
  std::unique_ptr<ConsignView> view_;
  std::unique_ptr<ConsignBuyView> buy_page_;
  std::unique_ptr<ConsignSellView> sell_page_;
  std::unique_ptr<ConsignRedDrillView> red_drill_page_;
  std::unique_ptr<ConsignShelvesTips> shelves_tips_;
  std::unique_ptr<RedDrillExchangePage> exchange_page_;
  std::unique_ptr<RedDrilleTipView> gain_tip_;
  Handle price_request_;
};

}  // namespace tavo
