/*
 * Hands the server's strengthening messages to the data, which stores them and tells its
 * listeners, and sends the requests. The levels are asked for once the main role's info has
 * arrived. The page lives as long as the controller.
 */
#include "game/qianghua/qianghua_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/qianghua/qianghua_view.h"

namespace tavo {

QianghuaCtrl::QianghuaCtrl() : view_(std::make_unique<QianghuaView>()) {
  RegisterProtocol<SCEquipstrengthenInfo>([this](const auto& m) { data_.SetStrengthList(m.strengthen_list); });
  RegisterProtocol<SCEquipstrengthenResult>([this](const auto& m) { data_.StrengthenChange(m); });
  RegisterProtocol<SCOneKeyStrengthenEquipResult>(
      [this](const auto& m) { data_.SetOneKeyStrengthList(m.strengthen_list); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendEquipStrengthenInfoReq(); });
}

// Defined here, where QianghuaView is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
QianghuaCtrl::~QianghuaCtrl() = default;

void QianghuaCtrl::SendEquipStrengthenInfoReq() { Send(CSEquipStrengthenInfoReq{}); }

void QianghuaCtrl::SendEquipStrengthen(int slot, int index) { Send(CSEquipStrengthen{.slot = slot, .index = index}); }

void QianghuaCtrl::SendOneKeyStrengthen() { Send(CSOnekeyStrenthenEquipReq{}); }

}  // namespace tavo
