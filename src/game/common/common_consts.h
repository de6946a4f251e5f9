// Constants that many features share.
#pragma once

#include "protocolcommon/wire_consts.h"

namespace tavo::COMMON_CONSTS {

inline constexpr char FONT[] = "res/fonts/MNJCY.ttf";
// As the loop count of an animation: without end.
inline constexpr int MAX_LOOPS = 9999999;

// The world.
inline constexpr int ROLE_HEIGHT = 120;           // Pixels.
inline constexpr int MONSTER_HEIGHT = 80;         // Pixels.
inline constexpr int SCENE_CAMERA_OFFSET_Y = 40;  // Pixels above the main role's feet.
inline constexpr int SELECT_OBJ_DISTANCE = 30;    // Tiles.
inline constexpr double FIGHT_STATE_TIME = 5;     // Seconds.
inline constexpr double FOOTPRINT_CREATE_GAP_TIME = 0.3;
inline constexpr int XIN_SHOU_LEVEL = 60;  // The novice level.
inline constexpr int EVIL_TITLE_1 = 201;
inline constexpr int EVIL_TITLE_2 = 202;
inline constexpr int EVIL_TITLE_3 = 203;

inline constexpr int MAX_BAG_COUNT = 1000;  // Every bag position is below it.

// Chat.
inline constexpr int CHAT_LEVEL_LIMIT = 1;
inline constexpr int MAX_CHAT_MSG_LEN = 600;  // Bytes.
inline constexpr int BIGCHATFACE_ID_FIRST = 50;
inline constexpr int BIGCHATFACE_ID_LAST = 65;

// The items that stand for currencies.
inline constexpr int VIRTUAL_ITEM_EXP = 10001;
inline constexpr int VIRTUAL_ITEM_BIND_COIN = 10002;
inline constexpr int VIRTUAL_ITEM_BINDGOL = 10003;
inline constexpr int VIRTUAL_ITEM_NVWASHI = 10004;
inline constexpr int VIRTUAL_ITEM_XIANHUN = 10005;
inline constexpr int VIRTUAL_ITEM_YUANLI = 10006;

// Z-orders on the UI root, lowest first. Ordinary windows are at 10.
inline constexpr int ZORDER_FB_PANEL = 5;  // a dungeon's countdowns and the panel of the floor fought
// The doors of a dungeon's entry cover the scene, the HUD and the dungeon's panels until they open; a window that
// opens meanwhile stands over them.
inline constexpr int ZORDER_ONFUBEN = 8;
inline constexpr int ZORDER_BETTER_EQUIP = 20;
inline constexpr int SELECT_ITEM_TIPS = 40;
inline constexpr int ZORDER_ITEM_TIPS = 50;
inline constexpr int ZORDER_LOGIN = 200;
inline constexpr int ZORDER_AGENT_LOGIN = 205;
inline constexpr int ZORDER_RECEIVE_BISHA = 500;
inline constexpr int ALERT_TIPS = 900;
inline constexpr int PANEL_MAX_ZORDER = 1000;
inline constexpr int ZORDER_GUIDE = 91000;
inline constexpr int ZORDER_SYSTEM_EFFECT = 92000;
inline constexpr int ZORDER_CURTAIN = 93000;
inline constexpr int ZORDER_CHANGE_SCENE = 94000;
inline constexpr int ZORDER_SYSTEM_HINT = 95000;
inline constexpr int MAX_VIEW_ZORDER = 96000;
inline constexpr int ZORDER_ENDGAME = 97000;
inline constexpr int ZORDER_ERROR = 98000;
inline constexpr int ZORDER_MAX = 99999;

}  // namespace tavo::COMMON_CONSTS
