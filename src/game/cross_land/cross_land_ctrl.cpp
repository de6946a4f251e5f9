/*
 * A controller builds and owns one modal window and can send an empty idle request, while the
 * window loads its layouts, turns one click into opening the Temples window and plays a sound on
 * opening and closing.
 */
#include "game/cross_land/cross_land_ctrl.h"

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_land/cross_land_view.h"
#include "manager/audio_manager.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"

namespace tavo {

CrossLandCtrl::CrossLandCtrl() : view_(std::make_unique<CrossLandView>()) {}
// Defaulted here because the header only forward-declares CrossLandView, and unique_ptr needs the
// complete type to delete it.
CrossLandCtrl::~CrossLandCtrl() = default;

void CrossLandCtrl::SendCrossLandGuajiReq() { Send(CSCrossLandGuajiReq{}); }

CrossLandView::CrossLandView() : BaseView(ViewDef("CrossLand")) {
  config_tab_ = {{"common_ui_cfg", 1}, {.file = "common_ui_cfg", .key = 2, .zorder = 999}, {"cross_land_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/cross_boss.png"};
  title_img_path_ = ResPath::GetWord("word_strengthfb");
  SetModal(true);
}

CrossLandView::~CrossLandView() = default;

void CrossLandView::LoadCallBack() {
  OnClick("layout_shenhao", [] { ViewDef("Temples").Open(); });
}

void CrossLandView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void CrossLandView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
