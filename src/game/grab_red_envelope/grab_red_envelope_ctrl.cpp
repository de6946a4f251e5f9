#include "game/grab_red_envelope/grab_red_envelope_ctrl.h"

#include "game/common/hud_icons.h"

namespace tavo {
namespace {

// The HUD's icon of the envelopes, by its name and by the link that it opens.
constexpr char kIcon[] = "icon_53";
constexpr char kLink[] = "GrapRobRedEnvelope";
constexpr int kPlace = 10;

}  // namespace

GrabRedEnvelopeCtrl::GrabRedEnvelopeCtrl() {
  Own(HudIcons::Counts().Add(kPlace, [](const std::string& link) -> std::optional<int> {
    if (link != kLink) return std::nullopt;
    return GrabRedEnvelopeData::CanClaimEnvelope() ? 1 : 0;
  }));
  Own(HudIcons::Offers().Add(kPlace, [](const std::string& button) {
    if (button != kIcon) return false;
    if (!GrabRedEnvelopeData::GetCurLevel()) {
      SendGetChargeRedEnvlopeData();
      return false;
    }
    return !GrabRedEnvelopeData::HadGetAll();
  }));
  Bind(GRAP_REDENVELOPE_EVENT::GetGrapRedEnvlope, [] { Fire(HudIcons::COUNTS_CHANGE); });
}

}  // namespace tavo
