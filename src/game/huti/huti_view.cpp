/*
 * Wires the on and off buttons to the shield request with state 1 or 0 and plays a sound on
 * opening and closing. The handlers neither close the window nor show which state is in force.
 */
#include "game/huti/huti_view.h"

#include "game/common/res_path.h"
#include "game/huti/huti_ctrl.h"
#include "manager/audio_manager.h"

namespace tavo {

HutiView::HutiView() : XuiBaseView("Huti") {
  config_tab_ = {{"huti_ui_cfg", 1}, {"huti_ui_cfg", 2}, {"huti_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetHuti.Atlas()};
  is_modal_ = true;
  def_index_ = 1;
}

void HutiView::LoadCallBack() {
  OnClick("btn_shield_on", [] { HutiCtrl::Instance().ShendunReq(1); });
  OnClick("btn_shield_off", [] { HutiCtrl::Instance().ShendunReq(0); });
}

void HutiView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void HutiView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
