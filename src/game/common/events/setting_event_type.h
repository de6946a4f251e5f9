// Global events of the player's settings.
#pragma once

#include "base/event.h"

namespace tavo {

namespace SettingEventType {

// The number of a flag and its new state, as with the next.
inline constexpr Event<int, bool> SYSTEM_SETTING_CHANGE{"system_setting_change"};
inline constexpr Event<int, bool> GUAJI_SETTING_CHANGE{"guaji_setting_change"};
inline constexpr Event<> SKILL_BAR_CHANGE{"skill_bar_change"};

}  // namespace SettingEventType
}  // namespace tavo
