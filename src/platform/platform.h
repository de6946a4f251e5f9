// The platform the client runs as, and the flags that every feature may read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavo {

// Error reports carry these numbers.
enum class Platform { Other = 0, Windows = 1, Mac = 2, Android = 3, IPhone = 4, IPad = 5 };

// Accepts "windows", "mac", "android", "iphone", "ipad" and "other".
std::optional<Platform> ParsePlatform(std::string_view name);

inline Platform PLATFORM = Platform::Windows;
inline bool IS_IOS_OR_ANDROID = false;
// Set by login while the client is connected to a cross server.
inline bool IS_ON_CROSSSERVER = false;
// Store-review mode, a switch of the init query.
inline bool IS_AUDIT_VERSION = false;
// Every module is built. It is already true when the event of the same name is fired.
inline bool GAME_START_COMPLETE = false;
// Host (and port) of the operator's web backend, without a scheme.
inline std::string DOMAIN_NAME;

inline bool IsIos() { return PLATFORM == Platform::IPhone || PLATFORM == Platform::IPad; }

// Gives the flags above the values they have at the start of a run on `platform`.
void ResetPlatformFlags(Platform platform);

// Restarts the client at the end of the frame. Only the host and its data cache survive.
void ReStart();

}  // namespace tavo
