/*
 * Keeps the server's envelope state and the HUD icon in step. Login and day change ask for the
 * state after a short delay, a level change or the HUD's own question at once. The answer comes to
 * OnData, and storing it fires the event that has the HUD count again.
 */
#include "game/grab_red_envelope/grab_red_envelope_ctrl.h"

#include "base/timer_quest.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_icons.h"
#include "game/common/view_def.h"
#include "game/grab_red_envelope/grab_red_envelope_view.h"
#include "game/role/role_data.h"

namespace tavo {
namespace {

// The HUD's icon of the envelopes, by its name and by the link that it opens.
constexpr char kIcon[] = "icon_53";
constexpr char kLink[] = "GrapRobRedEnvelope";
constexpr int kPlace = 10;
constexpr double kAskDelay = 0.5;

}  // namespace

GrabRedEnvelopeCtrl::GrabRedEnvelopeCtrl()
    : view_(std::make_unique<GrabRedEnvelopeView>()), tip_(std::make_unique<GrabRedEnvelopeTipView>()) {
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
  RegisterProtocol(*this, &GrabRedEnvelopeCtrl::OnData);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { AskSoon(); });
  Bind(OtherEventType::PASS_DAY, [this] { AskSoon(); });
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    // A level-up can open the function after the login request was passed over. Once any answer
    // has come, received_ stays true and later level-ups ask nothing.
    if (change.key == OBJ_ATTR::CREATURE_LEVEL && !received_ && ViewDef(kLink).CanOpen()) SendGetChargeRedEnvlopeData();
  });
}

GrabRedEnvelopeCtrl::~GrabRedEnvelopeCtrl() {
  // The windows go first, while data_ and the controller are still whole.
  view_.reset();
  tip_.reset();
}

// One request for a login and a day change that come close together.
void GrabRedEnvelopeCtrl::AskSoon() {
  if (delay_) return;
  delay_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        // Cleared before anything else, or the guard above would hold back every later request.
        delay_ = {};
        if (ViewDef(kLink).CanOpen()) SendGetChargeRedEnvlopeData();
      },
      kAskDelay);
}

void GrabRedEnvelopeCtrl::OnData(const SCChargeRedEnvlopeData& message) {
  // Stored first, because HadGetAll reads the tier back from data_.
  data_.SetData(message);
  if (GrabRedEnvelopeData::HadGetAll() && ViewDef(kLink).IsOpen()) view_->FlyAway();
  received_ = true;
}

}  // namespace tavo
