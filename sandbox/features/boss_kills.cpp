// The record of the bosses that each role kills: written as a boss falls to the role in the world or by the GM line,
// heard by the pages that count them, and rolled over when a day passes.
#include <algorithm>

#include "base/log.h"
#include "config/monster_cfg.h"
#include "sandbox/activity_points.h"
#include "sandbox/boss_kills.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/role.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// server.State<BossKillHearers>()
struct BossKillHearers {
  static constexpr bool kKept = false;
  std::vector<std::function<void(Role&, const BossKill&)>> hearers;
};

BossKillRecord& Record(Role& role) { return role.State<BossKillRecord>(); }

void Count(GameServer& server, Role& role, const BossKill& kill) {
  Record(role).today.push_back(kill);
  for (const auto& hear : server.State<BossKillHearers>().hearers) hear(role, kill);
}

// A boss of the halls is of the rebirth maps when its row asks for a rebirth circle.
BossKind KindOf(GameServer& server, int monster_id) {
  for (const auto& [kind, rows] : server.Tables().Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      if (row.BossId == monster_id) return row.circle > 0 ? BossKind::kRebirth : BossKind::kField;
    }
  }
  return BossKind::kField;
}

}  // namespace

int64_t BossKillsToday(Role& role, int min_level) {
  return std::ranges::count_if(Record(role).today, [min_level](const BossKill& kill) { return kill.level >= min_level; });
}

int64_t BossKillsToday(Role& role, BossKind kind) {
  return std::ranges::count(Record(role).today, kind, &BossKill::kind);
}

void OnBossKilled(GameServer& server, std::function<void(Role&, const BossKill&)> tell) {
  server.State<BossKillHearers>().hearers.push_back(std::move(tell));
}

void InstallBossKills(GameServer& server) {
  OnNewDay(server, [](Role& role) { Record(role).today.clear(); });
  World::Of(server).OnKilled([&server](Entity& victim, Entity* killer) {
    Role* role = killer ? killer->AsRole() : nullptr;
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (!role || !creature || creature->monster_type != MONSTER_TYPE::BOSS) return;
    Count(server, *role,
          {.level = static_cast<int>(victim.Attr()->Get(OBJ_ATTR::CREATURE_LEVEL)),
           .kind = KindOf(server, creature->monster_id)});
  });
  // N kills of bosses of LEVEL, of the field (KIND 1, when absent) or the rebirth maps (2). Like a boss that falls in
  // the world, each also counts for the day's kill task.
  server.Gm("bosskills N LEVEL [KIND]", [&server](Role& role, const GmArgs& args) {
    const int64_t kind = args.Int(2, 1);
    if (kind != 1 && kind != 2) return Log("[sandbox] no boss kind {}", kind);
    const BossKill kill{.level = static_cast<int>(args.Int(1)), .kind = static_cast<BossKind>(kind)};
    for (int64_t n = std::clamp<int64_t>(args.Int(0, 1), 0, 1000); n > 0; --n) {
      Count(server, role, kill);
      CountActivityTask(server, role, ActivityTask::kKills);
    }
  });
}

}  // namespace tavo::sandbox
