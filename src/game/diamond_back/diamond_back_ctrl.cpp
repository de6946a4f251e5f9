#include "game/diamond_back/diamond_back_ctrl.h"

#include "game/diamond_back/diamond_back_views.h"
#include "protocolcommon/protocol.h"

namespace tavo {

DiamondBackCtrl::DiamondBackCtrl() : view_(std::make_unique<DiamondView>()) {
  RegisterProtocol(data_, &DiamondBackData::GetOneEquipLimitData);
  RegisterProtocol(data_, &DiamondBackData::GetBossKillInfo);
  RegisterProtocol(data_, &DiamondBackData::GetOneForeverBackData);
  RegisterProtocol(data_, &DiamondBackData::GetSuitLimitBack);
  RegisterProtocol(data_, &DiamondBackData::GetRecordData);
}

DiamondBackCtrl::~DiamondBackCtrl() = default;

void DiamondBackCtrl::SendDiamondBackReq(int back_type, int back_index) {
  Send(CSDiamondBackReq{.back_type = back_type, .back_index = back_index});
}

void DiamondBackCtrl::SendBackData(int dia_type) { Send(CSDiamondBackDataReq{.dia_type = dia_type}); }

}  // namespace tavo
