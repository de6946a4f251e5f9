// The red envelopes that charging unlocks, as far as the HUD's icon reads them.
#pragma once

#include <optional>

#include "base/event.h"
#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"

namespace tavo {

namespace GRAP_REDENVELOPE_EVENT {
// The state of the envelopes changed.
inline constexpr Event<> GetGrapRedEnvlope{"get_grap_red_envlope"};
}  // namespace GRAP_REDENVELOPE_EVENT

// TODO(game/grab_red_envelope): the envelopes' message fills these; they answer as before any data.
class GrabRedEnvelopeData {
 public:
  // Whether an envelope can be claimed now.
  static bool CanClaimEnvelope() { return false; }
  // The current envelope level; none before the data, 0 when none is left.
  static std::optional<int> GetCurLevel() { return std::nullopt; }
  static bool HadGetAll() { return GetCurLevel().value_or(0) == 0; }
};

class GrabRedEnvelopeCtrl : public BaseController, public Singleton<GrabRedEnvelopeCtrl> {
 public:
  // Gives the HUD's envelope icon its count, and whether it is on offer: not before the envelopes' state, which it
  // asks for then, nor once all are taken.
  GrabRedEnvelopeCtrl();

  static void SendGetChargeRedEnvlopeData() { Send(CSGetChargeRedEnvlopeReq{}); }
};

}  // namespace tavo
