// The welfare turntable: the day's recharge counts for the recharge task, the day's boss kills of the role's record for
// the boss task, GM lines count activity points, a claim uses up the task's need of its count and adds the task's
// points up to its ceiling, and a draw pays the next draw's score and wins one of the prizes not yet won, picked by the
// seeded random source.
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "config/welfare_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "sandbox/boss_kills.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

const WelfareTurnbelTable& TurnbelTable(GameServer& server) { return server.Tables().Keep(WelfareTable); }

TurnbelState& State(Role& role) { return role.State<TurnbelState>(); }

// What the day's claims have used of each task's count: the task's need for every claim.
// role.State<TurnbelUsedCounts>()
struct TurnbelUsedCounts {
  int64_t recharge = 0;
  int64_t boss = 0;
  int64_t active = 0;
};

// The state with each task's count left for claims: the day's count less what the claims have used.
TurnbelState Counted(Role& role) {
  TurnbelState state = State(role);
  const TurnbelUsedCounts& used = role.State<TurnbelUsedCounts>();
  state.recharge_num = role.State<SCChargeInfoData>().day_charge_gold_num - used.recharge;
  state.kill_boss_num = BossKillsToday(role) - used.boss;
  state.active_num -= used.active;
  return state;
}

void SendState(Role& role, std::optional<int> award = {}) {
  TurnbelState state = Counted(role);
  state.award = award;
  role.Send(SCWelfareTurnbelChange{.state = state});
}

void Claim(Role& role, const std::optional<TurnbelTask>& row, int64_t count, int64_t& used, int64_t& score) {
  if (!row) return Log("[sandbox] the turntable has no such task");
  if (score >= row->maxpoint) return Log("[sandbox] {} has this task's score in full", role.name);
  const int64_t need = row->money.value_or(row->bosscount.value_or(row->score.value_or(0)));
  if (count < need) return role.Hint("任务尚未完成");
  const int64_t points = std::min(row->points, row->maxpoint - score);
  used += need;
  score += points;
  State(role).score += points;
  SendState(role);
}

void Draw(GameServer& server, Role& role) {
  TurnbelState& state = State(role);
  const auto& table = TurnbelTable(server);
  std::vector<int> left;
  for (int prize = 1; prize <= std::ssize(table.awards) && prize <= 32; ++prize) {
    if (!(state.flag >> (prize - 1) & 1)) left.push_back(prize);
  }
  const int made = std::ssize(table.awards) - std::ssize(left);
  if (left.empty() || made >= std::ssize(table.points)) return Log("[sandbox] {} has no draw left", role.name);
  const int64_t need = table.points[static_cast<size_t>(made)];
  if (state.score < need) {
    SendState(role);
    return role.Hint("积分不足");
  }
  state.score -= need;
  const int prize = left[static_cast<size_t>(Random::Int(0, static_cast<int>(left.size()) - 1))];
  state.flag |= 1u << (prize - 1);
  if (!state.records) state.records.emplace();
  state.records->list.push_back({.name = role.name, .item_id = table.awards[static_cast<size_t>(prize - 1)].award.id});
  GiveAwards(server, role, std::vector<Award>{table.awards[static_cast<size_t>(prize - 1)].award});
  SendState(role, prize);
}

}  // namespace

void InstallWelfareTurnbel(GameServer& server) {
  server.On<CSWelfareTurnbelReq>([&server](Role& role, const CSWelfareTurnbelReq& request) {
    TurnbelState& state = State(role);
    TurnbelUsedCounts& used = role.State<TurnbelUsedCounts>();
    const auto& table = TurnbelTable(server);
    switch (request.idx) {
      case 5: return role.Send(SCWelfareTurnbelInfo{.state = Counted(role)});
      case 1: return Draw(server, role);
      case 2: return Claim(role, table.BossPoint, Counted(role).kill_boss_num, used.boss, state.kill_boss_score);
      case 3: return Claim(role, table.MoneyPoint, Counted(role).recharge_num, used.recharge, state.recharge_score);
      case 4: return Claim(role, table.ActPoint, Counted(role).active_num, used.active, state.active_score);
      default: Log("[sandbox] no turntable request {}", request.idx);
    }
  });
  OnCharged(server, [](Role& role) { SendState(role); });
  OnNewDay(server, [](Role& role) {
    role.State<TurnbelState>() = {};
    role.State<TurnbelUsedCounts>() = {};
    SendState(role);
  });
  // The boss task counts the day's boss kills of the record.
  OnBossKilled(server, [](Role& role, const BossKill&) { SendState(role); });
  server.Gm("turnbel active|score N", [](Role& role, const GmArgs& args) {
    TurnbelState& state = State(role);
    const std::string what = args.Text(0);
    const int64_t n = args.Int(1);
    if (what == "active") state.active_num += n;
    if (what == "score") state.score += n;
    SendState(role);
  });
}

}  // namespace tavo::sandbox
