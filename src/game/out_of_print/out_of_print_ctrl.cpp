/*
 * Registers the pack state message with data_, owns both windows and sends purchase requests; the
 * destructor drops the windows first, while the data they listen to still exists.
 */
#include "game/out_of_print/out_of_print_ctrl.h"

#include "game/out_of_print/out_of_print_views.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"

namespace tavo {

OutOfPrintCtrl::OutOfPrintCtrl()
    : view_(std::make_unique<OutOfPrintView>()), limit_view_(std::make_unique<LimitPreferentialView>()) {
  RegisterProtocol(data_, &OutOfPrintData::SetOutOfPrintInfo);
}

OutOfPrintCtrl::~OutOfPrintCtrl() {
  view_.reset();
  limit_view_.reset();
}

void OutOfPrintCtrl::SendOutOfPrintReq(int gear) { Send(CSOutOfPrintReq{.gear = gear}); }

}  // namespace tavo
