// The operational activities on the sandbox: which are open, each one's configuration and a role's data, written in
// the brace notation that the client reads. The samples of data/ open by the server's calendar, GM lines open and
// close any; a file of pages gives an activity its record, made from the role's counters, and its operations:
//
//   SetActivityConfig(server, 103, Value::Object({{"act_name", "每日首充"}, ...}));
//   OnActivityOperation(server, 103, [](Role& role, const CSSendActivityBrillantReq& request) { ... });
#pragma once

#include <functional>
#include <string_view>

#include "base/value.h"
#include "config/award.h"
#include "sandbox/game_server.h"
#include "sandbox/recharge.h"

namespace tavo {
struct CSSendActivityBrillantReq;
}

namespace tavo::sandbox {

// Members given here replace those of the sample record, which has a name, a week from today and window 1.
void SetActivityConfig(GameServer& server, int act_id, Value config);
// The configuration record as it is sent: the sample's, the table's and those given above.
Value ActivityConfig(GameServer& server, int act_id);
// What the role's next data request of the activity gets, where no record is made for it.
Value& ActivityData(Role& role, int act_id);
// Makes the role's record of an activity from its counters, each time it is asked for.
using ActivityRecord = std::function<Value(Role&)>;
void OnActivityRecord(GameServer& server, int act_id, ActivityRecord make);
// The maker given so far, or none; for a file that adds to another's record.
ActivityRecord ActivityRecordOf(GameServer& server, int act_id);
// Sends the role its record of the activity, as a data request would.
void SendActivityRecord(GameServer& server, Role& role, int act_id);

// Whether the activity is on the open list now.
bool ActivityOpen(GameServer& server, int act_id);

// Answers the operations (requests of type 4) of one activity; without one, every operation is refused.
using ActivityOperation = std::function<void(Role&, const CSSendActivityBrillantReq&)>;
void OnActivityOperation(GameServer& server, int act_id, ActivityOperation operate);
// The operations given so far, or none; for a file that answers some of another's requests.
ActivityOperation ActivityOperationOf(GameServer& server, int act_id);
// The rows of a configuration's list that read, each logged that does not.
std::vector<Award> ActivityAwards(const Value& list);
std::vector<Consume> ActivityConsumes(const Value& list);

// A price in one of the shelves' money types (0 bound money, 1 money, 2 bound yuanbao, 3 yuanbao) as a consume row.
Consume ActivityPrice(int money_type, int64_t amount);
// The days before today on which the role charged at least `need` gold within the activity's period, for a count of
// days that begins after them. The charge record holds how many earlier days there were and their sum, not each day's
// sum: they count when the activity began by the server's first day, so that every one of them lies within it, and
// their sum reaches `need` on each.
int EarlierChargeDays(GameServer& server, Role& role, int act_id, int64_t need);
// The charges of the charge record that the activity's period holds, from its beginning to its end or now.
std::vector<ChargeMade> ChargesOfThePeriod(GameServer& server, Role& role, int act_id);
// The treasure hunts that the role made within the activity's period, from its beginning to its end or now.
int64_t HuntsOfThePeriod(GameServer& server, Role& role, int act_id);
// The gold consumed before today (`EarlierSpending`) when the activity's period holds the day it was spent: what a
// page of the period's consumption counts beside the gold that the sandbox saw consumed.
int64_t EarlierSpendingOfThePeriod(GameServer& server, Role& role, int act_id);
// The activity's day, 1 on the day it began.
int ActivityDay(GameServer& server, int act_id);

// `fields` are the result's own, by activity.
void SendActivityResult(Role& role, int act_id, int result, int activity_index, const Value& fields = {});
// A refusal, with the reason in the log.
void RefuseActivity(Role& role, int act_id, int activity_index, std::string_view why);
// Gives the awards of a configuration's list and answers success.
void GrantActivity(GameServer& server, Role& role, int act_id, int activity_index, const Value& awards);

// The activity's own part of its configuration record (`config`).
Value ActivityOwnConfig(GameServer& server, int act_id);
// The entries of a configuration's list: its positions, then its keyed members.
std::vector<Value> ActivityEntries(const Value& list);

// The places (1-based, 0 for none) that amounts, best first, take in a ranking whose place p asks least[p - 1].
std::vector<int> PlacesByAmount(const std::vector<int64_t>& least, const std::vector<int64_t>& amounts);

}  // namespace tavo::sandbox
