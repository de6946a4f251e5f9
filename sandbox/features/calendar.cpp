// Tells the clients the server's clock and age, and a role its charge sums: role.State<SCChargeInfoData>(). GM lines
// move the calendar; a day that passes starts the day's counters again.
#include "sandbox/calendar.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/cross_server.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kMaxDay = 3650;

// All three are midnights.
struct Calendar {
  int64_t open_time = 0;
  int64_t combined_time = 0;
  int64_t today = 0;
  std::vector<std::function<void(Role&)>> resets;
  void Keep(auto& keep) { keep(open_time, combined_time, today); }
};

// role.State<LoginRecord>()
struct LoginRecord {
  int days = 1;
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

SCServerTime Clock(GameServer& server) {
  return {.server_time = server.UnixTime(), .open_server_time = OpenTime(server), .combined_day = CombinedDay(server)};
}

// Tells every client once the calendar has reached another day, and starts a new day's counters when it went forward.
void FollowCalendar(GameServer& server) {
  Calendar& calendar = server.State<Calendar>();
  const int64_t today = DayStart(server.UnixTime());
  if (today == calendar.today) return;
  const bool forward = today > calendar.today;
  calendar.today = today;
  if (forward) {
    for (Role* role : server.Roles()) {
      for (const auto& reset : calendar.resets) reset(*role);
    }
  }
  server.Broadcast(Days(server));
}

void MoveTo(GameServer& server, int64_t time) {
  server.SetUnixTime(time);
  server.Broadcast(Clock(server));
  FollowCalendar(server);
}

// "HH:MM" or "HH:MM:SS" as seconds since midnight.
std::optional<int64_t> TimeOfDay(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ":");
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  int64_t seconds = 0;
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<int> part = i < parts.size() ? ToInt(parts[i]) : 0;
    if (!part || *part < 0 || *part >= (i == 0 ? 24 : 60)) return std::nullopt;
    seconds = seconds * 60 + *part;
  }
  return seconds;
}

}  // namespace

void OnNewDay(GameServer& server, std::function<void(Role&)> reset) {
  server.State<Calendar>().resets.push_back(std::move(reset));
}

int64_t OpenTime(GameServer& server) { return server.State<Calendar>().open_time; }

int OpenDay(GameServer& server) { return DayCountedFrom(server, OpenTime(server)); }

void SetOpenDay(GameServer& server, int day) {
  server.State<Calendar>().open_time = FirstMidnight(server, day);
  server.Broadcast(Days(server));
}

int LoginDays(Role& role) { return role.State<LoginRecord>().days; }

void SetLoginDays(Role& role, int days) { role.State<LoginRecord>().days = std::max(days, 1); }

int CombinedDay(GameServer& server) {
  const int64_t time = server.State<Calendar>().combined_time;
  return time > 0 ? DayCountedFrom(server, time) : 0;
}

void InstallCalendar(GameServer& server) {
  server.State<Calendar>().open_time = FirstMidnight(server, 1);

  server.State<Calendar>().today = DayStart(server.UnixTime());

  server.OnRoleEntered([&](Role& role) {
    role.Send(Clock(server));
    role.Send(Days(server));
    role.Send(role.State<SCChargeInfoData>());
    role.Send(SCCrossLogin{.is_cross_login = HomeServerOf(server) ? 1 : 0});
  });
  server.OnTick([&server](double) { FollowCalendar(server); });
  // A visitor counts its home's login days. The record counts first, so that every day's reset reads the new day.
  server.OnRoleVisits([](Role& here, Role& home) { here.ShareState<LoginRecord>(home); });
  OnNewDay(server, [](Role& role) {
    ++role.State<LoginRecord>().days;
    auto& sums = role.State<SCChargeInfoData>();
    sums.day_charge_gold_num = sums.day_consume_gold_num = sums.day_consume_diamond_num = 0;
    role.Send(sums);
  });

  server.Gm("time HH:MM[:SS]", [&](Role&, const GmArgs& args) {
    const std::optional<int64_t> seconds = TimeOfDay(args.Text(0));
    if (!seconds) return Log("[sandbox] not a time of day: \"{}\"", args.Text(0));
    MoveTo(server, DayStart(server.UnixTime()) + *seconds);
  });
  // 1 is Monday, 7 Sunday; the calendar goes forward to that day, at the same time of day.
  server.Gm("weekday N", [&](Role&, const GmArgs& args) {
    const int64_t weekday = args.Int(0, -1);
    if (weekday < 1 || weekday > 7) return Log("[sandbox] a weekday is 1 to 7, not \"{}\"", args.Text(0));
    const int64_t ahead = (weekday % 7 - ToDate(server.UnixTime()).weekday + 7) % 7;
    MoveTo(server, server.UnixTime() + ahead * kDay);
  });
  server.Gm("passday [DAYS]", [&](Role&, const GmArgs& args) {
    const int64_t days = std::clamp<int64_t>(args.Int(0, 1), 1, kMaxDay);
    for (int64_t day = 0; day < days; ++day) MoveTo(server, server.UnixTime() + kDay);
  });
  server.Gm("openday N", [&](Role&, const GmArgs& args) {
    SetOpenDay(server, static_cast<int>(std::clamp<int64_t>(args.Int(0), 1, kMaxDay)));
  });
  server.Gm("combinedday N", [&](Role&, const GmArgs& args) {
    server.State<Calendar>().combined_time = args.Int(0) > 0 ? FirstMidnight(server, args.Int(0)) : 0;
    server.Broadcast(Days(server));
  });
}

}  // namespace tavo::sandbox
