/*
 * Creates the violent state's window along with the controller and sends the request that
 * activates the state.
 */
#include "game/violent/violent_ctrl.h"

#include "game/violent/violent_view.h"
#include "protocolcommon/protocol/protocol_139_violent.h"

namespace tavo {

ViolentCtrl::ViolentCtrl() : view_(std::make_unique<ViolentView>()) {}

// Defaulted here, where ViolentView is complete, as deleting it requires.
ViolentCtrl::~ViolentCtrl() = default;

void ViolentCtrl::SendViolentReq() { Send(CSViolentReq{}); }

}  // namespace tavo
