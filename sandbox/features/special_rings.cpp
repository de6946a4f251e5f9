// The special rings. A bag ring goes on by its type into ring slot type - 1, the ring there going back to the bag; one
// comes off into the bag. An advance pays the step of the ring worn in the type's slot (or of the empty slot) and
// puts the ring it gives there, the worn one going with the step. A feed pays the slot's next spirit step for ten
// experience, and the slot's spirit rises as the experience reaches the step's `maxexp`. The rings and spirits go out
// at entry.
#include <array>
#include <map>

#include "base/log.h"
#include "base/lookup.h"
#include "config/special_ring_cfg.h"
#include "protocolcommon/protocol/protocol_58_special_ring.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"
#include "sandbox/special_rings.h"

namespace tavo::sandbox {
namespace {

constexpr int kSlots = 12;
constexpr int kFeedExp = 10;

struct Rings {
  std::map<int, ItemDataWrapper> worn;  // by ring slot
  std::array<SpiritRecord, kSlots> spirits{};
};

Rings& Of(Role& role) { return role.State<Rings>(); }

void SendAll(Role& role) {
  SCSpecialRingAll rings;
  for (const auto& [slot, ring] : Of(role).worn) rings.ring_list.push_back({.equip_id = slot, .item = ring});
  role.Send(rings);
  role.Send(SCSpecialRingSpiritAll{.sprite_data =
                                       std::vector<SpiritRecord>(Of(role).spirits.begin(), Of(role).spirits.end())});
  role.Send(SCSpiritData{});
}

void SendSlot(Role& role, int slot) {
  const auto found = Of(role).worn.find(slot);
  if (found == Of(role).worn.end()) return role.Send(SCSpecialRingSlot{.is_equip = 0, .equip_id = slot});
  role.Send(SCSpecialRingSlot{.is_equip = 1, .equip_id = slot, .item = found->second});
}

// The ring slot of a ring item; none for an item that is no ring.
std::optional<int> SlotOf(GameServer& server, int item_id) {
  const ItemConfig& config = GetItemConfig(server, item_id);
  const int type = config.stype.value_or(0);
  if (config.type != ItemType::itSpecialRing || type < 1 || type > kSlots) return std::nullopt;
  return type - 1;
}

void PutOn(GameServer& server, Role& role, const CSSpecialRingPutOn& request) {
  const ItemDataWrapper* stack = FindStack(role, request.guid);
  const std::optional<int> slot = stack ? SlotOf(server, stack->item_id) : std::nullopt;
  if (!slot) return Log("[sandbox] no bag ring to put on");
  if (!MeetsConditions(role, GetItemConfig(server, stack->item_id)))
    return Log("[sandbox] the ring is not for the role");
  const std::optional<ItemDataWrapper> ring = TakeStack(role, request.guid, 1);
  if (!ring) return;
  auto& worn = Of(role).worn;
  if (const auto old = worn.find(*slot); old != worn.end()) PutStack(role, old->second);
  worn[*slot] = *ring;
  SendSlot(role, *slot);
  RefreshAttrs(server, role);
}

void PutDown(GameServer& server, Role& role, const CSSpecialRingPutDown& request) {
  auto& worn = Of(role).worn;
  const auto found = worn.find(request.equip_id);
  if (found == worn.end()) return Log("[sandbox] no ring in slot {}", request.equip_id);
  if (FreeCells(server, role) <= 0) return Log("[sandbox] the bag is full");
  PutStack(role, found->second);
  worn.erase(found);
  SendSlot(role, request.equip_id);
  RefreshAttrs(server, role);
}

void Advance(GameServer& server, Role& role, const CSSpecialRingUpgradeReq& request) {
  const int type = request.smail_type;
  if (type < 1 || type > kSlots || request.equip_slot != type - 1) {
    return Log("[sandbox] no ring type {} in slot {}", type, request.equip_slot);
  }
  const auto table = server.Tables().GetIfAny(SpecialRingHandleCfg);
  const auto chain = table ? std::ranges::find(table->upgradeCfg.upgrade, type, &SpecialRingChain::type)
                           : std::vector<SpecialRingChain>::const_iterator{};
  if (!table || chain == table->upgradeCfg.upgrade.end()) return Log("[sandbox] no chain of ring type {}", type);
  auto& worn = Of(role).worn;
  const auto found = worn.find(request.equip_slot);
  const int worn_id = found == worn.end() ? 0 : found->second.item_id;
  const SpecialRingStep* step = FindIn(chain->levels, worn_id);
  const bool open = step && step->awardid != 0 && step->level <= role.Get(OBJ_ATTR::CREATURE_LEVEL) &&
                    step->circle <= role.Get(OBJ_ATTR::ACTOR_CIRCLE);
  if (!open || !TakeConsumes(role, step->consumes)) return Log("[sandbox] ring type {} cannot advance now", type);
  worn[request.equip_slot] = NewItem(server, step->awardid, 1, 1);
  SendSlot(role, request.equip_slot);
  RefreshAttrs(server, role);
}

void Feed(GameServer& server, Role& role, const CSSpecialRingSpiritReq& request) {
  const int slot = request.equip_id;
  if (slot < 0 || slot >= kSlots || !Of(role).worn.contains(slot)) return Log("[sandbox] no ring to feed in {}", slot);
  SpiritRecord& spirit = Of(role).spirits[slot];
  const auto table = server.Tables().GetIfAny(SpecialRingSlotCfg);
  const auto* steps = table ? FindIn(table->upgradeslot, slot + 1) : nullptr;
  const SpiritStep* next = steps ? FindIn(*steps, spirit.level + 1) : nullptr;
  if (!next || next->consumes.empty() || !TakeConsumes(role, next->consumes)) {
    return Log("[sandbox] the spirit of slot {} cannot rise now", slot);
  }
  spirit.exp += kFeedExp;
  // Each level filled carries what is left over into the next, while a next level exists.
  while (next && next->maxexp > 0 && spirit.exp >= next->maxexp) {
    spirit.exp -= next->maxexp;
    ++spirit.level;
    next = FindIn(*steps, spirit.level + 1);
  }
  role.Send(SCSpecialRingSpirit{.equip_id = slot, .level = spirit.level, .sprite_exp = spirit.exp});
  RefreshAttrs(server, role);
}

}  // namespace

const std::map<int, ItemDataWrapper>& WornSpecialRings(Role& role) { return Of(role).worn; }

std::vector<int> SpecialRingSpiritLevels(Role& role) {
  std::vector<int> levels;
  for (const SpiritRecord& spirit : Of(role).spirits) levels.push_back(spirit.level);
  return levels;
}

void WearSpecialRing(GameServer& server, Role& role, int item_id, int spirit_level) {
  const std::optional<int> slot = SlotOf(server, item_id);
  if (!slot) return Log("[sandbox] {} is no special ring", item_id);
  Of(role).worn[*slot] = NewItem(server, item_id, 1, 1);
  Of(role).spirits[*slot].level = spirit_level;
}

void InstallSpecialRings(GameServer& server) {
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  server.On<CSSpecialRingPutOn>([&](Role& role, const CSSpecialRingPutOn& request) { PutOn(server, role, request); });
  server.On<CSSpecialRingPutDown>(
      [&](Role& role, const CSSpecialRingPutDown& request) { PutDown(server, role, request); });
  server.On<CSSpecialRingUpgradeReq>(
      [&](Role& role, const CSSpecialRingUpgradeReq& request) { Advance(server, role, request); });
  server.On<CSSpecialRingSpiritReq>(
      [&](Role& role, const CSSpecialRingSpiritReq& request) { Feed(server, role, request); });
  // A new ring of that id straight onto its slot.
  server.Gm("ring ID", [&server](Role& role, const GmArgs& args) {
    const int id = static_cast<int>(args.Int(0));
    const std::optional<int> slot = SlotOf(server, id);
    if (!slot) return Log("[sandbox] {} is no special ring", id);
    Of(role).worn[*slot] = NewItem(server, id, 1, 1);
    SendSlot(role, *slot);
    RefreshAttrs(server, role);
  });
  // A slot's spirit level, or every slot's with "all".
  server.Gm("ringspirit SLOT|all LEVEL [EXP]", [](Role& role, const GmArgs& args) {
    const bool all = args.Text(0) == "all";
    const int first = all ? 0 : static_cast<int>(args.Int(0));
    if (first < 0 || first >= kSlots) return;
    for (int slot = first; slot <= (all ? kSlots - 1 : first); ++slot) {
      Of(role).spirits[slot] = {.level = static_cast<int>(args.Int(1)), .exp = static_cast<int>(args.Int(2))};
    }
    SendAll(role);
  });
}

}  // namespace tavo::sandbox
