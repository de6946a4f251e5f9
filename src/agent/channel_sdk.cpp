/*
 * Passes each SDK action to PlatformBinder as a JSON call under a fixed name. Actions with a
 * result go through Ask and return its handle, while the others send their call and return
 * nothing.
 */
#include "agent/channel_sdk.h"

#include "platform/platform_binder.h"

namespace tavo::ChannelSdk {

// Fits an Answer, which returns nothing, to the binder's callback, which returns a flag: false
// here, for a single answer, and true in BindLogout, which listens for an event.
Handle Ask(const std::string& name, const std::string& param, Answer answer) {
  return PlatformBinder::Instance().JsonCall(name, param, {}, [answer = std::move(answer)](const std::string& result) {
    answer(result);
    return false;
  });
}

Handle Login(Answer answer) { return Ask("call_agent_login", {}, std::move(answer)); }

void Logout() { PlatformBinder::Instance().JsonCall("call_agent_logout"); }

// Binds the very name that Logout calls, so the two must change together. The event's text is
// dropped.
Handle BindLogout(std::function<void()> handler) {
  return PlatformBinder::Instance().JsonBind("call_agent_logout", [handler = std::move(handler)](const std::string&) {
    handler();
    return true;
  });
}

Handle Exit(Answer answer) { return Ask("call_agent_ask_exit", {}, std::move(answer)); }

void Pay(const std::string& order_json) { PlatformBinder::Instance().JsonCall("call_agent_pay", order_json); }

}  // namespace tavo::ChannelSdk

namespace tavo::ChannelSdk {

void OpenUserCenter() { PlatformBinder::Instance().JsonCall("call_agent_user_center"); }

void ShowFloatButton() { PlatformBinder::Instance().JsonCall("call_agent_show_float_button"); }

void SubmitExtendData(const std::string& report_json) {
  PlatformBinder::Instance().JsonCall("call_agent_submit_extend_data", report_json);
}

}  // namespace tavo::ChannelSdk
