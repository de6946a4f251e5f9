// Gems of the ten base slots: five holes each, opened by the circle that the worn piece requires. A gem goes into an
// open hole of a worn piece, one gem of each kind a piece, and the gem that was there goes back to the bag; a gem in a
// hole rises a level for its upgrade cost. Composing is the compose rule's. GM lines set any hole.
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "config/gem_appraisal_cfg.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "sandbox/calendar.h"
#include "sandbox/features/growth_slots.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"
#include "sandbox/soul_stones.h"

namespace tavo::sandbox {
namespace {

struct Gems {
  std::array<std::array<StoneHole, kStoneHoles>, kGrowthSlots> holes{};
};

std::vector<StoneInlay> AllHoles(Role& role) {
  std::vector<StoneInlay> info;
  const auto& holes = role.State<Gems>().holes;
  for (int slot = 0; slot < kGrowthSlots; ++slot) {
    info.push_back({.equip_index = slot + 1, .holes = {holes[slot].begin(), holes[slot].end()}});
  }
  return info;
}

// (level, kind) of a gem item; (0, 0) for another item.
std::pair<int, int> GemOf(GameServer& server, int item_id) {
  const auto& ids = server.Tables().Keep(EquipInlayCfg);
  const auto found = std::ranges::find(ids, item_id);
  if (found == ids.end()) return {0, 0};
  const int index = static_cast<int>(found - ids.begin()) + 1;
  const int level = (index - 1) % kMaxStoneLevel + 1;
  return {level, (index - 1) / kMaxStoneLevel + 1};
}

int ItemOfIndex(GameServer& server, int index) {
  const int* id = FindAt(server.Tables().Keep(EquipInlayCfg), index - 1);
  return id ? *id : 0;
}

bool HoleOpen(GameServer& server, Role& role, int slot, int hole) {
  const ItemDataWrapper* worn = FindIn(WornEquipment(role), slot);
  if (!worn) return false;
  int circle = 0;
  for (const ItemCondition& cond : GetItemConfig(server, worn->item_id).conds) {
    if (cond.cond == UseCondition::ucMinCircle) circle = cond.value;
  }
  const int* limit = FindAt(server.Tables().Keep(EquipInlayUnlockCondition).circles, hole - 1);
  return limit && circle >= *limit;
}

// The hole, when the request names one of a base slot.
StoneHole* HoleAt(Role& role, int equip_index, int hole) {
  if (equip_index < 1 || equip_index > kGrowthSlots || hole < 1 || hole > kStoneHoles) {
    Log("[sandbox] no gem hole {} of equipment index {}", hole, equip_index);
    return nullptr;
  }
  return &role.State<Gems>().holes[equip_index - 1][hole - 1];
}

// Hole 0, which the gem bag names when it was opened from its own button, is the first open empty hole of the piece.
int FirstFreeHole(GameServer& server, Role& role, int equip_index) {
  if (equip_index < 1 || equip_index > kGrowthSlots) return 0;
  const auto& holes = role.State<Gems>().holes[equip_index - 1];
  for (int h = 1; h <= kStoneHoles; ++h) {
    if (holes[h - 1].stone_index == 0 && HoleOpen(server, role, equip_index - 1, h)) return h;
  }
  return 0;
}

void Inlay(GameServer& server, Role& role, CSEquipInsetReq request) {
  if (request.stone_slot == 0) {
    request.stone_slot = FirstFreeHole(server, role, request.equip_slot);
    if (request.stone_slot == 0) return role.Hint("没有可镶嵌的孔位");
  }
  StoneHole* hole = HoleAt(role, request.equip_slot, request.stone_slot);
  const ItemDataWrapper* stack = FindStack(role, request.stone_series);
  if (!hole || !stack || !HoleOpen(server, role, request.equip_slot - 1, request.stone_slot)) return;
  const auto [level, kind] = GemOf(server, stack->item_id);
  if (level == 0) return;
  // One gem of each kind a piece, but a hole may take another level of its own kind.
  const auto& holes = role.State<Gems>().holes[request.equip_slot - 1];
  for (int h = 1; h <= kStoneHoles; ++h) {
    const int held = holes[h - 1].stone_index;
    if (held != 0 && (held - 1) / kMaxStoneLevel + 1 == kind && h != request.stone_slot)
      return role.Hint("已装备该类型的魂石");
  }
  const int bind = stack->is_bind;
  if (!TakeStack(role, request.stone_series, 1)) return;
  if (hole->stone_index != 0) GiveItem(server, role, ItemOfIndex(server, hole->stone_index), 1, hole->stone_is_blind);
  hole->stone_index = (kind - 1) * kMaxStoneLevel + level;
  hole->stone_is_blind = bind;
  RefreshAttrs(server, role);
  role.Send(SCEquipInsetResult{.equip_slot = request.equip_slot,
                               .stone_slot = request.stone_slot,
                               .stone_index = hole->stone_index,
                               .stone_is_blind = hole->stone_is_blind});
}

void Unload(GameServer& server, Role& role, const CSEquipUnloadStoneReq& request) {
  StoneHole* hole = HoleAt(role, request.equip_slot, request.stone_slot);
  if (!hole || hole->stone_index == 0) return;
  GiveItem(server, role, ItemOfIndex(server, hole->stone_index), 1, hole->stone_is_blind);
  *hole = {};
  RefreshAttrs(server, role);
  role.Send(SCEquipUnloadStoneResult{.equip_slot = request.equip_slot, .stone_slot = request.stone_slot});
}

void Upgrade(GameServer& server, Role& role, const CSStoneUpgrade& request) {
  StoneHole* hole = HoleAt(role, request.equip_slot, request.stone_slot);
  if (!hole || hole->stone_index == 0) return;
  const int level = (hole->stone_index - 1) % kMaxStoneLevel + 1;
  const int kind = (hole->stone_index - 1) / kMaxStoneLevel + 1;
  const auto* levels = FindAt(server.Tables().Keep(StoneUpgradeCfg), kind - 1);
  const GrowthCostRow* row = levels ? FindAt(*levels, level - 1) : nullptr;
  if (!row || row->consumes.empty() || level >= kMaxStoneLevel) return;
  if (row->opensvrday && *row->opensvrday > std::max(OpenDay(server), 1)) return;
  if (!TakeConsumes(role, row->consumes)) return;
  ++hole->stone_index;
  RefreshAttrs(server, role);
  role.Send(SCStoneUpgradeResult{.equip_slot = request.equip_slot, .stone_slot = request.stone_slot});
}

}  // namespace

int64_t InlaidStoneLevels(Role& role) {
  const auto& worn = WornEquipment(role);
  const auto& holes = role.State<Gems>().holes;
  int64_t sum = 0;
  for (int slot = 0; slot < kGrowthSlots; ++slot) {
    if (!worn.contains(slot)) continue;
    for (const StoneHole& hole : holes[slot]) {
      if (hole.stone_index > 0) sum += (hole.stone_index - 1) % kMaxStoneLevel + 1;
    }
  }
  return sum;
}

void InstallGems(GameServer& server) {
  // The gems of the worn pieces add their items' attributes.
  AddAttrSource(server, [&server](Role& role) {
    std::vector<TypedAttr> attrs;
    const auto& worn = WornEquipment(role);
    const auto& holes = role.State<Gems>().holes;
    for (int slot = 0; slot < kGrowthSlots; ++slot) {
      if (!worn.contains(slot)) continue;
      for (const StoneHole& hole : holes[slot]) {
        if (hole.stone_index == 0) continue;
        const auto& gem = GetItemConfig(server, ItemOfIndex(server, hole.stone_index)).staitcAttrs;
        attrs.insert(attrs.end(), gem.begin(), gem.end());
      }
    }
    return attrs;
  });
  server.On<CSEquipInsetInfoReq>(
      [](Role& role, const CSEquipInsetInfoReq&) { role.Send(SCEquipInsetInfo{.stone_info = AllHoles(role)}); });
  server.On<CSEquipInsetReq>([&server](Role& role, const CSEquipInsetReq& request) { Inlay(server, role, request); });
  server.On<CSEquipUnloadStoneReq>(
      [&server](Role& role, const CSEquipUnloadStoneReq& request) { Unload(server, role, request); });
  server.On<CSStoneUpgrade>([&server](Role& role, const CSStoneUpgrade& request) { Upgrade(server, role, request); });
  // Sets hole 1 to 5 of a slot to a gem index (0 empties it), whatever the worn piece allows.
  server.Gm("gem SLOT|all HOLE INDEX", [&server](Role& role, const GmArgs& args) {
    const auto slots = GmSlots(args, 0);
    const int64_t hole = args.Int(1, 0);
    if (!slots || hole < 1 || hole > kStoneHoles) return Log("[sandbox] no gem hole \"{}\"", args.Text(1));
    for (const int slot : *slots) {
      role.State<Gems>().holes[slot][hole - 1] = {.stone_index = static_cast<int>(std::max<int64_t>(0, args.Int(2)))};
    }
    RefreshAttrs(server, role);
    role.Send(SCEquipInsetInfo{.stone_info = AllHoles(role)});
  });
}

}  // namespace tavo::sandbox
