/*
 * Opens the revive window when the server reports a death, or when the main role's data arrives
 * without hit points. The window without buttons is closed from here once hit points return. Both
 * windows are owned by the controller, so they can be given a killer or a countdown while closed.
 */
#include "game/fuhuo/fuhuo_ctrl.h"

#include <utility>

#include "game/common/events/login_event_type.h"
#include "game/fuhuo/fuhuo_view.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_211_fight.h"

namespace tavo {

FuhuoCtrl::FuhuoCtrl() : view_(std::make_unique<FuhuoView>()), nobtn_view_(std::make_unique<FuhuoNoBtnView>()) {
  RegisterProtocol<SCFuhuoAck>([this](const SCFuhuoAck& ack) {
    Open();
    SetKillerName(ack.killer_name);
  });
  // A role that logs in dead gets the window from here; no killer is set on this path.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    if (RoleData::Instance().GetHp() <= 0) Open();
  });
  // Hit points arrive as a low and a high half, and a change of either can decide between dead and
  // alive.
  for (const OBJ_ATTR half : {OBJ_ATTR::CREATURE_HP_L, OBJ_ATTR::CREATURE_HP_H})
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(half), [this] { OnMainRoleHpChange(); });
}

FuhuoCtrl::~FuhuoCtrl() = default;

void FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE fuhuo_type) { Send(CSFuhuoReq{.fuhuo_type = fuhuo_type}); }

void FuhuoCtrl::Open() {
  if (open_override_) return open_override_();
  ViewDef("Fuhuo").Open();
}

void FuhuoCtrl::SetKillerName(std::string name) { view_->SetKillerName(std::move(name)); }

// The window with buttons watches the hit points itself.
void FuhuoCtrl::OnMainRoleHpChange() {
  const bool is_dead = RoleData::Instance().GetHp() <= 0;
  // The exchange stores the new state and yields the old one, so the window closes only on the
  // step from dead to alive, not on every gain of hit points.
  if (std::exchange(is_death_, is_dead) && !is_dead && nobtn_view_->IsOpen()) nobtn_view_->Close();
}

}  // namespace tavo
