#include "game/pk/pk_ctrl.h"

#include "protocolcommon/protocol/protocol_211_fight.h"

namespace tavo {

PkCtrl::PkCtrl() {
  RegisterProtocol<SCPKModeChange>([this](const auto& change) { data_.SetPKMode(change.mode); });
}

void PkCtrl::SendSetAttackMode(int mode) { Send(CSSetPKMode{.mode = mode}); }

}  // namespace tavo
