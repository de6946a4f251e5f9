/*
 * Passes the server's refining messages into the data object and offers the three requests that
 * the page and the login use. The answers change only the data, whose events then bring the page
 * up to date.
 */
#include "game/affinage/affinage_ctrl.h"

#include "game/affinage/affinage_view.h"
#include "game/common/events/login_event_type.h"

namespace tavo {

AffinageCtrl::AffinageCtrl() : view_(std::make_unique<AffinageView>()) {
  RegisterProtocol<SCAffinageInfo>([this](const auto& m) { data_.SetAffinageLevelList(m.affinage_lv_list); });
  RegisterProtocol<SCEquipAffinageResult>(
      [this](const auto& m) { data_.ChangeAffinageLevel(m.slot, m.affinage_lv, m.affinage_exp, m.affinage_tem_rate); });
  RegisterProtocol<SCOneKeyAffinageInfo>([this](const auto& m) {
    // An empty list leaves the held levels alone and reports no success.
    if (m.affinage_lv_list.empty()) return;
    data_.SetAffinageLevelList(m.affinage_lv_list);
    // Fired after the list is stored, so listeners already read the new levels.
    Fire(OtherEventType::AFFINAGE_UP_SUCCED);
  });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendEquipAffinageInfoReq(); });
}

// Defined here because the header only forward declares AffinageView, and destroying the
// unique_ptr needs the complete type.
AffinageCtrl::~AffinageCtrl() = default;

void AffinageCtrl::SendEquipAffinageInfoReq() { Send(CSGetApotheosisInfo{}); }

void AffinageCtrl::SendEquipAffinageReq(int slot, int is_pro) {
  Send(CSEquipAffinageReq{.slot = slot, .is_pro = is_pro});
}

void AffinageCtrl::SendOneKeyEquipAffinageReq() { Send(CSOneKeyAffinageReq{}); }

}  // namespace tavo
