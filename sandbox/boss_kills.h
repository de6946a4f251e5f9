// The bosses that a role has killed: one record that every page counting boss kills reads (the boss bounty, the boss
// investment and the plan's boss row, the welfare turntable's boss task, the boss and score activities), so that
// they show one count. A boss that falls to the role in the world is written here, and the GM line
// "bosskills N LEVEL [KIND]" writes N kills of that level and kind.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tavo::sandbox {

class GameServer;
class Role;

// The kinds of boss that the pages tell apart, as the boss activity's rows number them.
enum class BossKind { kField = 1, kRebirth = 2 };

struct BossKill {
  int level = 0;
  BossKind kind = BossKind::kField;  // kRebirth: a boss whose hall asks for a rebirth circle
};

// role.State<BossKillRecord>(): today's kills; a new day empties it.
struct BossKillRecord {
  std::vector<BossKill> today;
};

// Today's kills of bosses of at least `min_level`.
int64_t BossKillsToday(Role& role, int min_level = 0);
int64_t BossKillsToday(Role& role, BossKind kind);

// Hears every kill after the record holds it, so that a page that counts over a longer span than the day (the
// bounty, the investment) adds it its own way, and a page tells the client.
void OnBossKilled(GameServer& server, std::function<void(Role&, const BossKill&)> tell);

}  // namespace tavo::sandbox
