// The event activities' pages: the daily login (act 22), whose days up to today are each claimed once; the login
// sign-in (act 23), whose day k is claimed once the role has logged in on k days of the activity; and the notice
// (act 26), whose reward is claimed once a day.
#include "base/log.h"
#include "base/table_reader.h"
#include "config/award.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kLogin = 22;
constexpr int kSignIn = 23;
constexpr int kNotice = 26;
constexpr int64_t kDay = 86400;

// role.State<EventPages>()
struct EventPages {
  uint32_t login_taken = 0;   // day k at bit k - 1
  uint32_t signin_taken = 0;  // day k at bit k - 1
  uint32_t notice_taken = 0;  // day d at bit d - 1
};

// The activity's day, from 1 on the day it began.
int DayOf(GameServer& server, int act_id) {
  const int64_t begun = ActivityConfig(server, act_id)["beg_time"].AsInt64();
  return static_cast<int>((static_cast<int64_t>(server.UnixTime()) - begun) / kDay) + 1;
}

// Claims day k of a list when `due`, once.
void ClaimDay(GameServer& server, Role& role, int act_id, int k, bool due, uint32_t& taken, const Value& awards) {
  if (!due || k < 1 || k > 32 || (taken >> (k - 1) & 1) != 0 || !awards.IsTable()) {
    Log("[sandbox] day {} of activity {} is not to claim", k, act_id);
    return SendActivityResult(role, act_id, 1, k);
  }
  taken |= 1u << (k - 1);
  GiveAwards(server, role, ActivityAwards(awards));
  SendActivityResult(role, act_id, 0, k);
}

}  // namespace

void InstallActEventPages(GameServer& server) {
  OnActivityRecord(server, kLogin, [](Role& role) {
    return Value::Object({{"sign", role.State<EventPages>().login_taken}});
  });
  OnActivityOperation(server, kLogin, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    const int k = request.activity_index;
    const Value days = ActivityConfig(server, kLogin)["config"]["award"];
    ClaimDay(server, role, kLogin, k, k <= DayOf(server, kLogin), role.State<EventPages>().login_taken,
             k >= 1 ? days[static_cast<size_t>(k - 1)] : Value());
  });
  // The role is here today, so it has logged in on every day of the activity so far.
  OnActivityRecord(server, kSignIn, [&server](Role& role) {
    return Value::Object({{"dl_day", DayOf(server, kSignIn)}, {"lq_sign", role.State<EventPages>().signin_taken}});
  });
  OnActivityOperation(server, kSignIn, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    const int k = request.activity_index;
    const Value days = ActivityConfig(server, kSignIn)["config"]["award"];
    ClaimDay(server, role, kSignIn, k, k <= DayOf(server, kSignIn), role.State<EventPages>().signin_taken,
             k >= 1 ? days[static_cast<size_t>(k - 1)] : Value());
  });
  OnActivityRecord(server, kNotice, [](Role& role) {
    return Value::Object({{"sign", role.State<EventPages>().notice_taken}});
  });
  OnActivityOperation(server, kNotice, [&server](Role& role, const CSSendActivityBrillantReq& request) {
    const int day = request.activity_index;
    // Each day has its own gift: entry d of `awards`, with the day's `award`.
    const Value days = ActivityConfig(server, kNotice)["config"]["awards"];
    ClaimDay(server, role, kNotice, day, day == DayOf(server, kNotice) && day <= 30,
             role.State<EventPages>().notice_taken, day >= 1 ? days[static_cast<size_t>(day - 1)]["award"] : Value());
  });
}

}  // namespace tavo::sandbox
