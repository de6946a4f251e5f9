/*
 * Passes each privilege state message to the data and then recounts the red dot, and asks the
 * server for that state once the main role's info has arrived. The dot's count and the test for a
 * held card are registered here, but PrivilegeData's static methods work them out.
 */
#include "game/privilege/privilege_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/common/privilege_cards.h"
#include "game/common/remind_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {

PrivilegeCtrl::PrivilegeCtrl() {
  RegisterProtocol<SCPrivilegeInfo>([this](const SCPrivilegeInfo& message) {
    data_.SetPrivilegeInfo(message);
    // Runs after the data has stored the message, because the count reads the stored flags.
    RemindManager::Instance().DoRemind(RemindName::Privilege);
  });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Privilege, &PrivilegeData::GetRemindNum));
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendPrivilegeInfoReq(); });
  Own(PrivilegeCards::Holders().Add(0, &PrivilegeData::IsTeQuan));
}

void PrivilegeCtrl::SendPrivilegeReq(int op_type, int view_idx, int op_idx) {
  Send(CSPrivilegeReq{.op_type = op_type, .view_idx = view_idx, .op_idx = op_idx});
}

void PrivilegeCtrl::SendPrivilegeInfoReq() {
  if (!IS_ON_CROSSSERVER) SendPrivilegeReq(1, 0, 0);
}

}  // namespace tavo
