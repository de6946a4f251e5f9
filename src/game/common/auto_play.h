// What features ask of the auto-play beyond its data, answered by its module while it runs, so that a feature that
// auto-play itself reads need not include it. Nothing happens while no module answers.
#pragma once

#include "game/common/hub_list.h"

namespace tavo {
class SceneObj;
}

namespace tavo::AutoPlay {

// Forgets what the move under way was to do on arrival, so that a move that is stopped ends there.
using MoveEndDrop = void();
HubList<int, MoveEndDrop>& MoveEndDrops();
void DropMoveEnd();

// Walks the main role to a corpse, to dig it on arrival.
using DigWalk = void(SceneObj& corpse);
HubList<int, DigWalk>& DigWalks();
void WalkToDig(SceneObj& corpse);

}  // namespace tavo::AutoPlay
