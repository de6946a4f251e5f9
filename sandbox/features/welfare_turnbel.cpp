// The welfare turntable: the day's recharge counts for the recharge task, the day's boss kills of the role's record for
// the boss task, GM lines count activity points, a claim adds the task's points up to its ceiling, and a draw
// pays the next draw's score and wins one of the prizes not yet won, picked by the seeded random source.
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

void SendState(Role& role, std::optional<int> award = {}) {
  TurnbelState state = State(role);
  state.recharge_num = role.State<SCChargeInfoData>().day_charge_gold_num;
  state.kill_boss_num = BossKillsToday(role);
  state.award = award;
  role.Send(SCWelfareTurnbelChange{.state = state});
}

void Claim(Role& role, const std::optional<TurnbelTask>& row, int64_t count, int64_t& score) {
  if (!row) return Log("[sandbox] the turntable has no such task");
  if (score >= row->maxpoint) return Log("[sandbox] {} has this task's score in full", role.name);
  const int64_t need = row->money.value_or(row->bosscount.value_or(row->score.value_or(0)));
  if (count < need) return role.Hint("任务尚未完成");
  const int64_t points = std::min(row->points, row->maxpoint - score);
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
    const auto& table = TurnbelTable(server);
    switch (request.idx) {
      case 5: {
        TurnbelState full = state;
        full.recharge_num = role.State<SCChargeInfoData>().day_charge_gold_num;
        full.kill_boss_num = BossKillsToday(role);
        return role.Send(SCWelfareTurnbelInfo{.state = full});
      }
      case 1: return Draw(server, role);
      case 2: return Claim(role, table.BossPoint, BossKillsToday(role), state.kill_boss_score);
      case 3: {
        const int64_t charged = role.State<SCChargeInfoData>().day_charge_gold_num;
        return Claim(role, table.MoneyPoint, charged, state.recharge_score);
      }
      case 4: return Claim(role, table.ActPoint, state.active_num, state.active_score);
      default: Log("[sandbox] no turntable request {}", request.idx);
    }
  });
  OnCharged(server, [](Role& role) { SendState(role); });
  OnNewDay(server, [](Role& role) {
    role.State<TurnbelState>() = {};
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
