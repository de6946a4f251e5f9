// Global events of the input that no control took.
#pragma once

#include "base/event.h"

namespace tavo {

class Touch;

namespace LayerEventType {

inline constexpr Event<const Touch&> TOUCH_BEGAN{"touch_began"};
inline constexpr Event<const Touch&> TOUCH_MOVED{"touch_moved"};
inline constexpr Event<const Touch&> TOUCH_ENDED{"touch_ended"};
inline constexpr Event<const Touch&> TOUCH_CANCELLED{"touch_cancelled"};
// The direction of a swipe.
inline constexpr Event<int> LINE_GESTURE{"line_gesture"};

}  // namespace LayerEventType
}  // namespace tavo
