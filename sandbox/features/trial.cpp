// The trial: a challenge takes the role into the dungeon of the floor above the highest cleared, with its boss, once it
// meets the floor's level, circle and wing; the boss's death clears the floor. The highest floor cleared pays practice
// earnings while time passes, up to the noble level's cap (none for a role without one): its money row
// counts a second and its item rows per ten minutes. Extra awards of cleared floors are claimed one by one.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/trial_cfg.h"
#include "config/vip_cfg.h"
#include "protocolcommon/protocol/protocol_224_trial.h"
#include "sandbox/cross_server.h"
#include "sandbox/dungeon_stay.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr double kTenMinutes = 600;

struct TrialState {
  int add_awards_tag = 0;
  std::optional<double> since;  // when the practice time started to count; none before the first floor
};

const TrialTable& Table(GameServer& server) { return server.Tables().Keep(TrialConfig); }

int Cleared(Role& role) { return static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SOUL2)); }

int NobleLevel(Role& role) { return NobleLevelOf(role.Get(OBJ_ATTR::ACTOR_CUTTING_LEVEL)); }

// Whole seconds, as the record tells them: the earnings are those of the time that it shows.
double PracticeSeconds(GameServer& server, Role& role) {
  const TrialState& state = role.State<TrialState>();
  if (!state.since || Cleared(role) <= 0) return 0;
  const TrialTable& table = Table(server);
  const TrialTable::Noble* noble = table.NobleRow(NobleLevel(role));
  const double cap = noble ? noble->gjtime : 0;
  return std::floor(std::clamp(server.Now() - *state.since, 0.0, cap));
}

// The money, then the three items, earned so far.
std::vector<Award> Earnings(GameServer& server, Role& role) {
  const TrialTable::Floor* row = Table(server).Row(Cleared(role));
  if (!row) return {};
  const double seconds = PracticeSeconds(server, role);
  std::vector<Award> earned;
  if (!row->moneys.empty()) {
    Award money = row->moneys.front();
    money.count = static_cast<int64_t>(std::floor(seconds * static_cast<double>(money.count)));
    earned.push_back(money);
  }
  for (size_t i = 0; i < 3 && i < row->gjawards.size(); ++i) {
    Award item = row->gjawards[i];
    item.count = static_cast<int64_t>(std::floor(seconds / kTenMinutes * static_cast<double>(item.count)));
    earned.push_back(item);
  }
  return earned;
}

void SendTrial(GameServer& server, Role& role) {
  SCTrialData data{.guan_num = Cleared(role),
                   .add_awards_tag = role.State<TrialState>().add_awards_tag,
                   .all_hang_up_times = static_cast<int64_t>(PracticeSeconds(server, role))};
  for (const Award& earned : Earnings(server, role)) data.awards.push_back({.num = earned.count});
  role.Send(data);
}

// What the floor asks of the role that it lacks; empty when it may go in.
std::string Unmet(Role& role, const TrialTable::Floor& row) {
  if (row.conditions.level > role.Get(OBJ_ATTR::CREATURE_LEVEL)) return "人物等级不足";
  if (row.conditions.circle > role.Get(OBJ_ATTR::ACTOR_CIRCLE)) return "转生等级不足";
  if (row.conditions.swinglv > role.Get(OBJ_ATTR::ACTOR_SWING_LEVEL)) return "翅膀等级不足";
  return {};
}

void Challenge(GameServer& server, Role& role) {
  const TrialTable::Floor* row = Table(server).Row(Cleared(role) + 1);
  if (!row) return role.Hint("已通关全部试练关卡");
  if (const std::string unmet = Unmet(role, *row); !unmet.empty()) return role.Hint(unmet);
  // Going on from a won floor leaves it first, so that leaving the next one goes back to where the role came from.
  LeaveDungeon(server, role);
  const int seconds = row->boss ? row->boss->liveTime : 0;
  if (!EnterDungeon(server, role, {.scene_id = row->sceneid, .fb_id = row->fbId}, "试炼", seconds)) {
    return Log("[sandbox] the trial's scene {} has no map", row->sceneid);
  }
  if (row->boss) World::Of(server).SpawnMonster(World::PlaceOf(role), row->boss->monId);
}

// The floor that the role fights is cleared where its boss fell.
void Win(GameServer& server, Role& role, const Place& at) {
  const int floor = Cleared(role) + 1;
  const TrialTable::Floor* row = Table(server).Row(floor);
  if (!row || at.map.fb_id != row->fbId) return;
  TrialState& state = role.State<TrialState>();
  if (!state.since) state.since = server.Now();
  GiveAndTell(server, role, row->awards);
  role.Set(OBJ_ATTR::ACTOR_SOUL2, floor);
  SendTrial(server, role);
}

void ClaimEarnings(GameServer& server, Role& role) {
  std::vector<Award> earned = Earnings(server, role);
  std::erase_if(earned, [](const Award& award) { return award.count <= 0; });
  GiveAndTell(server, role, earned);
  if (Cleared(role) > 0) role.State<TrialState>().since = server.Now();
  SendTrial(server, role);
}

void ClaimExtra(GameServer& server, Role& role, int floor) {
  TrialState& state = role.State<TrialState>();
  const TrialTable::Floor* row = Table(server).Row(floor);
  if (!row || row->addwards.empty() || floor <= state.add_awards_tag || floor > Cleared(role)) {
    return role.Hint("没有可领取的关卡奖励");
  }
  GiveAndTell(server, role, row->addwards);
  state.add_awards_tag = floor;
  SendTrial(server, role);
}

}  // namespace

void InstallTrial(GameServer& server) {
  // The ladder and its practice time are the home server's: a cross server answers none of its requests, so a visitor
  // is neither greeted by earnings of nothing nor paid there what its home role earned.
  const auto at_home = [&server] { return HomeServerOf(server) == nullptr; };
  server.On<CSTrialDataReq>([&server, at_home](Role& role, const CSTrialDataReq&) {
    if (at_home()) SendTrial(server, role);
  });
  server.On<CSChallengeTrialReq>([&server, at_home](Role& role, const CSChallengeTrialReq&) {
    if (at_home()) Challenge(server, role);
  });
  server.On<CSReceiveTrialAwardsReq>([&server, at_home](Role& role, const CSReceiveTrialAwardsReq&) {
    if (at_home()) ClaimEarnings(server, role);
  });
  server.On<CSReceiveTrialAddAwardsReq>([&server, at_home](Role& role, const CSReceiveTrialAddAwardsReq& request) {
    if (at_home()) ClaimExtra(server, role, request.guan_num);
  });
  World::Of(server).OnKilled([&](Entity& victim, Entity* killer) {
    Role* role = killer ? killer->AsRole() : nullptr;
    if (role && victim.AsCreature()) Win(server, *role, victim.place);
  });
  // Sets the floors cleared (and the extra awards settled up to them), wins the floor the role is on without the
  // fight, or lets hours of practice time pass.
  server.Gm("trial FLOORS|win|hours H", [&](Role& role, const GmArgs& args) {
    TrialState& state = role.State<TrialState>();
    if (args.Text(0) == "win") return Win(server, role, World::PlaceOf(role));
    if (args.Text(0) == "hours") {
      if (state.since) *state.since -= static_cast<double>(args.Int(1)) * 3600;
      return SendTrial(server, role);
    }
    const int floors = static_cast<int>(std::clamp<int64_t>(args.Int(0), 0, Table(server).Rows()));
    role.Set(OBJ_ATTR::ACTOR_SOUL2, floors);
    state.add_awards_tag = std::min(state.add_awards_tag, floors);
    state.since = floors > 0 ? std::optional<double>(server.Now()) : std::nullopt;
    SendTrial(server, role);
  });
}

}  // namespace tavo::sandbox
