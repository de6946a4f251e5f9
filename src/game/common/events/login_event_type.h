// Global events of the connection and of the road into the game.
#pragma once

#include "base/event.h"
#include "gamenet/disconnect_reason.h"

namespace tavo {

namespace LoginEventType {

// Whether the attempt succeeded.
inline constexpr Event<bool> GAME_SERVER_CONNECTED{"game_server_connected"};
// The reason, and true when no quick reconnect may be tried.
inline constexpr Event<DisconnectReason, bool> GAME_SERVER_DISCONNECTED{"game_server_disconnected"};
// About once a second while the server has been silent for a long time: the cue for the tip that says so.
inline constexpr Event<> NET_UNSTABLE{"net_unstable"};

// The main role's record is filled: at login and after every reconnect.
inline constexpr Event<> RECV_MAIN_ROLE_INFO{"recv_main_role_info"};
// Right after that.
inline constexpr Event<> ENTER_GAME_SERVER_SUCC{"enter_game_server_succ"};
inline constexpr Event<> LOADING_COMPLETED{"loading_completed"};
inline constexpr Event<> START_OPENING_ANIMATION{"start_opening_animation"};
inline constexpr Event<> END_OPENING_ANIMATION{"end_opening_animation"};

}  // namespace LoginEventType
}  // namespace tavo
