// The god furnace: five slots whose levels are paid row by row behind their open day, an advance stage that rises
// while the fed experience reaches the next stage's `maxexp`, and four holy patterns a slot, each checking the slot's
// level, its day and both of its costs. The levels, their stage bonus and the patterns add to the role.
#include <array>

#include "base/lookup.h"
#include "config/god_furnace_cfg.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

constexpr int kSlots = 5;
constexpr int kPatterns = 4;
constexpr int kMaxHolyLevel = 1000;

// Slots and patterns are indexed from 0 here. In `advance`, `so_type` is the stage, 0 before
// activation, and `so_solt` the experience fed towards the next stage.
struct Furnace {
  std::array<int, kSlots> levels{};
  std::array<FurnaceAdvance, kSlots> advance{};
  std::array<std::array<int, kPatterns>, kSlots> holy{};
};

Furnace& Of(Role& role) { return role.State<Furnace>(); }

bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }

// Only the last digit of the profession selects the table rows: 3 and 13 both read job 3.
int BaseProfOf(const Role& role) { return static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)) % 10; }

// The result is empty when the slot has no table or the table lacks the role's job. Such a slot
// adds no level attributes and cannot be upgraded.
std::span<const GodFurnaceLevelRow> LevelRowsOf(GameServer& server, const Role& role, int slot) {
  const auto table = server.Tables().GetIfAny(GodFurnaceSlotLvCfg, slot);
  if (!table) return {};
  const auto job = table->job.find(BaseProfOf(role));
  return job == table->job.end() ? std::span<const GodFurnaceLevelRow>{} : job->second.lvcfg;
}

std::span<const GodFurnaceStageRow> StageRowsOf(GameServer& server, int slot) {
  const auto& table = server.Tables().Keep(GodFurnacesAdvCfg);
  const GodFurnaceAdvance* entry = FindAt(table, slot);
  return entry ? std::span<const GodFurnaceStageRow>(entry->upgrade) : std::span<const GodFurnaceStageRow>{};
}

// `level` counts from 1, so level 1 is row 0 and level 0 has no row. `FurnaceAttrs` asks for the
// current level, `RaiseHoly` for the one after it.
const HolyPatternRow* HolyRow(GameServer& server, int slot, int pattern, int level) {
  const auto table = server.Tables().GetIfAny(HolyPatternLvCfg, slot);
  const auto* rows = table ? FindAt(table->slots, pattern) : nullptr;
  return rows ? FindAt(*rows, level - 1) : nullptr;
}

// A missing day, or one of 1 or less, passes without asking the server's open day. A day of 5
// passes from open day 5 on.
bool DayCame(GameServer& server, std::optional<int> day) { return !day || *day <= 1 || *day <= OpenDay(server); }

std::vector<TypedAttr> FurnaceAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  const Furnace& furnace = Of(role);
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto rows = LevelRowsOf(server, role, slot);
    // Levels and stages count from 1 and rows from 0, so level 3 reads row 2. At level 0 there is
    // no row and the slot adds no level attributes.
    const GodFurnaceLevelRow* row = FindAt(rows, furnace.levels[slot] - 1);
    const auto stages = StageRowsOf(server, slot);
    const GodFurnaceStageRow* stage = FindAt(stages, furnace.advance[slot].so_type - 1);
    const double rate = stage ? stage->attrRate.value_or(0) : 0;
    for (const TypedAttr& attr : row ? row->attr : std::vector<TypedAttr>{}) {
      // The stage raises only the slot's level attributes: with a rate of 0.2 a value of 500
      // becomes 600. The patterns below are added unscaled, whatever the stage.
      attrs.push_back({.type = attr.type, .value = attr.value * (1 + rate)});
    }
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
      if (const HolyPatternRow* holy = HolyRow(server, slot, pattern, furnace.holy[slot][pattern])) {
        std::ranges::copy(holy->attrs, std::back_inserter(attrs));
      }
    }
  }
  return attrs;
}

void SendAll(Role& role) {
  const Furnace& furnace = Of(role);
  SCGodFurnaceInfo info;
  for (int slot = 0; slot < kSlots; ++slot) {
    // The stage entry is pushed without a slot number, so its position in the list tells the slot.
    info.order_lv_list.push_back(furnace.advance[slot]);
    info.gf_data.push_back({.slot = slot, .level = furnace.levels[slot]});
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
      // Patterns go out with slot and pattern counted from 1, unlike the `slot` of the level
      // entries above, which counts from 0.
      info.sw_data.push_back({.sw_type = slot + 1, .sw_solt = pattern + 1, .sw_lv = furnace.holy[slot][pattern]});
    }
  }
  role.Send(info);
}

void Upgrade(GameServer& server, Role& role, int slot) {
  if (!IsSlot(slot)) return;
  int& level = Of(role).levels[slot];
  const auto rows = LevelRowsOf(server, role, slot);
  const GodFurnaceLevelRow* next = FindAt(rows, level);
  // The current level is the index of the next row. Payment stands last, so a closed day or the
  // end of the table costs nothing.
  if (next && DayCame(server, next->opensvrday) && TakeConsumes(role, next->consume)) {
    ++level;
    RefreshAttrs(server, role);
  }
  // A refused upgrade is answered too, with the level unchanged; only a slot out of range gets no
  // reply.
  role.Send(SCGodFurnaceUpResult{.slot = slot, .level = level});
}

// Activation takes nothing; feeding adds each piece's worth, and the stage rises while the next one's need is met.
void Advance(GameServer& server, Role& role, const CSGodFurnaceAdvanceReq& request) {
  if (!IsSlot(request.so_type)) return;
  FurnaceAdvance& advance = Of(role).advance[request.so_type];
  const auto stages = StageRowsOf(server, request.so_type);
  // An empty bag list is the activation, and repeating it changes nothing. Pieces sent before the
  // slot is activated are not taken.
  if (request.so_bag_list.empty()) {
    if (advance.so_type == 0) advance.so_type = 1;
  } else if (advance.so_type > 0) {
    for (const ItemSeries& series : request.so_bag_list) {
      const ItemDataWrapper* stack = FindStack(role, series);
      if (!stack) continue;
      const int worth = GetItemConfig(server, stack->item_id).contri;
      // Worth is tested before the stack is taken, so items that would add nothing stay in the
      // bag, and only a stack really taken adds experience.
      if (worth <= 0 || !TakeStack(role, series)) continue;
      advance.so_solt += worth;
    }
    // One feeding can climb several stages, and the rest is kept. Stage 1 with 250 experience and
    // needs of 100 and 120 goes to stage 2 with 150, then to stage 3 with 30.
    while (const GodFurnaceStageRow* next = FindAt(stages, advance.so_type)) {
      const int64_t need = next->maxexp.value_or(0);
      // A stage without a positive need ends the climb. Without this test it would be passed for
      // free.
      if (need <= 0 || advance.so_solt < need) break;
      advance.so_solt -= static_cast<int>(need);
      ++advance.so_type;
    }
  }
  RefreshAttrs(server, role);
  // In this reply `level` carries the slot and `order_level` the stage.
  role.Send(
      SCGodFurnaceAdvanceResult{.level = request.so_type, .order_level = advance.so_type, .exp = advance.so_solt});
}

void RaiseHoly(GameServer& server, Role& role, const CSUpgradeHolyLinesReq& request) {
  if (!IsSlot(request.sl_type) || request.sw_slot < 0 || request.sw_slot >= kPatterns) return;
  Furnace& furnace = Of(role);
  int& level = furnace.holy[request.sl_type][request.sw_slot];
  const HolyPatternRow* next = HolyRow(server, request.sl_type, request.sw_slot, level + 1);
  // The slot's furnace level must reach the row's `fglv`, so patterns depend on `Upgrade` having
  // been used first. `next` is tested before its fields are read, and payment is the last
  // condition.
  const bool paid = level < kMaxHolyLevel && next && furnace.levels[request.sl_type] >= next->fglv &&
                    DayCame(server, next->opensvrday) && TakeConsumes(role, next->consumes);
  if (paid) {
    ++level;
    RefreshAttrs(server, role);
  }
  // The reply goes out whether or not the pattern rose, and echoes the request's numbers, which
  // count from 0.
  role.Send(SCUpHolyLinesResult{.sw_type = request.sl_type, .sw_solt = request.sw_slot, .sw_lv = level});
}

}  // namespace

void InstallGodFurnace(GameServer& server) {
  // The attributes are computed from the stored levels on demand, so a change of level needs
  // `RefreshAttrs` afterwards to show on the role.
  AddAttrSource(server, [&server](Role& role) { return FurnaceAttrs(server, role); });
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  server.On<CSGodFurnaceUpReq>(
      [&server](Role& role, const CSGodFurnaceUpReq& request) { Upgrade(server, role, request.slot); });
  server.On<CSGodFurnaceAdvanceReq>(
      [&server](Role& role, const CSGodFurnaceAdvanceReq& request) { Advance(server, role, request); });
  server.On<CSUpgradeHolyLinesReq>(
      [&server](Role& role, const CSUpgradeHolyLinesReq& request) { RaiseHoly(server, role, request); });

  server.Gm("furnace SLOT LEVEL [STAGE] [EXP]", [&server](Role& role, const GmArgs& args) {
    // The default of -1 makes a line without a slot fail the check instead of changing slot 0.
    const int slot = static_cast<int>(args.Int(0, -1));
    if (!IsSlot(slot)) return;
    Furnace& furnace = Of(role);
    furnace.levels[slot] = static_cast<int>(std::max<int64_t>(args.Int(1), 0));
    // A stage or experience left out keeps its present value: "furnace 2 10" sets only the level
    // of slot 2.
    furnace.advance[slot].so_type = static_cast<int>(std::max<int64_t>(args.Int(2, furnace.advance[slot].so_type), 0));
    furnace.advance[slot].so_solt = static_cast<int>(std::max<int64_t>(args.Int(3, furnace.advance[slot].so_solt), 0));
    RefreshAttrs(server, role);
    SendAll(role);
  });
  server.Gm("holy SLOT PATTERN LEVEL", [&server](Role& role, const GmArgs& args) {
    const int slot = static_cast<int>(args.Int(0, -1));
    const int pattern = static_cast<int>(args.Int(1));
    // Here the slot counts from 0 and the pattern from 1, so "holy 0 1 5" writes 5 into
    // `holy[0][0]`.
    if (!IsSlot(slot) || pattern < 1 || pattern > kPatterns) return;
    Of(role).holy[slot][pattern - 1] = static_cast<int>(std::clamp<int64_t>(args.Int(2), 0, kMaxHolyLevel));
    RefreshAttrs(server, role);
    SendAll(role);
  });
}

}  // namespace tavo::sandbox
