/*
 * Maps platform names to the enum by exact, case-sensitive match, and sets the shared flags for a
 * new run.
 */
#include "platform/platform.h"

#include "host/host_adapter.h"

namespace tavo {

std::optional<Platform> ParsePlatform(std::string_view name) {
  static constexpr std::pair<std::string_view, Platform> kNames[] = {
      {"windows", Platform::Windows}, {"mac", Platform::Mac},   {"android", Platform::Android},
      {"iphone", Platform::IPhone},   {"ipad", Platform::IPad}, {"other", Platform::Other},
  };
  for (const auto& [known, platform] : kNames) {
    if (known == name) return platform;
  }
  return std::nullopt;
}

void ResetPlatformFlags(Platform platform) {
  // Must come before the next line, because IsIos reads PLATFORM and would otherwise judge by the
  // previous run's value.
  PLATFORM = platform;
  IS_IOS_OR_ANDROID = platform == Platform::Android || IsIos();
  IS_ON_CROSSSERVER = false;
  IS_AUDIT_VERSION = false;
  GAME_START_COMPLETE = false;
}

void ReStart() { HostAdapter::getInstance().restart(); }

}  // namespace tavo
