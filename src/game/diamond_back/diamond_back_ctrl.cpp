/*
 * Joins the server's diamond recycling messages to the data object, which stores them and tells
 * the pages, and sends the players' requests back. The send methods keep no state, so a result
 * shows up only when a later message reaches the data.
 */
#include "game/diamond_back/diamond_back_ctrl.h"

#include "game/diamond_back/diamond_back_views.h"
#include "protocolcommon/protocol.h"

namespace tavo {

DiamondCtrl::DiamondCtrl() : view_(std::make_unique<DiamondView>()) {
  TakeInstance();  // a second controller has been reported and takes over
  RegisterProtocol(data_, &DiamondData::GetOneEquipLimitData);
  RegisterProtocol(data_, &DiamondData::GetBossKillInfo);
  RegisterProtocol(data_, &DiamondData::GetOneForeverBackData);
  RegisterProtocol(data_, &DiamondData::GetSuitLimitBack);
  RegisterProtocol(data_, &DiamondData::GetRecordData);
}

// It is defined here because the header only declares DiamondView, and unique_ptr needs the full
// type to delete it.
DiamondCtrl::~DiamondCtrl() = default;

void DiamondCtrl::SendDiamondBackReq(int back_type, int back_index) {
  Send(CSDiamondBackReq{.back_type = back_type, .back_index = back_index});
}

void DiamondCtrl::SendBackData(int dia_type) { Send(CSDiamondBackDataReq{.dia_type = dia_type}); }

}  // namespace tavo
