// The relations between players. The numbers must equal the game server's.
#pragma once

namespace tavo {

enum class SOCIETY_RELATION_TYPE { FRIEND = 0, ENEMY = 1, BLACKLIST = 2 };
enum class SOCIETY_OPERATE_TYPE { ADD = 0, DEL = 1 };

}  // namespace tavo
