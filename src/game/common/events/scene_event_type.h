// Global events of the scene as a whole.
#pragma once

#include "base/event.h"

namespace tavo {

namespace SceneEventType {

// The scene id, the scene type and the dungeon id.
inline constexpr Event<int, int, int> SCENE_LOADING_STATE_ENTER{"scene_loading_state_enter"};
inline constexpr Event<> SCENE_LOADING_STATE_QUIT{"scene_loading_state_quit"};
// The old and the new scene type.
inline constexpr Event<int, int> SCENE_CHANGE_COMPLETE{"scene_change_complete"};
// The scene has taken in the area that the main role stands in.
inline constexpr Event<> SCENE_AREA_ATTR_CHANGE{"scene_area_attr_change"};
// The areas of a scene have become known.
inline constexpr Event<> SCENE_AREA_INFO_CHANGE{"scene_area_info_change"};
// Whether the frame rate is so low that things should be hidden.
inline constexpr Event<bool> SCENE_FPS_SHIELD{"scene_fps_shield"};
// Whether the cap on visible roles holds any back.
inline constexpr Event<bool> SCENE_HAS_FPS_SHIELD{"scene_has_fps_shield"};

}  // namespace SceneEventType
}  // namespace tavo
