// The controller of inner power: its three requests, the pill counts the server reports, the page and the pill tip.
#pragma once

#include "game/common/base_controller.h"
#include "game/inner/inner_data.h"
#include "protocolcommon/protocol/protocol_0_feature.h"

namespace tavo {

class InnerView;
class InnerTipView;

class InnerCtrl : public BaseController, public Singleton<InnerCtrl> {
 public:
  InnerCtrl();
  ~InnerCtrl();

  void OpenInnerTip(int slot);
  static void SendInnerUpReq();
  static void SendInnerOneKeyUpReq();
  static void SendInnerEquipReq(ItemSeries series);

 private:
  void OnInnerEquipResult(const SCInnerEquipResult& message);
  void OnInnerEquipData(const SCInnerEquipData& message);

  std::unique_ptr<InnerTipView> tip_;
  InnerData data_;
  std::unique_ptr<InnerView> view_;
};

}  // namespace tavo
