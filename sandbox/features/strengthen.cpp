// Strengthening of the ten base slots: a step pays row L + 1 of the slot's cost table once that row's open day has
// come, and is refused otherwise. The one-key request lifts the lowest slot again and again while the role can pay.
// The strengthened slots that hold a piece add their attributes to the role.
#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "config/equip_growth_cfg.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "sandbox/calendar.h"
#include "sandbox/features/growth_slots.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// Bounds the work of a single request: from equal levels, 100 steps lift each of the ten slots by
// 10.
constexpr int kOneKeyMostSteps = 100;

struct Strengthened {
  std::array<int, kGrowthSlots> levels{};
};

// Lists every slot, also those at level 0, with the array position as slot number.
std::vector<StrengthenRecord> AllRecords(Role& role) {
  std::vector<StrengthenRecord> list;
  const auto& levels = role.State<Strengthened>().levels;
  for (int slot = 0; slot < kGrowthSlots; ++slot) list.push_back({slot, levels[slot]});
  return list;
}

// Row L + 1 is at position L.
std::optional<GrowthCostRow> NextRow(GameServer& server, int slot, int level) {
  const auto table = server.Tables().Get(StrongConsumeCfg, slot);
  const GrowthCostRow* row = table->empty() ? nullptr : FindAt(table->front(), level);
  // No row at this position means that the slot is at its highest level. A row without costs is
  // refused too, rather than given for free.
  if (!row || row->consumes.empty()) return std::nullopt;
  // A day below 1 counts as day 1, so rows that open on day 1 are available then. A row without an
  // open day is not held back.
  const int today = std::max(OpenDay(server), 1);
  if (row->opensvrday && *row->opensvrday > today) return std::nullopt;
  return *row;
}

// Takes the cost first and raises the level only if that succeeded. It sends nothing and leaves
// the attributes stale, so callers must answer the client and call RefreshAttrs.
bool Step(GameServer& server, Role& role, int slot) {
  int& level = role.State<Strengthened>().levels[slot];
  const std::optional<GrowthCostRow> row = NextRow(server, slot, level);
  if (!row || !TakeConsumes(role, row->consumes)) return false;
  ++level;
  return true;
}

}  // namespace

void InstallStrengthen(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) {
    std::vector<TypedAttr> attrs;
    const auto& worn = WornEquipment(role);
    const int prof = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF));
    const auto& levels = role.State<Strengthened>().levels;
    for (int slot = 0; slot < kGrowthSlots; ++slot) {
      // Level 0 has no attribute row, and would ask for position -1 below.
      if (levels[slot] <= 0 || !worn.contains(slot)) continue;
      const auto table = server.Tables().Get(EquipSlotStrongAttrsCfg, slot);
      // The slot's table is split by profession, then by level. Level L is at position L - 1 here,
      // but the cost table holds the next step at position L: at level 5, attributes come from
      // position 4 and the next cost from position 5.
      const auto* by_level = table->empty() ? nullptr : FindIn(table->front(), prof);
      const auto* row = by_level ? FindAt(*by_level, levels[slot] - 1) : nullptr;
      if (row) attrs.insert(attrs.end(), row->begin(), row->end());
    }
    return attrs;
  });
  server.On<CSEquipStrengthenInfoReq>([](Role& role, const CSEquipStrengthenInfoReq&) {
    role.Send(SCEquipstrengthenInfo{.strengthen_list = AllRecords(role)});
  });
  server.On<CSEquipStrengthen>([&server](Role& role, const CSEquipStrengthen& request) {
    // Step indexes the array unchecked, so the client's slot has to be tested first.
    if (request.slot < 0 || request.slot >= kGrowthSlots) return Log("[sandbox] no base slot {}", request.slot);
    const bool took = Step(server, role, request.slot);
    // Sent on refusal as well, with result 0 and the unchanged level.
    role.Send(SCEquipstrengthenResult{.result = took ? 1 : 0,
                                      .data = {request.slot, role.State<Strengthened>().levels[request.slot]}});
    if (took) RefreshAttrs(server, role);
  });
  server.On<CSOnekeyStrenthenEquipReq>([&server](Role& role, const CSOnekeyStrenthenEquipReq&) {
    auto& levels = role.State<Strengthened>().levels;
    // Marks slots instead of recording steps, so that one lifted several times is reported once,
    // with its final level.
    std::array<bool, kGrowthSlots> changed{};
    for (int step = 0; step < kOneKeyMostSteps; ++step) {
      // Among equal levels the first slot wins: 3, 2, 2 lifts slot 1, then slot 2.
      const int slot = static_cast<int>(std::ranges::min_element(levels) - levels.begin());
      // The first refusal ends the run. Other slots are not tried, even if their next step could
      // be paid.
      if (!Step(server, role, slot)) break;
      changed[slot] = true;
    }
    SCOneKeyStrengthenEquipResult result;
    for (int slot = 0; slot < kGrowthSlots; ++slot) {
      if (changed[slot]) result.strengthen_list.push_back({slot, levels[slot]});
    }
    role.Send(result);
    if (!result.strengthen_list.empty()) RefreshAttrs(server, role);
  });
  // Sets one slot's level, or every slot's with "all".
  server.Gm("strengthen SLOT|all LEVEL", [&server](Role& role, const GmArgs& args) {
    const auto slots = GmSlots(args, 0);
    if (!slots) return;
    // Negative levels become 0. There is no upper bound: past the end of the tables a slot adds no
    // attributes and has no next step.
    for (const int slot : *slots) role.State<Strengthened>().levels[slot] = std::max(0, static_cast<int>(args.Int(1)));
    role.Send(SCEquipstrengthenInfo{.strengthen_list = AllRecords(role)});
    RefreshAttrs(server, role);
  });
}

}  // namespace tavo::sandbox
