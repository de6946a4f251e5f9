// The list of field bosses, the teleport to them, and the reminder flags.
#include "base/lookup.h"
#include "config/monster_cfg.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

struct BossState {
  std::map<int, double> back_at;  // By boss id.
};

SCBossList BossList(GameServer& server) {
  SCBossList list;
  for (const auto& [kind, rows] : server.Tables().Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      if (row.SceneId > 0)
        list.boss_list.push_back({row.BossId, kind, row.SceneId, server.State<BossState>().back_at[row.BossId]});
    }
  }
  return list;
}

}  // namespace

void InstallBoss(GameServer& server) {
  World& world = World::Of(server);
  server.OnRoleEntered([&](Role& role) {
    role.Send(BossList(server));
    role.Send(role.State<SCBossRemindFlags>());
  });
  world.OnKilled([&](Entity& victim, Entity*) {
    if (!victim.home || victim.AsCreature()->monster_type != MONSTER_TYPE::BOSS) return;
    server.State<BossState>().back_at[victim.AsCreature()->monster_id] = server.Now() + World::kRespawnSeconds;
    server.Broadcast(BossList(server));
  });

  server.On<CSBossTeleportReq>([&](Role& role, const CSBossTeleportReq& request) {
    const SCBossList list = BossList(server);
    if (const auto* boss = FindBy(list.boss_list, &BossRecord::boss_id, request.boss_id))
      world.Teleport(role, {{boss->scene_id}});
  });
  server.On<CSSetBossRemindFlagsReq>([](Role& role, const CSSetBossRemindFlagsReq& request) {
    auto& saved = role.State<SCBossRemindFlags>();
    std::erase_if(saved.flag_list, [&](const BossRemindFlags& flags) { return flags.type == request.flags.type; });
    saved.flag_list.push_back(request.flags);
    role.Send(saved);
  });
}

}  // namespace tavo::sandbox
