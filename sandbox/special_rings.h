// The special rings that a sandbox role wears, for the features that show another player.
#pragma once

#include <map>
#include <vector>

#include "protocolcommon/item_record.h"

namespace tavo::sandbox {

class GameServer;
class Role;

// By ring slot.
const std::map<int, ItemDataWrapper>& WornSpecialRings(Role& role);
// The spirit level of each ring slot, in slot order.
std::vector<int> SpecialRingSpiritLevels(Role& role);
// Puts a new instance of the ring on its slot, with the slot's spirit at that level, as a scripted role's gear.
void WearSpecialRing(GameServer& server, Role& role, int item_id, int spirit_level);

}  // namespace tavo::sandbox
