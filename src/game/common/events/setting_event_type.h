// Global events of the player's settings.
#pragma once

#include "base/event.h"

namespace tavo {

namespace SettingEventType {

// The number of a flag and its new state, as with the next.
inline constexpr Event<int, bool> SYSTEM_SETTING_CHANGE{"system_setting_change"};
inline constexpr Event<int, bool> GUAJI_SETTING_CHANGE{"guaji_setting_change"};
inline constexpr Event<> SKILL_BAR_CHANGE{"skill_bar_change"};
// The word of appearance flags, as the server sent it.
inline constexpr Event<uint32_t> FASHION_SAVE_CHANGE{"fashion_save_change"};
// The setting window has closed: what the player set there only for this run, such as the HUD's scale, is kept.
inline constexpr Event<> SETTING_VIEW_CLOSE{"setting_view_close"};

}  // namespace SettingEventType
}  // namespace tavo
