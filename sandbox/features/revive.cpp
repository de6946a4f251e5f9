// A role's death, and its two ways back.
#include "config/client_global_cfg.h"
#include "protocolcommon/protocol/protocol_211_fight.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

// A player's own name comes first, then a creature's all_name; a null killer, or an entity that is
// neither, gives no name.
std::string NameOf(Entity* killer) {
  if (!killer) return "";
  return killer->AsRole() ? killer->AsRole()->name : killer->AsCreature() ? killer->AsCreature()->all_name : "";
}

}  // namespace

void InstallRevive(GameServer& server) {
  World& world = World::Of(server);
  world.OnKilled([](Entity& victim, Entity* killer) {
    if (Role* role = victim.AsRole()) role->Send(SCFuhuoAck{.killer_name = NameOf(killer)});
  });

  // The revive point is the entry of the map.
  server.On<CSFuhuoReq>([&](Role& role, const CSFuhuoReq& request) {
    const bool is_here = request.fuhuo_type == REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD;
    // Only a dead role gets past this, so a repeated request takes no second item.
    if (role.attr.GetWide(CREATURE_HP_L) > 0) return;
    // The item is taken before anything is restored: a role without it stays dead and unchanged.
    if (is_here && !TakeItem(role, server.Tables().Keep(CLIENT_GAME_GLOBAL_CFG).fuhuo_item_id)) return;
    role.SetWide(CREATURE_HP_L, role.attr.GetWide(CREATURE_MAX_HP_L));
    role.Set(CREATURE_MP, role.Get(CREATURE_MAX_MP));
    if (!is_here) world.Teleport(role, {World::PlaceOf(role).map});
  });

  server.Gm("die", [&](Role& role, const GmArgs&) {
    // The damage equals all the HP left, so the death comes through World::Hurt instead of a
    // direct write to the attribute.
    if (Entity* self = world.Find(role)) world.Hurt(*self, self->Hp());
  });
}

}  // namespace tavo::sandbox
