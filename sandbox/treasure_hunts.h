// The treasure hunts that a role makes: one record that every page counting hunts reads (the hunt count activities,
// the super draw, the fashion hunt, the explore wheel, the egg's and the score page's tasks), so that they show one
// count. Each draw of a hunt in the treasure-hunt window is written here, and the GM line "acthunts N" writes N.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tavo::sandbox {

class GameServer;
class Role;

struct HuntMade {
  int64_t time = 0;  // Unix time
  int64_t draws = 0;
};

// role.State<TreasureHuntRecord>(): every hunt; a new day empties only the day's count.
struct TreasureHuntRecord {
  std::vector<HuntMade> made;
  int64_t today = 0;
};

// Writes `draws` hunts made now and tells the pages that count them.
void CountHunts(GameServer& server, Role& role, int64_t draws);
// Today's hunts.
int64_t HuntsToday(Role& role);
// The hunts made from `from` to `to`, both Unix times and both within.
int64_t HuntsBetween(Role& role, int64_t from, int64_t to);

// Hears every hunt after the record holds it, so that a page tells the client.
void OnHunted(GameServer& server, std::function<void(Role&)> tell);

}  // namespace tavo::sandbox
