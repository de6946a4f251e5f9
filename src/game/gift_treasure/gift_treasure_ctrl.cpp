/*
 * Routes the server's draw message into the data, sends draw requests, and destroys the window
 * first, while the data it may read still exists.
 */
#include "game/gift_treasure/gift_treasure_ctrl.h"

#include "game/gift_treasure/gift_treasure_view.h"
#include "protocolcommon/protocol/protocol_0_feature.h"

namespace tavo {

GiftTreasureCtrl::GiftTreasureCtrl() : view_(std::make_unique<GiftTreasureView>()) {
  RegisterProtocol(data_, &GiftTreasureData::SetData);
}

GiftTreasureCtrl::~GiftTreasureCtrl() { view_.reset(); }

void GiftTreasureCtrl::SendGiftTreasureReq() { Send(CSGiftTreasureDrawReq{}); }

}  // namespace tavo
