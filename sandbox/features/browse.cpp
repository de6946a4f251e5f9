// Another player's record, for anyone who asks by name or id; and scripted players to look at.
#include <utility>

#include "protocolcommon/protocol/protocol_7_browse.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"
#include "sandbox/scripted.h"
#include "sandbox/special_rings.h"
#include "sandbox/star_souls.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// What a scripted player, a mage, is dressed in: a piece in every slot of its kit (the mage's staff in the weapon's,
// the armour of its sex in the body's) and of the handed-down set, the eleven luxury kinds, the warm-blood pieces with
// the divine sword, a god-slaying blade, and star souls of three grades on the twelve seats, and three special rings on
// each hand whose spirits have risen. It wears no official seal: a seal's record has no icon of its own, so that a worn
// one would show the bare item picture where the empty slot names the seal, as the role's own page does. It puts on
// only the pieces that its level and circle let it wear: the luxury pieces, which ask the second circle, stay off a
// player below it, as they do off any player's, and so do the red star souls below the first.
struct ScriptedPiece {
  int item_id;
  int hand_pos = 0;  // 1 for the right-hand ring or bracelet
};
constexpr ScriptedPiece kScriptedPieces[] = {
    {7},    {7005}, {7006}, {7013}, {7023}, {7033},    {7033, 1}, {7043},    {7043, 1}, {7053}, {7063},
    {7651}, {7652}, {7653}, {7654}, {7655}, {7655, 1}, {7656},    {7656, 1}, {7657},    {7658}, {1351},
    {1401}, {1451}, {1475}, {1476}, {1477}, {1478},    {1479},    {1480},    {1481},    {1482}, {951},
    {1001}, {1051}, {1101}, {1151}, {1201}, {1251},    {7401}};
// The red grade opens at the first circle: a player below it wears the orange soul of that seat in its place.
struct ScriptedStarSoul {
  int item_id;
  int below_circle = 0;
};
constexpr ScriptedStarSoul kScriptedStarSouls[] = {{6601}, {6614}, {6615}, {6628, 6616}, {6605}, {6606},
                                                   {6619}, {6608}, {6609}, {6622},       {6611}, {6612}};
struct ScriptedRing {
  int item_id;
  int spirit_level;
};
constexpr ScriptedRing kScriptedRings[] = {{7921, 6}, {7902, 3}, {7905, 2}, {7927, 5}, {7908, 4}, {7911, 1}};

// Whether a scripted player has been dressed in the kit to be looked at.
struct BrowseKitWorn {
  bool worn = false;
};

BrowseRoleVo RecordOf(Role& role, OUT_LINE_SHOW_TYPE show_type) {
  BrowseRoleVo vo{.name = role.name, .guild_name = role.State<RoleFacts>().guild_name, .show_type = show_type};
  for (const AttrEntry& entry : role.attr) vo.attrs.push_back(entry);
  for (const auto& [slot, piece] : WornEquipment(role)) {
    vo.equip_list.push_back(piece);
    vo.equip_slots.push_back({.slot = slot, .value = piece.strengthen_level});
  }
  for (const auto& [seat, soul] : WornStarSouls(role)) vo.xing_hun_equip.push_back(soul);
  for (const auto& [slot, ring] : WornSpecialRings(role)) vo.special_ring_type_num.push_back(ring);
  vo.special_ring_spirit = SpecialRingSpiritLevels(role);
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

  // A player to look at, who stands beside the one who asks, so that the role menu can reach them. One of the server's
  // scripted players keeps its record and is dressed in the kit once; another name is a new mage of level 60.
  server.Gm("otherrole NAME", [&](Role& asker, const GmArgs& args) {
    const std::string name = args.Text(0).empty() ? "s1.星河" : args.Text(0);
    EnsureCast(server);
    Role* known = server.FindRole(name);
    if (known && (!IsScripted(*known) || std::exchange(known->State<BrowseKitWorn>().worn, true))) return;
    Role& other = known ? *known : server.CreateRole(name, {{OBJ_ATTR::ACTOR_PROF, 2}, {OBJ_ATTR::CREATURE_LEVEL, 60}});
    // A member keeps the body that the server's other pages draw it in: the kit's robe does not show on it. It holds
    // the weapon that it wears, the kit's staff only on a mage, who wears one already.
    const int64_t body = other.Get(OBJ_ATTR::ENTITY_MODEL_ID);
    for (const ScriptedPiece& kit : kScriptedPieces) {
      if (!MeetsConditions(other, GetItemConfig(server, kit.item_id))) continue;
      ItemDataWrapper piece = NewItem(server, kit.item_id);
      piece.hand_pos = kit.hand_pos;
      Wear(server, other, piece);
    }
    if (known) other.Set(OBJ_ATTR::ENTITY_MODEL_ID, body);
    for (const ScriptedStarSoul& soul : kScriptedStarSouls) {
      const bool fits = MeetsConditions(other, GetItemConfig(server, soul.item_id));
      if (fits || soul.below_circle) WearStarSoul(server, other, fits ? soul.item_id : soul.below_circle);
    }
    for (const ScriptedRing& ring : kScriptedRings) WearSpecialRing(server, other, ring.item_id, ring.spirit_level);
    Place beside = World::PlaceOf(asker);
    beside.tile.x += 2;
    World::Of(server).Teleport(other, beside);
  });
}

}  // namespace tavo::sandbox
