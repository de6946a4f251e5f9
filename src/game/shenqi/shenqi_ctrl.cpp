/*
 * Routes the four artefact messages into the data object, owns both windows and sends the two
 * upgrade requests, which check nothing themselves; the windows check the cost first.
 */
#include "game/shenqi/shenqi_ctrl.h"

#include "game/shenqi/shenqi_views.h"

namespace tavo {

ShenqiCtrl::ShenqiCtrl() : view_(std::make_unique<ShenqiView>()), bead_view_(std::make_unique<ShenqiBeadView>()) {
  RegisterProtocol(data_, &ShenqiData::SetShenqiResult);
  RegisterProtocol(data_, &ShenqiData::SetShenqiInfo);
  RegisterProtocol(data_, &ShenqiData::SetShenqiBeadResult);
  RegisterProtocol(data_, &ShenqiData::SetShenqiBeadInfo);
}

// Defined here because the unique_ptrs need both window classes complete.
ShenqiCtrl::~ShenqiCtrl() = default;

void ShenqiCtrl::SendShenQiUpgrade(int consume_type) { Send(CSShenqiUpgradeReq{.consume_type = consume_type}); }

void ShenqiCtrl::SendShenQiBeadUpgrade(int index) { Send(CSShenqiBeadUpgradeReq{.index = index}); }

}  // namespace tavo
