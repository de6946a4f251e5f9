// Molding soul of the ten base slots: a step pays the one record of row L + 1 once its open day has come, and is
// answered as refused otherwise. The one-key request lifts the lowest slot again and again while the role can pay.
// A slot that holds a piece adds its level's share of the piece's own attributes to the role.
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

constexpr int kOneKeyMostSteps = 100;

struct Souls {
  std::array<int, kGrowthSlots> levels{};
};

bool Step(GameServer& server, Role& role, int slot) {
  int& level = role.State<Souls>().levels[slot];
  const auto table = server.Tables().Get(MoldingSoulConsumeCfg, slot + 1);
  const auto* row = table->empty() ? nullptr : FindAt(table->front(), level);
  if (!row || row->empty()) return false;
  const MoldingSoulStep& step = row->front();
  if (step.opensvrday && *step.opensvrday > std::max(OpenDay(server), 1)) return false;
  const Consume cost = step;
  if (!TakeConsumes(role, std::span(&cost, 1))) return false;
  ++level;
  return true;
}

// The level's share of the piece's attributes, in hundredths of a percent: the first value of its row.
int64_t Share(GameServer& server, Role& role, int slot, int level) {
  const auto table = server.Tables().Get(MoldingSoulSlotCfg, slot + 1);
  const auto* by_prof = table->empty() ? nullptr : FindIn(table->front(), level);
  const auto* row = by_prof ? FindIn(*by_prof, static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF))) : nullptr;
  return row && !row->empty() ? static_cast<int64_t>(row->front().value) : 0;
}

std::vector<TypedAttr> SoulAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  const auto& levels = role.State<Souls>().levels;
  for (const auto& [slot, piece] : WornEquipment(role)) {
    if (slot < 0 || slot >= kGrowthSlots || levels[slot] <= 0) continue;
    const int64_t share = Share(server, role, slot, levels[slot]);
    for (const TypedAttr& attr : GetItemConfig(server, piece.item_id).staitcAttrs) {
      attrs.push_back({.type = attr.type, .value = attr.value * share / 10000});
    }
  }
  return attrs;
}

std::vector<int> AllLevels(Role& role) {
  const auto& levels = role.State<Souls>().levels;
  return {levels.begin(), levels.end()};
}

}  // namespace

void InstallMoldingSoul(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return SoulAttrs(server, role); });
  server.On<CSGetMoldingSoulInfo>([](Role& role, const CSGetMoldingSoulInfo&) {
    role.Send(SCMsStrengthInfo{.ms_strength_list = AllLevels(role)});
  });
  server.On<CSMoldingSoulReq>([&server](Role& role, const CSMoldingSoulReq& request) {
    if (request.equip_solt < 0 || request.equip_solt >= kGrowthSlots) {
      return Log("[sandbox] no base slot {}", request.equip_solt);
    }
    const bool took = Step(server, role, request.equip_solt);
    role.Send(SCMoldingSoulResult{.slot = request.equip_solt,
                                  .strengthen_level = role.State<Souls>().levels[request.equip_solt]});
    if (took) RefreshAttrs(server, role);
  });
  server.On<CSOneKeyMoldingSoulReq>([&server](Role& role, const CSOneKeyMoldingSoulReq&) {
    auto& levels = role.State<Souls>().levels;
    std::array<bool, kGrowthSlots> changed{};
    for (int step = 0; step < kOneKeyMostSteps; ++step) {
      const int slot = static_cast<int>(std::ranges::min_element(levels) - levels.begin());
      if (!Step(server, role, slot)) break;
      changed[slot] = true;
    }
    SCMsStrengthOneKeyInfo result;
    for (int slot = 0; slot < kGrowthSlots; ++slot) {
      if (changed[slot]) result.ms_strength_list.push_back({slot + 1, levels[slot]});
    }
    role.Send(result);
    if (!result.ms_strength_list.empty()) RefreshAttrs(server, role);
  });
  // Sets one slot's soul level, or every slot's with "all".
  server.Gm("soul SLOT|all LEVEL", [&server](Role& role, const GmArgs& args) {
    const auto slots = GmSlots(args, 0);
    if (!slots) return;
    for (const int slot : *slots) role.State<Souls>().levels[slot] = std::max(0, static_cast<int>(args.Int(1)));
    role.Send(SCMsStrengthInfo{.ms_strength_list = AllLevels(role)});
    RefreshAttrs(server, role);
  });
}

}  // namespace tavo::sandbox
