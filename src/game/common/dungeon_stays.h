// The timed stays in a dungeon that a feature runs itself, such as a boss chapter: whether the HUD's dungeon bar
// places itself as in the trial scenes there, and what leaving the dungeon from the HUD does. The HUD names none of
// the features.
#pragma once

#include "game/common/hub_list.h"

namespace tavo::DungeonStays {

// Whether the scene is that of a stay under way; the first that answers true decides.
using IsStayScene = bool(int scene_id);
HubList<int, IsStayScene>& Scenes();
bool IsStayIn(int scene_id);

// Leaving from the HUD: a feature that ends its stay in its own way does so and answers true, and the HUD then sends
// no plain leave request.
using Leave = bool();
HubList<int, Leave>& Leaves();
bool LeaveByFeature();

}  // namespace tavo::DungeonStays
