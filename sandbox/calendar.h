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
// Opens it at the midnight from which today is that day, 1 or later, and tells every client.
void SetOpenDay(GameServer& server, int day);
// 0 while it was never combined with others.
int CombinedDay(GameServer& server);

// The role's login record: the days on which it logged in, today's among them, 1 on the day it was made. Every count
// of the role's login days reads it; a new day counts one more. Its setter keeps at least 1.
int LoginDays(Role& role);
void SetLoginDays(Role& role, int days);
// The seconds that the role has been online today, as its online timer counts them: from its login of the day, on
// through a rejoin within a minute, from midnight for a role that stays on.
int64_t OnlineToday(Role& role);

// Runs for every role, online or not, when the calendar reaches a new day, so that the day's counters start again.
// The hook tells an online role's client itself.
void OnNewDay(GameServer& server, std::function<void(Role&)> reset);

// Whether the daily activity's row of StdActivityCfg has it open now, on its weekdays and within its times.
bool ActivityOpenNow(GameServer& server, int act_id);

}  // namespace tavo::sandbox
