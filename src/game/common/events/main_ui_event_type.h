// Global events that the head-up display listens to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "protocolcommon/chat_enums.h"
#include "protocolcommon/task_record.h"

namespace tavo {

struct BuffInfo;

namespace MainUIEventType {

// The new scale.
inline constexpr Event<double> UI_SCALE_CHANGE{"ui_scale_change"};
// Whether the invitation icons show.
inline constexpr Event<bool> SET_TIPS_UI_VIS{"set_tips_ui_vis"};
inline constexpr Event<> TASK_BAR_VIS{"task_bar_vis"};
inline constexpr Event<> TASK_OTHER_DATA_CHANGE{"task_other_data_change"};
// A chat line was stored (its channel and `msg_id`), or a channel was emptied (its id, or ALL, and 0). Listeners read
// the lists of ChatData again.
inline constexpr Event<CHANNEL_TYPE, int> CHAT_CHANGE{"chat_change"};
// The chat tab, and whether it has a red dot.
inline constexpr Event<int, bool> CHAT_REMIND_CHANGE{"chat_remind_change"};
inline constexpr Event<> UPDATE_BRILLIANT_ICON{"update_brilliant_icon"};
inline constexpr Event<> UPDATE_ZSTASK_ICON{"update_zstask_icon"};
// The rare treasure's end has come: the countdown under its icon starts again from it.
inline constexpr Event<> UPDATE_RARETREASURE_ICON{"update_raretreasure_icon"};
// The player stopped (true) or resumed (false) the automatic doing of tasks with the HUD's button.
inline constexpr Event<bool> STOP_AUTO_TASK{"stop_auto_task"};
// The player moved the role by hand, so the HUD's automatic doing of tasks stops.
inline constexpr Event<> PLAYER_TAKES_OVER{"player_takes_over"};
// The player ordered a fight (a boss's challenge, a dungeon's or the tower's 挑战): the automatic doing of tasks waits
// until the fight is over, then goes on by itself. The monster id of the boss it is for, 0 when it names none.
inline constexpr Event<int> PLAYER_ORDERS_FIGHT{"player_orders_fight"};
// The player sent the role somewhere (a daily activity's 前往): the automatic doing of tasks waits while the role goes
// there and the player does what it went for, then goes on by itself.
inline constexpr Event<> PLAYER_ORDERS_ERRAND{"player_orders_errand"};
// A panel of the icon bar's further icons (such as 福利's) came up over the screen (true), or went (false): what stands
// over the world beside the HUD gives way to it.
inline constexpr Event<bool> CHILD_AREA_SHOWN{"child_area_shown"};
// Whether the role's head, the map corner and the icon bar show: a scene may want the top of the screen clear.
inline constexpr Event<bool> HEAD_AND_RIGHT_TOP_VIS{"head_and_right_top_vis"};
// The task-finish picture of that number pops up.
inline constexpr Event<int> SHOW_TASK_TIP{"show_task_tip"};
// The dungeon bar's start button hides, or shows the word picture of that name.
inline constexpr Event<> HIDE_DUNGEON_START{"hide_dungeon_start"};
inline constexpr Event<std::string> DUNGEON_START_WORD{"dungeon_start_word"};
// The HUD shows the tip of these buffs of the main role (a group under one finger), or closes it when they are none.
inline constexpr Event<std::vector<BuffInfo>> BUFF_TIP{"buff_tip"};
// The player chose the attack mode of that number on the HUD, or a scene forces it; the mode changes when the server
// answers.
inline constexpr Event<int> CHOOSE_ATTACK_MODE{"choose_attack_mode"};
// The player cast a skill with a button of the HUD, which ends what the role was doing by itself, such as following
// the escort's cart.
inline constexpr Event<> SKILL_CAST_BY_HAND{"skill_cast_by_hand"};
// The player tapped the HUD's auto-fight button, which likewise ends following the escort's cart.
inline constexpr Event<> AUTO_FIGHT_BY_HAND{"auto_fight_by_hand"};

// What the guide and the console have the HUD do as a tap on the tracker or a skill button would.
// The tracker runs the task (none: nothing), unless told to leave its view link and its submission alone.
inline constexpr Event<const TaskInfo*, bool, bool> RUN_TASK{"run_task"};
// The role goes to fight the task's monster.
inline constexpr Event<TaskInfo> FIGHT_TASK_MONSTER{"fight_task_monster"};
// The role goes to talk to the task's NPC, or to the other one that the task's command names.
inline constexpr Event<int, std::optional<TaskNpc>, std::optional<TaskNpc>> TALK_TO_TASK_NPC{"talk_to_task_npc"};
// The skill bar casts that skill as its button does.
inline constexpr Event<int> USE_SKILL_BUTTON{"use_skill_button"};

}  // namespace MainUIEventType
}  // namespace tavo
