// A few values that one feature writes and another reads.
#pragma once

namespace tavo::GlobalData {

// When the main role last took a step or attacked, on the game clock.
inline double last_action_time = 0;
// The visible size of the screen in design pixels, as the stage read it when it was built.
inline float screen_w = 0;
inline float screen_h = 0;
// A developer's switch: name boards show the tile of their role.
inline bool is_show_role_pos = false;

}  // namespace tavo::GlobalData
