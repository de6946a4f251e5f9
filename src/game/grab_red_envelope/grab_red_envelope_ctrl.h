// The controller of the charge red envelopes: their state with the server, the HUD icon's count and offer, the
// envelope window and its tip.
#pragma once

#include <memory>

#include "base/handle.h"
#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/grab_red_envelope/grab_red_envelope_data.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"

namespace tavo {

class BaseView;
class GrabRedEnvelopeView;

class GrabRedEnvelopeCtrl : public BaseController, public Singleton<GrabRedEnvelopeCtrl> {
 public:
  // Gives the HUD's envelope icon its count, and whether it is on offer: not before the envelopes' state, which it
  // asks for then, nor once all are taken.
  GrabRedEnvelopeCtrl();
  ~GrabRedEnvelopeCtrl();

  static void SendGetChargeRedEnvlopeData() { Send(CSGetChargeRedEnvlopeReq{}); }
  static void SendGrapRedEnvlopeReq() { Send(CSGrapRedEnvlopeReq{}); }
  static void SendGetRewardReq() { Send(CSGetRedEnvlopeRewardReq{}); }

 private:
  void AskSoon();
  void OnData(const SCChargeRedEnvlopeData& message);

  GrabRedEnvelopeData data_;
  std::unique_ptr<GrabRedEnvelopeView> view_;
  std::unique_ptr<BaseView> tip_;
  Handle delay_;
  bool received_ = false;
};

}  // namespace tavo
