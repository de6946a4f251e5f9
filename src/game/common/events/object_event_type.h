// Global events about scene objects. An object is valid only during the call.
#pragma once

#include "base/event.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {

class SceneObj;

// Who selected an object: a tap on the scene, the program that only selects, auto-battle fetching a drop, or a pick
// from a list of the players around (which, like a tap, lets go of the task being walked to).
enum class SelectSource { Scene, Select, AutoPickup, Near };

namespace ObjectEventType {

inline constexpr Event<SceneObj&> OBJ_CREATE{"obj_create"};
// Just before the object is destroyed. Clearing the scene fires none.
inline constexpr Event<SceneObj&> OBJ_DELETE{"obj_delete"};
inline constexpr Event<SceneObj&> OBJ_DEAD{"obj_dead"};
// The object, the attribute and its new value.
inline constexpr Event<SceneObj&, OBJ_ATTR, double> OBJ_ATTR_CHANGE{"obj_attr_change"};
// A boss, whose record names the new owner of its drops, and that owner's role id.
inline constexpr Event<SceneObj&, int64_t> OBJ_ASCRIPTION_CHANGE{"obj_ascription_change"};
inline constexpr Event<SceneObj&> OBJ_BUFF_CHANGE{"obj_buff_change"};
inline constexpr Event<SceneObj&, SelectSource> BE_SELECT{"be_select"};

inline constexpr Event<SceneObj&> MAIN_ROLE_DEAD{"main_role_dead"};
inline constexpr Event<SceneObj&> MAIN_ROLE_REALIVE{"main_role_realive"};
// The tile it is now drawn on.
inline constexpr Event<int, int> MAIN_ROLE_POS_CHANGE{"main_role_pos_change"};
inline constexpr Event<> MAIN_ROLE_MOVE_END{"main_role_move_end"};
// The server has set the main role down at a tile of its scene, as a teleport within the scene does.
inline constexpr Event<> MAIN_ROLE_PUT_BACK{"main_role_put_back"};
// The skill id.
inline constexpr Event<int> MAIN_ROLE_USE_SKILL{"main_role_use_skill"};
inline constexpr Event<> MAIN_ROLE_LEARN_BISHA{"main_role_learn_bisha"};
// The level that all eight worn runes share has changed, and with it the most anger.
inline constexpr Event<> MAX_ANGER_VAL_CHANGE{"max_anger_val_change"};

}  // namespace ObjectEventType
}  // namespace tavo
