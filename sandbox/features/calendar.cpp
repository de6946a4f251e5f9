// Tells the clients the server's clock and age, and a role its charge sums: role.State<SCChargeInfoData>().
#include "sandbox/calendar.h"

#include <algorithm>

#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kMaxDay = 3650;

// Both are midnights.
struct Calendar {
  int64_t open_time = 0;
  int64_t combined_time = 0;
};

int DayCountedFrom(const GameServer& server, int64_t midnight) {
  return static_cast<int>((server.UnixTime() - midnight) / kDay + 1);
}

// The midnight from which today is the given day.
int64_t FirstMidnight(const GameServer& server, int64_t day) {
  return DayStart(server.UnixTime()) - (std::clamp<int64_t>(day, 1, kMaxDay) - 1) * kDay;
}

SCOpenServerDays Days(GameServer& server) {
  return {.open_server_day = OpenDay(server),
          .combined_server_day = CombinedDay(server),
          .combined_server_time = server.State<Calendar>().combined_time,
          .open_server_time = OpenTime(server)};
}

}  // namespace

int64_t OpenTime(GameServer& server) { return server.State<Calendar>().open_time; }

int OpenDay(GameServer& server) { return DayCountedFrom(server, OpenTime(server)); }

int CombinedDay(GameServer& server) {
  const int64_t time = server.State<Calendar>().combined_time;
  return time > 0 ? DayCountedFrom(server, time) : 0;
}

void InstallCalendar(GameServer& server) {
  server.State<Calendar>().open_time = FirstMidnight(server, 1);

  server.OnRoleEntered([&](Role& role) {
    role.Send(SCServerTime{
        .server_time = server.UnixTime(), .open_server_time = OpenTime(server), .combined_day = CombinedDay(server)});
    role.Send(Days(server));
    role.Send(role.State<SCChargeInfoData>());
    role.Send(SCCrossLogin{});
  });
  server.OnTick([&server, today = DayStart(server.UnixTime())](double) mutable {
    if (server.UnixTime() < today + kDay) return;
    today += kDay;
    server.Broadcast(Days(server));
  });

  server.Gm("openday N", [&](Role&, const GmArgs& args) {
    server.State<Calendar>().open_time = FirstMidnight(server, args.Int(0));
    server.Broadcast(Days(server));
  });
  server.Gm("combinedday N", [&](Role&, const GmArgs& args) {
    server.State<Calendar>().combined_time = args.Int(0) > 0 ? FirstMidnight(server, args.Int(0)) : 0;
    server.Broadcast(Days(server));
  });
}

}  // namespace tavo::sandbox
