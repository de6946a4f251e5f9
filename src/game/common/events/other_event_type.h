// Global events that fit no other table. What only one feature announces is better an event of its data object,
// because a change here rebuilds every feature.
#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

namespace OtherEventType {

// The main role.
inline constexpr Event<> CREATE_ROLE_SUCC{"create_role_succ"};
// Whether it is a cross-server login.
inline constexpr Event<bool> FIRST_LOGIN{"first_login"};
inline constexpr Event<> MAIN_ROLE_LEVEL_CHANGE{"main_role_level_change"};
inline constexpr Event<> MAIN_ROLE_CIRCLE_CHANGE{"main_role_circle_change"};
// The name that was asked for.
inline constexpr Event<std::string> MAIN_ROLE_CHANGE_NAME{"main_role_change_name"};

// A special ring slot's spirit changed.
inline constexpr Event<> SPECIAL_RING_DATA_CHANGE{"special_ring_data_change"};

// The calendar.
inline constexpr Event<> PASS_DAY{"pass_day"};
// The server sent its days, changed or not.
inline constexpr Event<> OPEN_DAY_GET{"open_day_get"};
// The new day.
inline constexpr Event<int> OPEN_DAY_CHANGE{"open_day_change"};
inline constexpr Event<int> COMBINED_DAY_CHANGE{"combined_day_change"};

// Sums, each with its new value.
inline constexpr Event<int64_t> TODAY_CHARGE_GOLD_CHANGE{"today_charge_gold_change"};
inline constexpr Event<int64_t> TODAY_CONSUME_GOLD_CHANGE{"today_consume_gold_change"};
inline constexpr Event<int64_t> TODAY_CONSUME_DIAMOND_CHANGE{"today_consume_diamond_change"};
inline constexpr Event<int64_t> CHARGE_GOLD_CHANGE{"charge_gold_change"};

// Skills and auto-play.
inline constexpr Event<> INIT_SKILL_LIST{"init_skill_list"};
inline constexpr Event<int> AREA_SKILL_ID_CHANGE{"area_skill_id_change"};
// The kind of touch and the skill id.
inline constexpr Event<int, int> USER_TOUCH_SKILL_ICON{"user_touch_skill_icon"};
// Whether the main role shows its auto-play mark.
inline constexpr Event<bool> SETTING_GUAJI_TYPE_SHOW{"setting_guaji_type_show"};
// A corpse's excavation panel was shown ("add") or let go ("delete"), with the corpse's obj id.
inline constexpr Event<ObjId, std::string> EXCAVATE_BOSS{"excavate_boss"};

// Stories, dungeons and escorts.
// The story id.
inline constexpr Event<int> STORY_END{"story_end"};
// The dungeon id.
inline constexpr Event<int> FINISH_FUBEN{"finish_fuben"};
inline constexpr Event<> CAILIAO_INFO_CHANGE{"cailiao_info_change"};
inline constexpr Event<int> FIRST_FLOOR_KILL_COUNT{"first_floor_kill_count"};
// 1 for success, 0 for failure.
inline constexpr Event<int> FIRST_FLOOR_RESULT{"first_floor_result"};
inline constexpr Event<> ENTER_ESCORT_VALID{"enter_escort_valid"};
inline constexpr Event<> SUCCESS_ESCORT{"success_escort"};
// The role stood by its cart and has lost it from the scene.
inline constexpr Event<> OUT_ESCORT_VALID{"out_escort_valid"};
// Whether something else takes the top of the screen, so that the HUD's icon rows fold. The second value, when given,
// says whether they stay folded as if the player had folded them.
inline constexpr Event<bool, std::optional<bool>> TARGET_HEAD_CHANGE{"target_head_change"};

// Equipment growth, each with the slot that changed, or with none when all may have.
inline constexpr Event<std::optional<int>> STRENGTH_INFO_CHANGE{"strength_info_change"};
inline constexpr Event<std::optional<int>> APOTHEOSIS_INFO_CHANGE{"apotheosis_info_change"};
inline constexpr Event<std::optional<int>> MOLDINGSOUL_INFO_CHANGE{"moldingsoul_info_change"};
inline constexpr Event<std::optional<int>> STONE_INLAY_INFO_CHANGE{"stone_inlay_info_change"};
inline constexpr Event<std::optional<int>> AUTHENTICATE_DATA_CHANGE{"authenticate_data_change"};
inline constexpr Event<std::optional<int>> STEEL_GRAIN_DATA_CHANGE{"steel_grain_data_change"};
// The xinfa level of a luxury slot changed; the equipment slot, or none for all.
inline constexpr Event<std::optional<int>> LUXURY_XINFA_CHANGE{"luxury_xinfa_change"};
inline constexpr Event<std::optional<int>> XUELIAN_INFO_CHANGE{"xuelian_info_change"};

// A god-furnace slot went from level 0 to 1, or changed its level otherwise.
inline constexpr Event<int> GODFURNACE_ACTIVE{"godfurnace_active"};
inline constexpr Event<int> GODFURNACE_UP_SUCCED{"godfurnace_up_succed"};

inline constexpr Event<> STRENGTH_1KEY_SUCC{"strength_1key_succ"};
inline constexpr Event<> BAG_STONE_CHANGED{"bag_stone_changed"};

}  // namespace OtherEventType
}  // namespace tavo
