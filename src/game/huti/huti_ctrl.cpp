#include "game/huti/huti_ctrl.h"

#include "game/huti/huti_view.h"
#include "protocolcommon/protocol/protocol_215_collections.h"

namespace tavo {

HutiCtrl::HutiCtrl() : view_(std::make_unique<HutiView>()) {
  // The server's word on the shield changes nothing here.
  RegisterProtocol<SCGoldHudun>([] {});
}

HutiCtrl::~HutiCtrl() = default;

void HutiCtrl::ShendunReq(int state) { Send(CSSendGoldHudunReq{.hudun_state = state}); }

}  // namespace tavo
