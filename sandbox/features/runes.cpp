// The runes: eight parts, each wearing one rune of its own part in place of the one before; infusion raises one part
// a request, in the cycle 1 to 8, for the cost of its cycle, while infusion is switched on (from the start here).
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "config/fuwen_cfg.h"
#include "protocolcommon/protocol/protocol_215_fuwen.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

constexpr int kParts = 8;

// Both arrays have one element more than there are parts, so that part numbers 1 to 8 index them
// directly; element 0 stays unused. Levels belong to the part and not to the rune, so changing
// runes keeps them.
struct Runes {
  std::array<std::optional<ItemDataWrapper>, kParts + 1> worn;
  std::array<int, kParts + 1> level{};
  bool zhuling = true;
};

Runes& Of(Role& role) { return role.State<Runes>(); }

bool IsPart(int part) { return part >= 1 && part <= kParts; }

// An item without the condition gives 0, which IsPart rejects.
int PartOf(GameServer& server, int item_id) {
  return GetItemConfig(server, item_id).LastCondition(UseCondition::ucRuneTakeOnPos).value_or(0);
}

// This sum is the progress of infusion: Infuse derives both the next part and the cost from it.
int TotalLevel(Role& role) {
  int total = 0;
  for (int part = 1; part <= kParts; ++part) total += Of(role).level[part];
  return total;
}

// A part without a rune adds nothing, though its level is kept for the next one worn. A worn part
// adds the rune's own attributes and the row of its level, where level n reads index n - 1.
std::vector<TypedAttr> RuneAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  for (int part = 1; part <= kParts; ++part) {
    const auto& worn = Of(role).worn[part];
    if (!worn) continue;
    std::ranges::copy(GetItemConfig(server, worn->item_id).staitcAttrs, std::back_inserter(attrs));
    const auto table = server.Tables().GetIfAny(RuneSlotAttrCfg, part);
    const auto* row = table ? FindAt(*table, Of(role).level[part] - 1) : nullptr;
    if (row) std::ranges::copy(*row, std::back_inserter(attrs));
  }
  return attrs;
}

// Runes are listed for filled parts only, but levels for all eight, since a part can be infused
// while empty.
void SendAll(Role& role) {
  SCFuwenInfo info;
  for (int part = 1; part <= kParts; ++part) {
    if (const auto& worn = Of(role).worn[part]) info.fuwen_list.push_back({.fuwen_index = part, .item = *worn});
    info.zhuling_data.push_back({.fuwen_index = part, .level = Of(role).level[part]});
  }
  role.Send(info);
}

void SendState(Role& role) { role.Send(SCFuwenStatetAck{.state = Of(role).zhuling ? 1 : 0}); }

void PutOn(GameServer& server, Role& role, ItemSeries series) {
  const ItemDataWrapper* stack = FindStack(role, series);
  if (!stack) return Log("[sandbox] no such rune in the bag");
  const ItemConfig& config = GetItemConfig(server, stack->item_id);
  const int part = PartOf(server, stack->item_id);
  // All checks come before the rune leaves the bag, so a refused one stays there.
  if (config.type != ItemType::itRune || !IsPart(part) || !MeetsConditions(role, config)) {
    return Log("[sandbox] item {} cannot be worn as a rune", stack->item_id);
  }
  std::optional<ItemDataWrapper> rune = TakeStack(role, series, 1);
  if (!rune) return;
  // The old rune goes back to the bag before its place is overwritten, or it would be lost.
  if (auto& old = Of(role).worn[part]) PutStack(role, *old);
  Of(role).worn[part] = *rune;
  RefreshAttrs(server, role);
  role.Send(SCFuwenEquipResultAck{.fuwen_index = part, .item = *rune});
}

// Raises the part that the total points to; the player doesn't choose it. At a total of 10, part
// 10 % 8 + 1 = 3 is next, at the cost in row 10 / 8 = 1, the second cycle. The total decides even
// when levels are uneven: with part 5 alone at 3, part 4 is next.
void Infuse(GameServer& server, Role& role) {
  if (!Of(role).zhuling) return Log("[sandbox] infusion is off");
  const int total = TotalLevel(role);
  const int part = total % kParts + 1;
  const auto& cycles = server.Tables().Keep(RuneConsumeConfig);
  const auto* cost = FindAt(cycles, total / kParts);
  const auto table = server.Tables().GetIfAny(RuneSlotAttrCfg, part);
  // The current level is also the index of the next level's row. Looking it up before paying means
  // that a part at its top costs nothing.
  if (!cost || !table || !FindAt(*table, Of(role).level[part])) return Log("[sandbox] part {} is at its top", part);
  if (!TakeConsumes(role, *cost)) return;
  ++Of(role).level[part];
  RefreshAttrs(server, role);
  role.Send(SCUpFuwenResultAck{.fuwen_index = part, .level = Of(role).level[part]});
}

}  // namespace

void InstallRunes(GameServer& server) {
  // RefreshAttrs must follow each change to a rune or a level, as these attributes are computed
  // from the role's state and not stored with it.
  AddAttrSource(server, [&server](Role& role) { return RuneAttrs(server, role); });
  server.OnRoleEntered([](Role& role) {
    SendAll(role);
    SendState(role);
  });
  server.On<CSFuwenEquipReq>(
      [&server](Role& role, const CSFuwenEquipReq& request) { PutOn(server, role, request.guid); });
  server.On<CSUpFuwenReq>([&server](Role& role, const CSUpFuwenReq&) { Infuse(server, role); });
  server.On<CSGetFuwenInfoReq>([](Role& role, const CSGetFuwenInfoReq&) { SendAll(role); });
  server.On<CSGetFuwenStateReq>([](Role& role, const CSGetFuwenStateReq&) { SendState(role); });

  server.Gm("rune PART ID", [&server](Role& role, const GmArgs& args) {
    const int part = static_cast<int>(args.Int(0));
    if (!IsPart(part)) return;
    const int item_id = static_cast<int>(args.Int(1));
    if (item_id <= 0) {
      Of(role).worn[part].reset();
    } else {
      // The slot is written directly: the bag is neither drawn on nor given the former rune.
      Of(role).worn[part] = NewItem(server, item_id);
    }
    RefreshAttrs(server, role);
    SendAll(role);
  });
  server.Gm("runelevel PART LEVEL", [&server](Role& role, const GmArgs& args) {
    const int part = static_cast<int>(args.Int(0));
    if (!IsPart(part)) return;
    // A negative level becomes 0. The new level also shifts the total, and with it the part and
    // cost that Infuse picks next.
    Of(role).level[part] = std::max<int>(static_cast<int>(args.Int(1)), 0);
    RefreshAttrs(server, role);
    SendAll(role);
  });
  server.Gm("runezhuling ON", [](Role& role, const GmArgs& args) {
    // The switch is kept for each role, so this affects only the one who enters it.
    Of(role).zhuling = args.Int(0) != 0;
    SendState(role);
  });
}

}  // namespace tavo::sandbox
