// Another player's record, for anyone who asks by name or id; and scripted players to look at.
#include "protocolcommon/protocol/protocol_7_browse.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"
#include "sandbox/star_souls.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// What a scripted player wears: two pieces and a few star souls.
constexpr int kScriptedPieces[] = {1, 7401};
constexpr int kScriptedStarSouls[] = {6601, 6602, 6615, 6628};

BrowseRoleVo RecordOf(Role& role, OUT_LINE_SHOW_TYPE show_type) {
  BrowseRoleVo vo{.name = role.name, .guild_name = role.State<RoleFacts>().guild_name, .show_type = show_type};
  for (const AttrEntry& entry : role.attr) vo.attrs.push_back(entry);
  for (const auto& [slot, piece] : WornEquipment(role)) {
    vo.equip_list.push_back(piece);
    vo.equip_slots.push_back({.slot = slot, .value = piece.strengthen_level});
  }
  for (const auto& [seat, soul] : WornStarSouls(role)) vo.xing_hun_equip.push_back(soul);
  return vo;
}

}  // namespace

void InstallBrowse(GameServer& server) {
  server.On<CSOutlineRoleEquipListReq>([&](Role& asker, const CSOutlineRoleEquipListReq& request) {
    Role* other = request.role_id ? server.FindRole(request.role_id) : nullptr;
    if (!other) other = server.FindRole(request.role_name);
    if (!other) return;  // the game server does not answer for a player it does not know
    asker.Send(SCOutlineRoleEquipList{.vo = RecordOf(*other, request.show_type), .index_list = {1, 1}});
  });

  // A player to look at, who stands beside the one who asks, so that the role menu can reach them.
  server.Gm("otherrole NAME", [&](Role& asker, const GmArgs& args) {
    const std::string name = args.Text(0).empty() ? "s1.星河" : args.Text(0);
    if (server.FindRole(name)) return;
    Role& other = server.CreateRole(name, {{OBJ_ATTR::ACTOR_PROF, 2}, {OBJ_ATTR::CREATURE_LEVEL, 60}});
    for (int item_id : kScriptedPieces) Wear(server, other, NewItem(server, item_id));
    for (int item_id : kScriptedStarSouls) WearStarSoul(server, other, item_id);
    Place beside = World::PlaceOf(asker);
    beside.tile.x += 2;
    World::Of(server).Teleport(other, beside);
  });
}

}  // namespace tavo::sandbox
