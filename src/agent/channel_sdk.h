// The channel's SDK, as the device bridge offers it.
#pragma once

#include <functional>
#include <string>

#include "base/handle.h"

namespace tavo::ChannelSdk {

using Answer = std::function<void(const std::string& answer)>;

// A bridge call that answers once, later.
Handle Ask(const std::string& name, const std::string& param, Answer answer);

// The answer is the SDK's JSON.
Handle Login(Answer answer);
// The SDK then raises the event that BindLogout listens to.
void Logout();
Handle BindLogout(std::function<void()> handler);
// The answer "true" means that the SDK has asked the player, and the client is to end at once.
Handle Exit(Answer answer);
void Pay(const std::string& order_json);
void OpenUserCenter();
void ShowFloatButton();
// The SDK's own report of the role, beside the one through the bridge.
void SubmitExtendData(const std::string& report_json);

}  // namespace tavo::ChannelSdk
