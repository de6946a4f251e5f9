// Global events that the head-up display listens to.
#pragma once

#include "base/event.h"
#include "protocolcommon/chat_enums.h"

namespace tavo {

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

}  // namespace MainUIEventType
}  // namespace tavo
