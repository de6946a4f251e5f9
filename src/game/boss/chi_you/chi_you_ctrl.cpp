/*
 * Passes the server's offering count to the data and sends the altar requests.
 */
#include "game/boss/chi_you/chi_you_ctrl.h"

#include "game/boss/chi_you/chi_you_view.h"
#include "protocolcommon/protocol/protocol_boss.h"

namespace tavo {

ChiYouCtrl::ChiYouCtrl() : view_(std::make_unique<ChiYouView>()) {
  RegisterProtocol<SCChiYouCount>([this](const SCChiYouCount& message) { data_.SetChiyouTime(message.chiyou_time); });
}

// Defined here because deleting the window needs the complete ChiYouView.
ChiYouCtrl::~ChiYouCtrl() = default;

void ChiYouCtrl::SendChiYouReq(int req_type) { Send(CSChiYouReq{.req_type = req_type}); }

}  // namespace tavo
