// The day's activity points: each task's completions by position (kills counted as they fall), the tiers that the day's
// score reaches, claimed once each for their awards. A new day starts the counts and the claims again.
#include <vector>

#include "base/lookup.h"
#include "config/activity_points_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "sandbox/activity_points.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// Holds each role's day: completions feed the score, and the score opens the tiers whose claims
// are kept as bits. The vector starts empty and is sized to the task table by whichever function
// first needs it, so readers check its size or resize it first. Kills, charges and the GM line
// change the counts, and a new day replaces the whole state.
struct ActivityPoints {
  std::vector<int> completions;  // By task position from 1.
  uint32_t claimed = 0;          // Bit t - 1 for tier t.
};

ActivityPoints& Of(Role& role) { return role.State<ActivityPoints>(); }

const ActivityAllCfg& Table(GameServer& server) { return server.Tables().Keep(ActivityAllConfig); }

void SendAll(GameServer& server, Role& role) {
  ActivityPoints& points = Of(role);
  // Gives the list one entry per configured task; added entries are zero.
  points.completions.resize(Table(server).tasklist.size());
  SCActiveData data{.rew_state = points.claimed};
  for (const int times : points.completions) data.task_list.push_back({.comtime = times, .protime = times});
  role.Send(data);
}

int64_t Score(GameServer& server, Role& role) {
  int64_t score = 0;
  const auto& tasks = Table(server).tasklist;
  for (size_t i = 0; i < Of(role).completions.size() && i < tasks.size(); ++i) {
    // Widened before multiplying so the product is computed in 64 bits. A task worth 5 points done
    // 3 times adds 15.
    score += int64_t{tasks[i].score} * Of(role).completions[i];
  }
  return score;
}

void Claim(GameServer& server, Role& role, int tier) {
  const ActivityAwardTier* row = FindAt(Table(server).awardslist, tier - 1);
  // Tier 3 gives 1u << 2, which is 4. Tiers outside 1 to 32 get 0, since a shift beyond the mask's
  // width would be undefined, and are refused below.
  const uint32_t bit = tier >= 1 && tier <= 32 ? 1u << (tier - 1) : 0;
  if (!row || bit == 0 || (Of(role).claimed & bit) || Score(server, role) < row->needScore) return;
  // Marked before the award is given, so the same tier fails the bit check from here on.
  Of(role).claimed |= bit;
  GiveAndTell(server, role, row->award);
  role.Send(SCActivityRewardState{.receive_state = Of(role).claimed});
}

// Takes a position from 1 that must already lie within completions, as nothing is checked here;
// the message carries it from 0.
void SendCount(Role& role, int index) {
  const int times = Of(role).completions[static_cast<size_t>(index - 1)];
  role.Send(SCActiveDataChange{.index = index - 1, .com_num = times, .done_num = times});
}

}  // namespace

void CountActivityTask(GameServer& server, Role& role, int index) {
  const ActivityTaskCfg* task = FindAt(Table(server).tasklist, index - 1);
  if (!task) return;
  auto& completions = Of(role).completions;
  completions.resize(Table(server).tasklist.size());
  int& times = completions[static_cast<size_t>(index - 1)];
  // At the daily limit nothing is counted or sent.
  if (times >= task->daylimit) return;
  ++times;
  SendCount(role, index);
}

int ActivityTaskTimes(Role& role, int index) {
  const auto& completions = Of(role).completions;
  // A position out of range, or a list not yet sized, reads as 0.
  return index >= 1 && index <= std::ssize(completions) ? completions[static_cast<size_t>(index - 1)] : 0;
}

int64_t ActivityPointsOfTheDay(GameServer& server, Role& role) { return Score(server, role); }

void InstallActivityPoints(GameServer& server) {
  server.OnRoleEntered([&server](Role& role) { SendAll(server, role); });
  server.On<CSReciverRewardReq>(
      [&server](Role& role, const CSReciverRewardReq& request) { Claim(server, role, request.rew_index); });
  OnNewDay(server, [&server](Role& role) {
    // Empties counts and claims together; SendAll then sizes the list again before sending it.
    Of(role) = {};
    SendAll(server, role);
  });
  // The day's first charge, paid or by a GM line, does the recharge task.
  OnCharged(server, [&server](Role& role) {
    auto& completions = Of(role).completions;
    completions.resize(Table(server).tasklist.size());
    // Only a count of zero passes, so later charges that day add nothing.
    if (completions.size() >= ActivityTask::kRecharge && completions[ActivityTask::kRecharge - 1] == 0)
      CountActivityTask(server, role, ActivityTask::kRecharge);
  });

  World::Of(server).OnKilled([&server](Entity& victim, Entity* killer) {
    Role* role = killer ? killer->AsRole() : nullptr;
    // Kills without a killer, by a non-role or of a non-creature do not count.
    if (role && victim.AsCreature()) CountActivityTask(server, *role, ActivityTask::kKills);
  });

  // Sets how often the task at that position, from 1, was done today.
  server.Gm("activetask INDEX TIMES", [&server](Role& role, const GmArgs& args) {
    const int64_t index = args.Int(0);
    if (index < 1 || index > std::ssize(Table(server).tasklist)) return;
    auto& completions = Of(role).completions;
    completions.resize(Table(server).tasklist.size());
    // Clamped to 0 to 127 but not to the task's daily limit, so 200 is stored as 127.
    completions[index - 1] = static_cast<int>(std::clamp<int64_t>(args.Int(1), 0, 127));
    SendCount(role, static_cast<int>(index));
  });
}

}  // namespace tavo::sandbox
