// The relations between players and the answers about them. The numbers must equal the game server's.
#pragma once

#include "game/common/relation_type.h"

namespace tavo {

enum class SOCIETY_OPERATE_TYPE { ADD = 0, DEL = 1 };
enum class SOCIETY_ENEMY_DEAL_TYPE { CHECK = 1, DEL = 2 };
enum class SOCIETY_IS_AGREE_FRIEND { NO = 0, YES = 1 };

inline constexpr int SOCIETY_ONLINE = 1;
inline constexpr int SOCIETY_OFFLINE = 0;

}  // namespace tavo
