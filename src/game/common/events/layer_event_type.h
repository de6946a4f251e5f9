// Global events of the input that no control took.
#pragma once

#include "base/event.h"

namespace tavo {

class Touch;
enum class KeyCode;
enum class KeyPhase;

namespace LayerEventType {

inline constexpr Event<const Touch&> TOUCH_BEGAN{"touch_began"};
inline constexpr Event<const Touch&> TOUCH_MOVED{"touch_moved"};
inline constexpr Event<const Touch&> TOUCH_ENDED{"touch_ended"};
inline constexpr Event<const Touch&> TOUCH_CANCELLED{"touch_cancelled"};
inline constexpr Event<KeyCode, KeyPhase> KEYBOARD_RELEASED{"keyboard_released"};  // Also for a press.
// A touch of the map that a HUD part has taken for itself, such as the tap that closes a menu: the map does nothing
// with it. By the touch's id.
inline constexpr Event<int> TOUCH_TAKEN{"touch_taken"};
// The direction of a swipe.
inline constexpr Event<int> LINE_GESTURE{"line_gesture"};

}  // namespace LayerEventType
}  // namespace tavo
