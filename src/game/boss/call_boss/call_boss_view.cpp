/*
 * Remembers the item named by the last flush and uses it when the button is tapped.
 */
#include "game/boss/call_boss/call_boss_view.h"

#include "game/bag/bag_ctrl.h"
#include "manager/audio_manager.h"

namespace tavo {

CallBossView::CallBossView() : BaseView(ViewDef("CallBoss")) {
  config_tab_ = {{"call_boss_ui_cfg", 1}};
  SetModal(true);
  SetIsAnyClickClose(true);
}

void CallBossView::LoadCallBack() {
  // Reads series_ at the tap, not at loading, so the latest flush decides the item.
  OnClick(
      "btn_go", [this] { BagCtrl::Instance().SendUseItem(series_, 0, 1); }, false);
}

void CallBossView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void CallBossView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void CallBossView::OnFlush(const FlushParams& params) {
  // A flush without the key keeps the item already held.
  if (params.Has("flush_data")) series_ = ItemSeries::FromString(params["flush_data"]["series"].AsString());
}

}  // namespace tavo
