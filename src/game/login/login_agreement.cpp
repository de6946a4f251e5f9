// The user agreement: the gate before the channel's login, and what the operator's backend knows of it.
#include <utility>

#include "game/common/view_def.h"
#include "game/login/login_controller.h"
#include "game/login/session_keys.h"
#include "host/user_default.h"

namespace tavo {
namespace {

constexpr char kAgreementKey[] = "agreement_state";

}  // namespace

// What an earlier run stored does not count: every run that is no reconnect begins with the privacy policy.
bool LoginController::PassPrivacyGate() {
  const bool passes = std::exchange(quick_reconnect_, false) || agreement_state_ == 1 ||
                      SessionKey::IS_RECONNECT_ING.IsTrue() || SessionKey::IS_RESELECTROLE.IsTrue() ||
                      SessionKey::QUICK_RECONNECT.IsTrue();
  if (!passes) ViewDef("PrivacyPolicy").Open();
  return passes;
}

// TODO(game/login): the query and its alert.
void LoginController::RequestAgreementState(int /*state*/, std::optional<std::string> /*account*/) {}

void LoginController::SetAgreementState(int value) {
  agreement_state_ = value;
  UserDefault::getInstance().setIntegerForKey(kAgreementKey, value);
}

int LoginController::GetAgreementState() const {
  return agreement_state_.value_or(UserDefault::getInstance().getIntegerForKey(kAgreementKey));
}

}  // namespace tavo
