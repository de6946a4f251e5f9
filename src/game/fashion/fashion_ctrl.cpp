/*
 * Connects the fashion messages of the server with FashionData and sends the player's requests.
 * Incoming messages go straight to the data's setters, which store them and raise the events. The
 * senders change nothing locally, so the wardrobe moves only when a server message arrives. The
 * controller owns the data and the four windows for its whole life.
 */
#include "game/fashion/fashion_ctrl.h"

#include "game/common/view_def.h"
#include "game/fashion/fashion_views.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"

namespace tavo {

FashionCtrl::FashionCtrl()
    : view_(std::make_unique<FashionView>()),
      free_fashion_view_(std::make_unique<FreeFashionView>()),
      title_tip_(std::make_unique<FashionTitleTipView>()),
      wear_title_tip_(std::make_unique<TitleTipWear>()) {
  RegisterProtocol<SCAllFashionData>(
      [this](const SCAllFashionData& message) { data_.SetAllFashionData(message.fashion_list); });
  RegisterProtocol<SCAddFashionEquip>(
      [this](const SCAddFashionEquip& message) { data_.SetAddData(message.item_data); });
  RegisterProtocol<SCAddRecycleEquip>(
      [this](const SCAddRecycleEquip& message) { data_.SetRecycleData(message.series); });
  RegisterProtocol<SCUpdateEquip>([this](const SCUpdateEquip& message) { data_.SetUpdataData(message.item_data); });
  // The message type is taken from the setter's parameter, so no lambda is needed to unpack it.
  RegisterProtocol(data_, &FashionData::SetFreeFashionData);
  RegisterTipActions();
}

// The windows go before the data that they read.
FashionCtrl::~FashionCtrl() {
  view_.reset();
  title_tip_.reset();
  wear_title_tip_.reset();
  free_fashion_view_.reset();
}

void FashionCtrl::SendXingXiangGuan(ItemSeries series) { Send(CSSendXingXiangGuan{.series = series}); }
void FashionCtrl::SendHuanhuaEquipReq(ItemSeries series) { Send(CSHuanhuaEquip{.series = series}); }
void FashionCtrl::SendCancelHuanHuaEquipReq(ItemSeries series) { Send(CSCancelHuanHuaEquip{.series = series}); }
void FashionCtrl::SendZhenQiUpgrade(ItemSeries series) { Send(CSFashionUpgradeReq{.series = series}); }
void FashionCtrl::SendFreeFashion(int index, int type_id) {
  Send(CSFreeFashionReq{.index = index, .type_id = type_id});
}

// Open comes first and the id follows, so the tip has to accept a title that is set after it was
// opened.
void FashionCtrl::OpenTipTitle(int title_id) {
  ViewDef("FashionTitleTipView").Open();
  title_tip_->SetDataId(title_id);
}

}  // namespace tavo
