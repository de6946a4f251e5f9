/*
 * Sends the office rank requests and passes the answers to the data object. When the main role's
 * info arrives outside a cross server, it sends request 1 and recounts the red dot; on a cross
 * server it does neither.
 */
#include "game/deify/deify_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/deify/deify_views.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_232_office.h"

namespace tavo {

DeifyCtrl::DeifyCtrl() : view_(std::make_unique<DeifyMainView>()) {
  RegisterProtocol(*this, &DeifyCtrl::OnOfficeResul);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { RecvMainInfoCallBack(); });
}

DeifyCtrl::~DeifyCtrl() = default;

void DeifyCtrl::SendOfficeReq(int index) { Send(CSSendOfficeReq{.index = index}); }

void DeifyCtrl::OnOfficeResul(const SCOfficeResult& message) { data_.SetOfficeResults(message); }

void DeifyCtrl::RecvMainInfoCallBack() {
  if (IS_ON_CROSSSERVER) return;
  SendOfficeReq(1);
  RecountRemind(RemindName::OfficeUpGrade);
}

}  // namespace tavo
