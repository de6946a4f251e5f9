// Inner power: a level raised for the next level's consumes and bind coins, and aptitude pills injected one at a
// time up to the level's cap. The level and the pills add their attributes to the role's.
#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "config/inner_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// In a level row this type carries the size of the role's inner value. SetInnerValue reads it, and
// the attribute source leaves it out of the ordinary attributes.
constexpr auto kMaxInner = static_cast<GAME_ATTRIBUTE_TYPE>(151);
// The order here fixes the slot numbers: the pill counts, the attribute table in PillAttrs and the
// messages to the client all use the same index. Reordering would move pills already injected to
// another slot.
constexpr ItemType kPillTypes[] = {ItemType::itShaYuDan, ItemType::itBloodYaDan, ItemType::itChiHuangDan};

struct InnerState {
  // One count per pill type, starting at zero.
  std::vector<int16_t> pills = std::vector<int16_t>(std::size(kPillTypes));
};

// Levels count from 1 and rows from 0, so level 3 reads index 2. Level 0, a profession without a
// table and a level past the last row all give null, which the callers use as "no such level".
const InnerLevelRow* Row(GameServer& server, Role& role, int64_t level) {
  const auto table = server.Tables().GetIfAny(InnerLevelCfg, static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)));
  return table && !table->empty() && level >= 1 ? FindAt(table->front(), level - 1) : nullptr;
}

// Sets both the maximum and the current value from the level's row, so each call also refills it.
// Without a row both become 0.
void SetInnerValue(GameServer& server, Role& role) {
  const InnerLevelRow* row = Row(server, role, role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL));
  int64_t most = 0;
  if (row) {
    for (const TypedAttr& attr : row->attr) {
      if (attr.type == kMaxInner) most = static_cast<int64_t>(attr.value);
    }
  }
  role.Set(OBJ_ATTR::ACTOR_MAX_INNER, most);
  role.Set(OBJ_ATTR::ACTOR_INNER, most);
}

void Raise(GameServer& server, Role& role) {
  const int64_t level = role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL);
  // The price of a level stands in that level's own row: going from 4 to 5 reads the row of 5. No
  // row means the top is reached.
  const InnerLevelRow* next = Row(server, role, level + 1);
  if (!next) return;
  std::vector<Consume> costs = next->consume;
  // The coins join the other costs so that a single TakeConsumes decides over the whole price.
  if (next->BindCoin > 0) costs.push_back({.type = tagAwardType::qatBindMoney, .id = 0, .count = next->BindCoin});
  // A row that lists no cost at all is refused, not given for free.
  if (costs.empty() || !TakeConsumes(role, costs)) return;
  role.Set(OBJ_ATTR::ACTOR_INNER_LEVEL, level + 1);
  role.Set(OBJ_ATTR::ACTOR_INNER_EXP, 0);
  RefreshAttrs(server, role);
  SetInnerValue(server, role);
}

void Inject(GameServer& server, Role& role, ItemSeries series) {
  const InnerCfg& config = server.Tables().Keep(InnerConfig);
  const ItemDataWrapper* stack = FindStack(role, series);
  // Aptitude opens at a configured inner level; below it the pill stays in the bag.
  if (!stack || role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL) < config.openAptitude) return;
  const ItemType type = GetItemConfig(server, stack->item_id).type;
  const auto found = std::ranges::find(kPillTypes, type);
  if (found == std::end(kPillTypes)) return;
  const auto slot = static_cast<size_t>(found - std::begin(kPillTypes));
  const InnerLevelRow* row = Row(server, role, role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL));
  InnerState& state = role.State<InnerState>();
  // TakeStack comes last in the chain, so a pill is used up only after the row and the cap have
  // passed. With a limit of 10, the tenth pill goes in and the eleventh is refused.
  if (!row || state.pills[slot] >= row->InjectionLimit || !TakeStack(role, series, 1)) return;
  ++state.pills[slot];
  RefreshAttrs(server, role);
  role.Send(SCInnerEquipResult{.slot = static_cast<int>(slot), .item_num = state.pills[slot]});
}

// Multiplies each slot's attributes by its pill count: a value of 20 with 3 pills gives 60.
// Professions count from 1, hence the subtraction; one without a table gives an empty list.
std::vector<TypedAttr> PillAttrs(GameServer& server, Role& role) {
  const InnerCfg& config = server.Tables().Keep(InnerConfig);
  const auto* of_prof = FindAt(config.BaseAptitudeAttrs, role.Get(OBJ_ATTR::ACTOR_PROF) - 1);
  std::vector<TypedAttr> attrs;
  const InnerState& state = role.State<InnerState>();
  for (size_t slot = 0; of_prof && slot < state.pills.size(); ++slot) {
    const auto* of_slot = FindAt(*of_prof, static_cast<int64_t>(slot));
    for (const TypedAttr& attr : of_slot ? *of_slot : std::vector<TypedAttr>{}) {
      attrs.push_back({.type = attr.type, .value = attr.value * state.pills[slot], .job = attr.job});
    }
  }
  return attrs;
}

}  // namespace

void InstallInner(GameServer& server) {
  // Runs on the current level and pills, so callers change those first and refresh afterwards.
  AddAttrSource(server, [&server](Role& role) {
    std::vector<TypedAttr> attrs = PillAttrs(server, role);
    if (const InnerLevelRow* row = Row(server, role, role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL))) {
      for (const TypedAttr& attr : row->attr) {
        if (attr.type != kMaxInner) attrs.push_back(attr);
      }
    }
    return attrs;
  });
  server.OnRoleEntered([](Role& role) { role.Send(SCInnerEquipData{.slot_list = role.State<InnerState>().pills}); });
  server.On<CSInnerUpReq>([&server](Role& role, const CSInnerUpReq&) { Raise(server, role); });
  server.On<CSInnerOneKeyUpReq>([&server](Role& role, const CSInnerOneKeyUpReq&) {
    // Raises level by level while a next row exists, at most 100 levels for one request.
    for (int step = 0; step < 100 && Row(server, role, role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL) + 1); ++step) {
      const int64_t before = role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL);
      Raise(server, role);
      // Raise reports nothing, so an unchanged level is the sign that the price could not be paid;
      // going on would repeat the same refusal.
      if (role.Get(OBJ_ATTR::ACTOR_INNER_LEVEL) == before) break;
    }
  });
  server.On<CSInnerEquip>([&server](Role& role, const CSInnerEquip& request) { Inject(server, role, request.series); });
  // A level of the table, full, and the pills injected in each slot (up to the level's cap), as a role that has
  // trained so far has them.
  server.Gm("inner LEVEL [PILLS...]", [&server](Role& role, const GmArgs& args) {
    const int64_t level = args.Int(0);
    const InnerLevelRow* row = Row(server, role, level);
    // Level 0 has no row but is allowed, as the way back to an untrained role.
    if (level != 0 && !row) return Log("[sandbox] inner level {} is not in the table", level);
    InnerState& state = role.State<InnerState>();
    for (size_t slot = 0; slot < state.pills.size(); ++slot) {
      // Without a row the cap is 0, so level 0 also clears the pills. Otherwise counts are cut to
      // the cap: 20 pills under a limit of 8 become 8.
      const int64_t most = row ? row->InjectionLimit : 0;
      state.pills[slot] = static_cast<int16_t>(std::clamp<int64_t>(args.Int(slot + 1), 0, most));
    }
    role.Set(OBJ_ATTR::ACTOR_INNER_LEVEL, level);
    role.Set(OBJ_ATTR::ACTOR_INNER_EXP, 0);
    RefreshAttrs(server, role);
    SetInnerValue(server, role);
    role.Send(SCInnerEquipData{.slot_list = state.pills});
  });
}

}  // namespace tavo::sandbox
