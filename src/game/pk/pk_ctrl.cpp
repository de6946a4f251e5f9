/*
 * Takes the server's mode announcements into data_ and sends a chosen mode out as a request,
 * leaving data_ untouched until the answer.
 */
#include "game/pk/pk_ctrl.h"

#include "game/common/events/main_ui_event_type.h"
#include "protocolcommon/protocol/protocol_211_fight.h"

namespace tavo {

PkCtrl::PkCtrl() {
  RegisterProtocol<SCPKModeChange>([this](const auto& change) { data_.SetPKMode(change.mode); });
  Bind(MainUIEventType::CHOOSE_ATTACK_MODE, [](int mode) { SendSetAttackMode(mode); });
}

void PkCtrl::SendSetAttackMode(int mode) { Send(CSSetPKMode{.mode = mode}); }

}  // namespace tavo
