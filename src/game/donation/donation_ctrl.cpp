#include "game/donation/donation_ctrl.h"

#include "game/donation/donation_view.h"
#include "protocolcommon/protocol.h"

namespace tavo {

DonationCtrl::DonationCtrl() : view_(std::make_unique<DonationView>()) {
  TakeInstance();  // a second controller has been reported and takes over
  RegisterProtocol(data_, &DonationData::SetDonationData);
}

DonationCtrl::~DonationCtrl() = default;

void DonationCtrl::SendDonationReq(int index) { Send(CSDonationReq{.index = index}); }

}  // namespace tavo
