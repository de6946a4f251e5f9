// The record of the treasure hunts that each role makes: written by the treasure-hunt window's draws or by the GM
// line, heard by the pages that count them, its day's count cleared when a day passes.
#include <algorithm>

#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/role.h"
#include "sandbox/treasure_hunts.h"

namespace tavo::sandbox {
namespace {

// server.State<HuntHearers>()
struct HuntHearers {
  static constexpr bool kKept = false;
  std::vector<std::function<void(Role&)>> hearers;
};

TreasureHuntRecord& Record(Role& role) { return role.State<TreasureHuntRecord>(); }

}  // namespace

void CountHunts(GameServer& server, Role& role, int64_t draws) {
  if (draws <= 0) return;
  TreasureHuntRecord& record = Record(role);
  record.made.push_back({.time = server.UnixTime(), .draws = draws});
  record.today += draws;
  for (const auto& hear : server.State<HuntHearers>().hearers) hear(role);
}

int64_t HuntsToday(Role& role) { return Record(role).today; }

int64_t HuntsBetween(Role& role, int64_t from, int64_t to) {
  int64_t hunts = 0;
  for (const HuntMade& hunt : Record(role).made) {
    if (hunt.time >= from && hunt.time <= to) hunts += hunt.draws;
  }
  return hunts;
}

void OnHunted(GameServer& server, std::function<void(Role&)> tell) {
  server.State<HuntHearers>().hearers.push_back(std::move(tell));
}

void InstallTreasureHunts(GameServer& server) {
  OnNewDay(server, [](Role& role) { Record(role).today = 0; });
  // N hunts made now, counted as the treasure-hunt window's draws are, without their prizes.
  server.Gm("acthunts N", [&server](Role& role, const GmArgs& args) {
    CountHunts(server, role, std::clamp<int64_t>(args.Int(0, 1), 0, 100000));
  });
}

}  // namespace tavo::sandbox
