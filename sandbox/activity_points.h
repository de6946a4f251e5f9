// The day's activity tasks that the sandbox counts as they are done: a task's completions rise by one, up to its
// `daylimit`, and the client hears the new count.
#pragma once

#include <cstdint>

namespace tavo::sandbox {

class GameServer;
class Role;

// Task positions of ActivityAllConfig's `tasklist`, from 1.
namespace ActivityTask {
inline constexpr int kSignIn = 1;
// The four material dungeons' tasks, in the order of the daily page's rows.
inline constexpr int kFeatherDungeon = 2;
inline constexpr int kSoulBeadDungeon = 3;
inline constexpr int kShieldDungeon = 4;
inline constexpr int kGemDungeon = 5;
inline constexpr int kRecharge = 6;
// A monster that the role kills, boss or not.
inline constexpr int kKills = 8;
}  // namespace ActivityTask

void CountActivityTask(GameServer& server, Role& role, int index);

// How often the task at that position, from 1, was done today.
int ActivityTaskTimes(Role& role, int index);

// The day's activity points: each task's completions at its score.
int64_t ActivityPointsOfTheDay(GameServer& server, Role& role);

}  // namespace tavo::sandbox
