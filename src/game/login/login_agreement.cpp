// The user agreement: the gate before the channel's login, and what the operator's backend knows of it.
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "gameui/view/alert.h"
#include "host/http_client.h"
#include "host/user_default.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr char kAgreementKey[] = "agreement_state";
constexpr int kAccepted = 1;

}  // namespace

// What an earlier run stored does not count: every run that is no reconnect begins with the privacy policy.
bool LoginCtrl::PassPrivacyGate() {
  const bool passes = std::exchange(quick_reconnect_, false) || agreement_state_ == kAccepted ||
                      SessionKey::IS_RECONNECT_ING.IsTrue() || SessionKey::IS_RESELECTROLE.IsTrue() ||
                      SessionKey::QUICK_RECONNECT.IsTrue();
  if (!passes) ViewDef("PrivacyPolicy").Open();
  return passes;
}

void LoginCtrl::RequestAgreementState(int state, std::optional<std::string> account) {
  const AgentAdapter& channel = AgentAdapter::Instance();
  const std::string url = Format("http://%s/api/user/check_state.php?spid=%s&account=%s&state=%d", DOMAIN_NAME,
                                 HttpClient::UrlEncode(channel.GetSpid()),
                                 HttpClient::UrlEncode(account.value_or(channel.GetPlatName())), state);
  Own(HttpClient::Instance().Request(url, [this, state, account](const HttpResult& result) {
    if (result.body.empty()) return Log("--->>>ReqAgreementState data is nil");
    if (result.size <= 0) return Log("--->>>ReqAgreementState size <= 0");
    const Value reply = Value::ParseJson(result.body).value_or(Value());
    if (!reply.Has("ret") || reply["ret"].AsInt() == kAccepted) return;
    if (agreement_state_ != kAccepted) return OpenAgreementAlert();
    // The acceptance is reported once for each question, so a backend that never records it is not asked for ever.
    if (state != kAccepted) RequestAgreementState(kAccepted, account);
  }));
}

void LoginCtrl::OpenAgreementAlert() {
  if (!agreement_state_alert_) {
    const auto accept = [this] {
      RequestAgreementState(kAccepted);
      SetAgreementState(kAccepted);
    };
    const auto decline = [this] {
      AgentAdapter::Instance().OnClickRestartGame();
      SetAgreementState(0);
    };
    agreement_state_alert_ = std::make_unique<Alert>(Language::Login::AgreementContent2, accept, decline, decline);
    agreement_state_alert_->SetLocalZOrder(COMMON_CONSTS::ZORDER_SYSTEM_HINT + 1);
    agreement_state_alert_->SetIsAnyClickClose(false);
    agreement_state_alert_->SetTitleString(Language::Login::YHXZ);
    agreement_state_alert_->SetLableString2(Language::Login::AgreementContent1, RichHAlignment::HA_CENTER,
                                            COLOR3B::GREEN);
  }
  agreement_state_alert_->Open();
}

void LoginCtrl::SetAgreementState(int value) {
  agreement_state_ = value;
  UserDefault::getInstance().setIntegerForKey(kAgreementKey, value);
}

int LoginCtrl::GetAgreementState() const {
  return agreement_state_.value_or(UserDefault::getInstance().getIntegerForKey(kAgreementKey));
}

}  // namespace tavo
