// The server's age.
#pragma once

#include <cstdint>

namespace tavo::sandbox {

class GameServer;

// It opened on the day it was started, unless a GM line says otherwise.
int64_t OpenTime(GameServer& server);
// 1 on that day.
int OpenDay(GameServer& server);
// 0 while it was never combined with others.
int CombinedDay(GameServer& server);

}  // namespace tavo::sandbox
