/*
 * Carries the server's pill reports into InnerData and sends the player's requests. A result
 * updates one slot, while the full report updates each slot by its position in the list. The
 * requests change no count themselves; that waits for the server's report.
 */
#include "game/inner/inner_ctrl.h"

#include "game/common/view_manager.h"
#include "game/inner/inner_views.h"

namespace tavo {

InnerCtrl::InnerCtrl() : tip_(std::make_unique<InnerTipView>()), view_(std::make_unique<InnerView>()) {
  RegisterProtocol(*this, &InnerCtrl::OnInnerEquipResult);
  RegisterProtocol(*this, &InnerCtrl::OnInnerEquipData);
}

InnerCtrl::~InnerCtrl() = default;

void InnerCtrl::OnInnerEquipResult(const SCInnerEquipResult& message) {
  data_.SetEquipNum(message.slot, message.item_num);
}

void InnerCtrl::OnInnerEquipData(const SCInnerEquipData& message) {
  for (int slot = 0; slot < std::ssize(message.slot_list); ++slot) data_.SetEquipNum(slot, message.slot_list[slot]);
}

void InnerCtrl::OpenInnerTip(int slot) {
  // The tip gets its slot before it opens.
  tip_->SetData(slot);
  ViewManager::Instance().OpenViewByDef(ViewDef("InnerTip"));
}

void InnerCtrl::SendInnerUpReq() { Send(CSInnerUpReq{}); }

void InnerCtrl::SendInnerOneKeyUpReq() { Send(CSInnerOneKeyUpReq{}); }

void InnerCtrl::SendInnerEquipReq(ItemSeries series) { Send(CSInnerEquip{.series = series}); }

}  // namespace tavo
