// Global events of the app as a whole.
#pragma once

#include "base/event.h"

namespace tavo {

namespace AppEventType {

// Every module is built.
inline constexpr Event<> GAME_START_COMPLETE{"game_start_complete"};
inline constexpr Event<> ENTER_BACKGROUND{"enter_background"};
inline constexpr Event<> ENTER_FOREGROUND{"enter_foreground"};

}  // namespace AppEventType
}  // namespace tavo
