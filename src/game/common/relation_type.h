// The relations between players, which the role menu and the society share. The numbers must equal the game server's.
#pragma once

namespace tavo {

enum class SOCIETY_RELATION_TYPE { FRIEND = 0, ENEMY = 1, BLACKLIST = 2 };

}  // namespace tavo
