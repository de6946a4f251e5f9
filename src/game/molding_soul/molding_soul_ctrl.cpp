/*
 * Passes the server's molding-soul messages on to the data object, asks for the levels once the
 * main role's info has arrived, and sends the upgrade requests.
 */
#include "game/molding_soul/molding_soul_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/molding_soul/soul_view.h"

namespace tavo {

MoldingSoulCtrl::MoldingSoulCtrl() : view_(std::make_unique<SoulView>()) {
  RegisterProtocol<SCMsStrengthInfo>([this](const auto& m) { data_.SetEquipSoulInfo(m.ms_strength_list); });
  RegisterProtocol<SCMoldingSoulResult>([this](const auto& m) { data_.ChangeEqSoulLevel(m.slot, m.strengthen_level); });
  RegisterProtocol<SCMsStrengthOneKeyInfo>([this](const auto& m) { data_.SetEquipSoulOneKeyInfo(m.ms_strength_list); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendMsStrengthenInfoReq(); });
}

// Defined here because the header only forward-declares SoulView, and unique_ptr needs the
// complete type to delete it.
MoldingSoulCtrl::~MoldingSoulCtrl() = default;

void MoldingSoulCtrl::SendMsStrengthenInfoReq() { Send(CSGetMoldingSoulInfo{}); }

void MoldingSoulCtrl::SendMsStrengthen(int slot) { Send(CSMoldingSoulReq{.equip_solt = slot}); }

void MoldingSoulCtrl::OneKeyMoldingSoulReq() { Send(CSOneKeyMoldingSoulReq{}); }

}  // namespace tavo
