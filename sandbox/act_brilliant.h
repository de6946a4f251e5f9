// The operational activities on the sandbox: which are open, each one's configuration and a role's data, written in
// the brace notation that the client reads. GM lines open and close them; a feature file gives an activity its own
// configuration and operations:
//
//   SetActivityConfig(server, 103, Value::Object({{"act_name", "每日首充"}, ...}));
//   OnActivityOperation(server, 103, [](Role& role, const CSSendActivityBrillantReq& request) { ... });
#pragma once

#include <functional>

#include "base/value.h"
#include "sandbox/game_server.h"

namespace tavo {
struct CSSendActivityBrillantReq;
}

namespace tavo::sandbox {

// Members given here replace those of the sample record, which has a name, a week from today and window 1.
void SetActivityConfig(GameServer& server, int act_id, Value config);
// What the role's next data request of the activity gets.
Value& ActivityData(Role& role, int act_id);

// Answers the operations (requests of type 4) of one activity; without one, every operation is refused.
using ActivityOperation = std::function<void(Role&, const CSSendActivityBrillantReq&)>;
void OnActivityOperation(GameServer& server, int act_id, ActivityOperation operate);
// `fields` are the result's own, by activity.
void SendActivityResult(Role& role, int act_id, int result, int activity_index, const Value& fields = {});

}  // namespace tavo::sandbox
