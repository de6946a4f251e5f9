// Welfare: the daily sign-in by the day of a 30-day cycle with make-up days for gold and five chests, the online time
// that counts while a role plays with the day's and the accumulated rewards, the weekly online gold, retrieval of
// missed tasks, and the seven-day login with its first-recharge rewards by the role's login record. GM lines set the
// cycle day, the login days and the online time.
#include <algorithm>
#include <optional>
#include <utility>

#include "base/log.h"
#include "config/welfare_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "sandbox/activity_points.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kCycle = 30;
// A role that comes back within this many seconds, as a client that restarts does, never left the world: its online
// time goes on from its login, and the online rewards count down on the clock of that login.
constexpr int64_t kRejoinSeconds = 60;

// role.State<Welfare>()
struct Welfare {
  std::optional<int> cycle_day;  // set by a GM line; else by the open day
  uint32_t signed_days = 0;      // day d at bit d − 1
  uint32_t chests = 0;
  double online_time = 0;
  double online_all_time = 0;
  uint32_t online_claimed = 0;
  uint32_t online_all_sign = 0;
  std::optional<int64_t> left_at;  // when the role last left the world
  int64_t last_week_gold = 0;
  std::vector<SevenDayFlag> seven_days;
  std::vector<RetrieveTask> retrieve = {{.task_id = 2, .task_num = 1}, {.task_id = 8, .task_num = 2}};
};

int CycleDay(GameServer& server, Role& role) {
  const auto& state = role.State<Welfare>();
  return state.cycle_day.value_or((OpenDay(server) - 1) % kCycle + 1);
}

void SendSignIn(GameServer& server, Role& role) {
  const auto& state = role.State<Welfare>();
  role.Send(SCEveryDaySignInfo{
      .sign_in_days = CycleDay(server, role), .sign_in_mark = state.signed_days, .add_sign_award_mark = state.chests});
}

void SendOnline(Role& role) {
  const auto& state = role.State<Welfare>();
  role.Send(SCOnlineRewardInfo{.online_reward_mark = state.online_claimed,
                               .online_time = static_cast<int64_t>(state.online_time),
                               .online_all_time = static_cast<int64_t>(state.online_all_time),
                               .online_all_sgin = state.online_all_sign,
                               .last_week_gold = state.last_week_gold});
}

std::vector<SevenDayFlag>& SevenDays(GameServer& server, Role& role) {
  auto& flags = role.State<Welfare>().seven_days;
  flags.resize(server.Tables().Keep(SevenDayAwardCfg).size());
  return flags;
}

void SendSevenDays(GameServer& server, Role& role) {
  role.Send(
      SCSevenDaysLoadingGetInformation{.add_up_days = LoginDays(role), .kind_number_rewards = SevenDays(server, role)});
}

int SignedCount(uint32_t word) { return std::popcount(word); }

void Sign(GameServer& server, Role& role, int day) {
  auto& state = role.State<Welfare>();
  const auto& table = server.Tables().Keep(EveryDayCheck);
  const auto row = table.rewardList.find(day);
  const int today = CycleDay(server, role);
  if (day < 1 || day > kCycle || row == table.rewardList.end()) return Log("[sandbox] no sign-in day {}", day);
  if (state.signed_days >> (day - 1) & 1) return Log("[sandbox] {} signed day {} already", role.name, day);
  if (day > today) return Log("[sandbox] day {} has not come", day);
  if (day < today) {
    const int64_t price = table.supplementConsume.empty() ? 0 : table.supplementConsume.front().count.value_or(0);
    if (!role.Spend(OBJ_ATTR::ACTOR_GOLD, price)) return role.Hint("钻石不足，无法补签");
  }
  state.signed_days |= 1u << (day - 1);
  GiveAndTell(server, role, row->second.reward);
  SendSignIn(server, role);
  if (day == today) CountActivityTask(server, role, ActivityTask::kSignIn);
}

void TakeChest(GameServer& server, Role& role, int chest) {
  auto& state = role.State<Welfare>();
  const auto& chests = server.Tables().Keep(EveryDayCheck).AccumulatedDaysAward;
  if (chest < 1 || chest > std::ssize(chests)) return Log("[sandbox] no sign-in chest {}", chest);
  const SignInChest& row = chests[static_cast<size_t>(chest - 1)];
  if (state.chests >> (chest - 1) & 1) return Log("[sandbox] chest {} was taken", chest);
  if (SignedCount(state.signed_days) < row.days) return role.Hint("累计签到天数不足");
  state.chests |= 1u << (chest - 1);
  GiveAndTell(server, role, row.reward);
  SendSignIn(server, role);
}

void ClaimOnline(GameServer& server, Role& role, int index) {
  auto& state = role.State<Welfare>();
  const auto& rows = server.Tables().Keep(OnlineTimeAward);
  if (index < 1 || index > std::ssize(rows)) return Log("[sandbox] no online reward {}", index);
  const OnlineTimeRow& row = rows[static_cast<size_t>(index - 1)];
  if (state.online_claimed >> (index - 1) & 1) return Log("[sandbox] online reward {} was taken", index);
  if (state.online_time < static_cast<double>(row.online)) return role.Hint("在线时间不足");
  state.online_claimed |= 1u << (index - 1);
  GiveAndTell(server, role, row.awards);
  role.Send(SCGetOnlineReward{});
}

// A card of the thousand-card window, paid once the accumulated online time has reached it; the new state answers,
// so that the window stamps the card and closes once every card is taken.
void ClaimOnlineCard(GameServer& server, Role& role, int index) {
  auto& state = role.State<Welfare>();
  const auto& rows = server.Tables().Keep(OnlineTimeOnceAward);
  if (index < 1 || index > std::ssize(rows)) return Log("[sandbox] no online card {}", index);
  const OnlineTimeRow& row = rows[static_cast<size_t>(index - 1)];
  if (state.online_all_sign >> (index - 1) & 1) return Log("[sandbox] online card {} was taken", index);
  if (state.online_all_time < static_cast<double>(row.online)) return role.Hint("累计在线时间不足");
  state.online_all_sign |= 1u << (index - 1);
  GiveAndTell(server, role, row.awards);
  SendOnline(role);
}

void TakeSevenDay(GameServer& server, Role& role, int day) {
  auto& flags = SevenDays(server, role);
  const auto& rows = server.Tables().Keep(SevenDayAwardCfg);
  const int days = LoginDays(role);
  if (day < 1 || day > std::ssize(flags)) return Log("[sandbox] no seven-day row {}", day);
  SevenDayFlag& flag = flags[static_cast<size_t>(day - 1)];
  const auto& award = rows[static_cast<size_t>(day - 1)].award;
  // One request pays whatever of the day is due: its login reward and, on the day itself after a payment, the extra
  // reward of the day's first charge, so that neither button takes the other's reward alone.
  const bool login_due = day <= days && flag.login == 0;
  const bool extra_due = day == days && flag.recharge == 0 && role.State<SCChargeInfoData>().day_charge_gold_num > 0;
  if (!login_due && !extra_due) {
    role.Hint(day > days ? "登录天数不足" : "已领取");
    return Log("[sandbox] {} has nothing to take on seven-day row {}", role.name, day);
  }
  // Both rows hold the day's awards, so a tap that takes both is told them twice over, as one line an award.
  if (login_due) flag.login = 1;
  if (extra_due) flag.recharge = 1;
  GiveAndTell(server, role, award, int{login_due} + int{extra_due});
  SendSevenDays(server, role);
}

void Retrieve(GameServer& server, Role& role, const CSResourceRecoveryReq& request) {
  auto& tasks = role.State<Welfare>().retrieve;
  const auto& table = server.Tables().Keep(FindResourceCfg);
  const bool gold = request.value_type == 2 || request.value_type == 4;
  const bool all = request.value_type >= 3;
  int64_t price = 0;
  for (const RetrieveTask& task : tasks) {
    if (!all && task.task_id != request.task_id) continue;
    const auto cfg = table.taskcfg.find(task.task_id);
    if (cfg == table.taskcfg.end()) continue;
    const auto& costs = gold ? cfg->second.zsconsumes : cfg->second.ybconsumes;
    price += (costs.empty() ? 0 : costs.front().count.value_or(0)) * task.task_num;
  }
  if (!role.Spend(gold ? OBJ_ATTR::ACTOR_GOLD : OBJ_ATTR::ACTOR_COIN, price)) return role.Hint("货币不足，无法找回");
  std::erase_if(tasks, [&](const RetrieveTask& task) { return all || task.task_id == request.task_id; });
  role.Send(SCRetrieveInfo{.task_info = tasks});
}

}  // namespace

int64_t OnlineToday(Role& role) { return static_cast<int64_t>(role.State<Welfare>().online_time); }

void InstallWelfare(GameServer& server) {
  server.Tables().Keep(EveryDayCheck);
  // A visitor plays on with its own days and hours: the online time goes on counting on the cross server.
  server.OnRoleVisits([](Role& here, Role& home) { here.ShareState<Welfare>(home); });
  server.OnRoleLeft([&server](Role& role) { role.State<Welfare>().left_at = server.UnixTime(); });
  server.OnRoleEntered([&server](Role& role) {
    auto& state = role.State<Welfare>();
    if (const std::optional<int64_t> left = std::exchange(state.left_at, std::nullopt)) {
      const int64_t away = server.UnixTime() - *left;
      if (away >= 0 && away <= kRejoinSeconds) {
        state.online_time += static_cast<double>(away);
        state.online_all_time += static_cast<double>(away);
      }
    }
    SendSignIn(server, role);
    SendOnline(role);
    role.Send(SCRetrieveInfo{.task_info = role.State<Welfare>().retrieve});
  });
  server.OnTick([&server](double elapsed) {
    for (Role* role : server.OnlineRoles()) {
      role->State<Welfare>().online_time += elapsed;
      role->State<Welfare>().online_all_time += elapsed;
    }
  });
  server.On<CSEveryDaySignReq>(
      [&server](Role& role, const CSEveryDaySignReq& request) { Sign(server, role, request.sign_which_day); });
  server.On<CSGetAddDaysRewardsReq>(
      [&server](Role& role, const CSGetAddDaysRewardsReq& request) { TakeChest(server, role, request.reward_index); });
  server.On<CSOnlineRewardInfo>([](Role& role, const CSOnlineRewardInfo&) { SendOnline(role); });
  server.On<CSGetOnlineReward>(
      [&server](Role& role, const CSGetOnlineReward& request) { ClaimOnline(server, role, request.index); });
  server.On<CSReceiveOnlineAward>([&server](Role& role, const CSReceiveOnlineAward& request) {
    ClaimOnlineCard(server, role, request.sign_index);
  });
  server.On<CSGetOnlineWeekReward>([](Role& role, const CSGetOnlineWeekReward&) {
    auto& state = role.State<Welfare>();
    if (state.last_week_gold <= 0) return Log("[sandbox] {} has no weekly online gold", role.name);
    role.Add(OBJ_ATTR::ACTOR_BIND_GOLD, state.last_week_gold);
    state.last_week_gold = 0;
    SendOnline(role);
  });
  server.On<CSResourceRecoveryReq>(
      [&server](Role& role, const CSResourceRecoveryReq& request) { Retrieve(server, role, request); });
  server.On<CSGetSevenDaysLoginRewardInfo>(
      [&server](Role& role, const CSGetSevenDaysLoginRewardInfo&) { SendSevenDays(server, role); });
  server.On<CSGetSevenDaysLoadingRewardsReq>([&server](Role& role, const CSGetSevenDaysLoadingRewardsReq& request) {
    TakeSevenDay(server, role, request.days_id);
  });
  OnNewDay(server, [&server](Role& role) {
    auto& state = role.State<Welfare>();
    if (state.cycle_day) state.cycle_day = *state.cycle_day % kCycle + 1;
    if (CycleDay(server, role) == 1) state.signed_days = state.chests = 0;
    state.online_time = 0;
    state.online_claimed = 0;
    SendSignIn(server, role);
    SendOnline(role);
    SendSevenDays(server, role);
  });
  server.Gm("signday DAY", [&server](Role& role, const GmArgs& args) {
    role.State<Welfare>().cycle_day = std::clamp<int>(static_cast<int>(args.Int(0, 1)), 1, kCycle);
    SendSignIn(server, role);
  });
  server.Gm("signmark WORD", [&server](Role& role, const GmArgs& args) {
    role.State<Welfare>().signed_days = static_cast<uint32_t>(args.Int(0));
    SendSignIn(server, role);
  });
  server.Gm("loginday DAYS", [&server](Role& role, const GmArgs& args) {
    SetLoginDays(role, static_cast<int>(std::clamp<int64_t>(args.Int(0, 1), 1, 3650)));
    SendSevenDays(server, role);
  });
  server.Gm("online SECONDS", [](Role& role, const GmArgs& args) {
    role.State<Welfare>().online_time += static_cast<double>(args.Int(0));
    role.State<Welfare>().online_all_time += static_cast<double>(args.Int(0));
    SendOnline(role);
  });
  server.Gm("weekgold GOLD", [](Role& role, const GmArgs& args) {
    role.State<Welfare>().last_week_gold = args.Int(0);
    SendOnline(role);
  });
}

}  // namespace tavo::sandbox
