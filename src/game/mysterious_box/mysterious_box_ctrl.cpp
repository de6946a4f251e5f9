/*
 * Connects the item tips to the box window and sends the window's requests. The handler registered
 * with TipHub ends in OpenBox, so a tip can show a box without knowing the view.
 */
#include "game/mysterious_box/mysterious_box_ctrl.h"

#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/mysterious_box/mysterious_box_view.h"
#include "protocolcommon/protocol/protocol_139_mysterious_box.h"

namespace tavo {

MysteriousBoxCtrl::MysteriousBoxCtrl() : view_(std::make_unique<MysteriousBoxView>()) {
  TakeInstance();  // a second controller has been reported and takes over
  Own(TipHub::BoxOpeners().Add(0, [this](const ItemDataWrapper& item, EquipTip from) { OpenBox(item, from); }));
}

MysteriousBoxCtrl::~MysteriousBoxCtrl() = default;

void MysteriousBoxCtrl::OpenBox(const ItemDataWrapper& item, EquipTip from) {
  // The window draws from the item it is given, so the data goes in before it opens.
  view_->SetData(item, from);
  ViewDef("MysteriousBox").Open();
}

void MysteriousBoxCtrl::SendDiamondsCreateReq(int index, ItemSeries series) {
  Send(CSMysteriousBoxReq{.index = index, .series = series});
}

}  // namespace tavo
