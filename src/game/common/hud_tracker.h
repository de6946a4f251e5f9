// What features tell the HUD's task tracker about its rows of the activities that the role may go to: whether a row's
// activity is used up today, which its title then says. The tracker names no feature.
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

}  // namespace HudTracker
}  // namespace tavo
