// What a desktop computer answers to the bridge's calls.
#pragma once

namespace tavo {

class DeviceBridge;
class UserDefault;
struct HostOptions;

// It has a wired network and a full battery, and no camera, microphone or channel SDK.
void AddDesktopAnswers(DeviceBridge& bridge, const HostOptions& options, UserDefault& user_default);

}  // namespace tavo
