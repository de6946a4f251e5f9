// The star souls that a sandbox role wears, for the features that show another player.
#pragma once

#include <map>

#include "protocolcommon/item_record.h"

namespace tavo::sandbox {

class GameServer;
class Role;

// By seat.
const std::map<int, ItemDataWrapper>& WornStarSouls(Role& role);
// Puts a new instance of the star soul on its seat, as a scripted role's gear.
void WearStarSoul(GameServer& server, Role& role, int item_id);

}  // namespace tavo::sandbox
