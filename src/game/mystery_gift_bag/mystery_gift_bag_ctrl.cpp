/*
 * Passes each incoming state message of the gift bag to data_, sends the purchase request and owns
 * the window.
 */
#include "game/mystery_gift_bag/mystery_gift_bag_ctrl.h"

#include "game/mystery_gift_bag/mystery_gift_bag_view.h"

namespace tavo {

MysteryGiftBagCtrl::MysteryGiftBagCtrl() : view_(std::make_unique<MysteryGiftBagView>()) {
  RegisterProtocol(data_, &MysteryGiftBagData::SetData);
}

MysteryGiftBagCtrl::~MysteryGiftBagCtrl() { view_.reset(); }

void MysteryGiftBagCtrl::SendBuy() { Send(CSMysteryGiftBagBuyReq{}); }

}  // namespace tavo
