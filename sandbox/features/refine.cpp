// Refining of the ten base slots. At level 15 and below an attempt pays its row and fills the slot's experience, and a
// full step raises the level. Above it an attempt rolls the row's rate plus the slot's temporary bonus: a success
// raises the level and clears the bonus, a failure lowers it by one, unless the keep-level option was paid, and adds
// to the bonus. An attempt that asks for the option and cannot pay it is refused. The refined slots that hold a piece
// add their attributes to the role.
#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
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

constexpr int kExpPerAttempt = 25;
constexpr int kBonusPerFailure = 500;  // hundredths of a percent
constexpr int kOneKeyMostSteps = 100;

struct Refined {
  std::array<AffinageRecord, kGrowthSlots> slots{};
  Refined() {
    for (int slot = 0; slot < kGrowthSlots; ++slot) slots[slot].slot = slot;
  }
  void Keep(auto& keep) { keep(slots); }
};

std::optional<RefineRow> NextRow(GameServer& server, int slot, int level) {
  const auto table = server.Tables().Get(EquipSlotRefineConsume, slot);
  const RefineRow* row = table->empty() ? nullptr : FindAt(table->front(), level);
  if (!row || row->consumes.empty()) return std::nullopt;
  if (row->opensvrday && *row->opensvrday > std::max(OpenDay(server), 1)) return std::nullopt;
  return *row;
}

// The keep-level option's items, or else the gold of its first record.
std::optional<std::vector<Consume>> KeepCost(Role& role, const RefineRow& row) {
  if (!row.keeylevelconsumes || row.keeylevelconsumes->empty()) return std::nullopt;
  std::vector<Consume> items(row.keeylevelconsumes->begin(), row.keeylevelconsumes->end());
  if (CanPay(role, items)) return items;
  const Consume gold{.type = tagAwardType::qatYuanbao, .id = 0, .count = row.keeylevelconsumes->front().yb.value_or(0)};
  if (gold.count > 0 && CanPay(role, std::span(&gold, 1))) return std::vector{gold};
  return std::nullopt;
}

// False when the attempt could not be paid; the record is unchanged then.
bool Attempt(GameServer& server, Role& role, int slot, bool keep) {
  AffinageRecord& record = role.State<Refined>().slots[slot];
  const std::optional<RefineRow> row = NextRow(server, slot, record.level);
  if (!row) return false;
  if (record.level <= kRefineExpLevels) {
    if (!TakeConsumes(role, row->consumes)) return false;
    record.exp += kExpPerAttempt;
    if (record.exp >= row->uplvmaxexp.value_or(0)) {
      ++record.level;
      record.exp = 0;
    }
    return true;
  }
  const std::optional<std::vector<Consume>> keep_cost = keep ? KeepCost(role, *row) : std::nullopt;
  if ((keep && !keep_cost) || !CanPay(role, row->consumes)) return false;
  TakeConsumes(role, row->consumes);
  if (keep_cost) TakeConsumes(role, *keep_cost);
  if (Random::Int(0, 9999) < row->succrate + record.tem_rate) {
    ++record.level;
    record.tem_rate = 0;
  } else {
    if (!keep) record.level = std::max(record.level - 1, 0);
    record.tem_rate += kBonusPerFailure;
  }
  return true;
}

std::vector<AffinageRecord> AllRecords(Role& role) {
  const auto& slots = role.State<Refined>().slots;
  return {slots.begin(), slots.end()};
}

}  // namespace

void InstallRefine(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) {
    std::vector<TypedAttr> attrs;
    const auto& worn = WornEquipment(role);
    const int prof = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF));
    for (const AffinageRecord& record : role.State<Refined>().slots) {
      if (record.level <= 0 || !worn.contains(record.slot)) continue;
      const auto table = server.Tables().Get(RefineSlotAttrCfg, record.slot + 1);
      const auto* by_level = table->empty() ? nullptr : FindIn(table->front(), prof);
      const auto* row = by_level ? FindAt(*by_level, record.level - 1) : nullptr;
      if (row) attrs.insert(attrs.end(), row->begin(), row->end());
    }
    return attrs;
  });
  server.On<CSGetApotheosisInfo>(
      [](Role& role, const CSGetApotheosisInfo&) { role.Send(SCAffinageInfo{.affinage_lv_list = AllRecords(role)}); });
  server.On<CSEquipAffinageReq>([&server](Role& role, const CSEquipAffinageReq& request) {
    if (request.slot < 0 || request.slot >= kGrowthSlots) return Log("[sandbox] no base slot {}", request.slot);
    const bool paid = Attempt(server, role, request.slot, request.is_pro == 1);
    const AffinageRecord& record = role.State<Refined>().slots[request.slot];
    role.Send(SCEquipAffinageResult{.slot = record.slot,
                                    .affinage_lv = record.level,
                                    .affinage_exp = record.exp,
                                    .affinage_tem_rate = record.tem_rate});
    if (paid) RefreshAttrs(server, role);
  });
  server.On<CSOneKeyAffinageReq>([&server](Role& role, const CSOneKeyAffinageReq&) {
    auto& slots = role.State<Refined>().slots;
    std::array<bool, kGrowthSlots> changed{};
    for (int step = 0; step < kOneKeyMostSteps; ++step) {
      const auto lowest = std::ranges::min_element(slots, {}, &AffinageRecord::level);
      if (lowest->level > kRefineExpLevels || !Attempt(server, role, lowest->slot, false)) break;
      changed[lowest->slot] = true;
    }
    SCOneKeyAffinageInfo result;
    for (const AffinageRecord& record : slots) {
      if (changed[record.slot]) result.affinage_lv_list.push_back(record);
    }
    role.Send(result);
    if (!result.affinage_lv_list.empty()) RefreshAttrs(server, role);
  });
  // Sets one slot's refine level, or every slot's with "all"; the experience and the bonus start again.
  server.Gm("refine SLOT|all LEVEL", [&server](Role& role, const GmArgs& args) {
    const auto slots = GmSlots(args, 0);
    if (!slots) return;
    for (const int slot : *slots)
      role.State<Refined>().slots[slot] = {slot, std::max(0, static_cast<int>(args.Int(1))), 0, 0};
    role.Send(SCAffinageInfo{.affinage_lv_list = AllRecords(role)});
    RefreshAttrs(server, role);
  });
}

}  // namespace tavo::sandbox
