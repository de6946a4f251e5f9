// The server's age and calendar.
#pragma once

#include <cstdint>
#include <functional>

namespace tavo::sandbox {

class GameServer;
class Role;

// It opened on the day it was started, unless a GM line says otherwise.
int64_t OpenTime(GameServer& server);
// 1 on that day.
int OpenDay(GameServer& server);
// 0 while it was never combined with others.
int CombinedDay(GameServer& server);

// Runs for every role, online or not, when the calendar reaches a new day, so that the day's counters start again.
// The hook tells an online role's client itself.
void OnNewDay(GameServer& server, std::function<void(Role&)> reset);

// Whether the daily activity's row of StdActivityCfg has it open now, on its weekdays and within its times.
bool ActivityOpenNow(GameServer& server, int act_id);

}  // namespace tavo::sandbox
