// What features tell the HUD's task tracker: whether the activity of one of its rows is used up today, which the row's
// title then says, and whether a panel of a feature takes the tracker's room. The tracker names no feature.
#pragma once

#include <optional>

#include "game/common/hub_list.h"

namespace tavo {

// The kinds of the tracker's rows: the main task, and the activities that it points the role to.
enum class TaskGuideType { MIAN = 1, TRIAL = 2, EQUIP = 3, DIGORE = 5, GOD = 6, MATERIAL = 7 };

namespace HudTracker {

// Whether the activity of a row of that kind is used up today, by place (the daily dungeons 10); the first that
// answers wins, and no one answering leaves it open.
using UsedUp = std::optional<bool>(TaskGuideType type);
HubList<int, UsedUp>& UsedUps();
bool IsUsedUp(TaskGuideType type);

// Whether a feature takes the tracker's room for a panel of its own, such as the escort's bar, by place (the
// activities 10); one that answers true is enough. The tracker is drawn again on OtherEventType::ENTER_ESCORT_VALID
// and SUCCESS_ESCORT.
using Cover = bool();
HubList<int, Cover>& Covers();
bool IsCovered();

}  // namespace HudTracker
}  // namespace tavo
