// Appraisal of the ten base slots. The whole list goes out when the role enters. An appraisal takes its two scrolls
// and rolls the unlocked lines of a worn piece into pending lines; a take-over pays the lock table's row for the number
// of locks and moves the pending lines of the unlocked lines over. A re-roll pays the chosen option of the line's next
// star and rises by its rate, or else stays or, below 15 stars, may fall a star. GM lines set any line.
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
#include "config/gem_appraisal_cfg.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "sandbox/features/growth_slots.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

struct Appraisals {
  std::array<std::array<AuthenticateLine, kAppraisalLines>, kGrowthSlots> lines{};
};

int Stars(const AuthenticateLine& line) {
  return line.jd_type == 0 || line.attr_index == 0 ? 0 : (line.jd_type - 1) * kAppraisalStars + line.attr_index;
}

const AppraisalRow* RowOf(GameServer& server, int tier, int attr_type, int star) {
  // The tiers are the files that exist: a line of any other tier has no row.
  const auto table = tier > 0 ? server.Tables().GetIfAny(AppsalAttrsCfg, tier) : nullptr;
  if (!table || table->empty()) return nullptr;
  const auto* stars = FindAt(table->front(), attr_type - 1);
  return stars ? FindAt(*stars, star - 1) : nullptr;
}

double Score(GameServer& server, const AuthenticateLine& line) {
  const AppraisalRow* row = RowOf(server, line.jd_type, line.attr_type, line.attr_index);
  return row ? row->score.value_or(0) : 0;
}

double TotalScore(GameServer& server, Role& role) {
  double total = 0;
  for (const auto& slot : role.State<Appraisals>().lines) {
    for (const AuthenticateLine& line : slot) total += Stars(line) > 0 ? Score(server, line) : 0;
  }
  return total;
}

std::vector<AuthenticateLine> LinesOf(Role& role, int slot) {
  const auto& lines = role.State<Appraisals>().lines[slot];
  return {lines.begin(), lines.end()};
}

void SendAll(GameServer& server, Role& role) {
  RefreshAttrs(server, role);
  SCAllEquipAutResult all{.total_score = TotalScore(server, role)};
  for (int slot = 0; slot < kGrowthSlots; ++slot) all.all_equip.push_back({slot + 1, LinesOf(role, slot)});
  role.Send(all);
}

void SendSlot(GameServer& server, Role& role, int slot) {
  RefreshAttrs(server, role);
  role.Send(
      SCAuthenticateResult{.slot = slot, .authenticate = LinesOf(role, slot), .total_score = TotalScore(server, role)});
}

// Mostly the first tier, now and then the second; any attribute row and star.
void Roll(GameServer& server, AuthenticateLine& line) {
  const auto rows = server.Tables().Get(AppsalAttrsCfg, 1);
  const int row_count = rows && !rows->empty() ? static_cast<int>(rows->front().size()) : 1;
  line.ls_jd_type = Random::Int(1, 10) <= 8 ? 1 : 2;
  line.ls_attr_type = Random::Int(1, row_count);
  line.ls_attr_index = Random::Int(1, kAppraisalStars);
}

bool IsLocked(const CSAuthenticate& request, int line) {
  const int* flag = FindAt(request.lock_list, line);
  return flag && *flag == 1;
}

int Locks(const CSAuthenticate& request) {
  int locks = 0;
  for (int line = 0; line < kAppraisalLines; ++line) locks += IsLocked(request, line);
  return std::min(locks, kAppraisalLines - 1);
}

void Appraise(GameServer& server, Role& role, const CSAuthenticate& request) {
  if (!TakeItem(role, kAppraisalItemId, kAppraisalItemCount)) return SendSlot(server, role, request.equip_index);
  auto& lines = role.State<Appraisals>().lines[request.equip_index];
  for (int line = 0; line < kAppraisalLines; ++line) {
    if (!IsLocked(request, line)) Roll(server, lines[line]);
  }
  SendSlot(server, role, request.equip_index);
}

void TakeOver(GameServer& server, Role& role, const CSAuthenticate& request) {
  auto& lines = role.State<Appraisals>().lines[request.equip_index];
  const bool pending = std::ranges::any_of(lines, [](const AuthenticateLine& line) { return line.ls_jd_type != 0; });
  const int locks = Locks(request);
  const Consume* cost =
      locks > 0 ? FindAt(server.Tables().Keep(EquipSlotAppsalAttrsCfg).lockConsumes, locks - 1) : nullptr;
  if (!pending || (cost && !TakeConsumes(role, std::span(cost, 1)))) return SendSlot(server, role, request.equip_index);
  for (int line = 0; line < kAppraisalLines; ++line) {
    AuthenticateLine& each = lines[line];
    if (!IsLocked(request, line) && each.ls_jd_type != 0) {
      each.jd_type = each.ls_jd_type;
      each.attr_type = each.ls_attr_type;
      each.attr_index = each.ls_attr_index;
    }
    each.ls_jd_type = each.ls_attr_type = each.ls_attr_index = 0;
  }
  SendSlot(server, role, request.equip_index);
}

// A line of tier t - 1 at 15 stars or of tier t below 15 rises within the re-roll of tier t.
void Reroll(GameServer& server, Role& role, const CSAuthenticate& request) {
  auto& lines = role.State<Appraisals>().lines[request.equip_index];
  AuthenticateLine* line = FindAt(lines, request.attr_index - 1);
  const int tier = request.jd_type;
  const bool raises = line && ((line->jd_type == tier - 1 && line->attr_index >= kAppraisalStars) ||
                               (line->jd_type == tier && line->attr_index < kAppraisalStars));
  if (!raises) return SendSlot(server, role, request.equip_index);
  const int next_tier = line->attr_index >= kAppraisalStars ? line->jd_type + 1 : line->jd_type;
  const int next_star = line->attr_index >= kAppraisalStars ? 1 : line->attr_index + 1;
  const AppraisalRow* row = RowOf(server, next_tier, line->attr_type, next_star);
  const AppraisalConsume* option = row ? FindAt(row->consumes, request.jl_index - 1) : nullptr;
  if (!option) return SendSlot(server, role, request.equip_index);
  const Consume cost = *option;
  if (!TakeConsumes(role, std::span(&cost, 1))) return SendSlot(server, role, request.equip_index);
  if (Random::Int(0, 9999) < option->rate) {
    line->jd_type = next_tier;
    line->attr_index = next_star;
  } else if (Random::Int(0, 1) == 1 && line->attr_index > 1 && line->attr_index < kAppraisalStars) {
    --line->attr_index;  // a line at 15 stars keeps its place, which a fall would take it out of
  }
  SendSlot(server, role, request.equip_index);
}

}  // namespace

void InstallAppraisal(GameServer& server) {
  // The current lines of the worn pieces add their rows' attributes.
  AddAttrSource(server, [&server](Role& role) {
    std::vector<TypedAttr> attrs;
    const auto& worn = WornEquipment(role);
    for (int slot = 0; slot < kGrowthSlots; ++slot) {
      if (!worn.contains(slot)) continue;
      for (const AuthenticateLine& line : role.State<Appraisals>().lines[slot]) {
        if (const AppraisalRow* row = RowOf(server, line.jd_type, line.attr_type, line.attr_index)) {
          attrs.insert(attrs.end(), row->attrs.begin(), row->attrs.end());
        }
      }
    }
    return attrs;
  });
  server.OnRoleEntered([&server](Role& role) { SendAll(server, role); });
  server.On<CSAuthenticate>([&server](Role& role, const CSAuthenticate& request) {
    if (request.equip_index < 0 || request.equip_index >= kGrowthSlots) {
      return Log("[sandbox] no base slot {} to appraise", request.equip_index);
    }
    if (!FindIn(WornEquipment(role), request.equip_index)) return SendSlot(server, role, request.equip_index);
    if (request.jd_event == 2) return TakeOver(server, role, request);
    if (request.jd_type == 1) return Appraise(server, role, request);
    Reroll(server, role, request);
  });
  // Sets line 1 to 5 of a slot to a tier, attribute row and star; "pending" sets the pending line instead.
  server.Gm("jianding SLOT|all LINE TIER ROW STAR [pending]", [&server](Role& role, const GmArgs& args) {
    const auto slots = GmSlots(args, 0);
    const int64_t line = args.Int(1, 0);
    if (!slots || line < 1 || line > kAppraisalLines) return Log("[sandbox] no appraisal line \"{}\"", args.Text(1));
    const auto value = [&](size_t index) { return static_cast<int>(std::max<int64_t>(0, args.Int(index))); };
    for (const int slot : *slots) {
      AuthenticateLine& each = role.State<Appraisals>().lines[slot][line - 1];
      if (args.Text(5) == "pending") {
        std::tie(each.ls_jd_type, each.ls_attr_type, each.ls_attr_index) = std::tuple(value(2), value(3), value(4));
      } else {
        std::tie(each.jd_type, each.attr_type, each.attr_index) = std::tuple(value(2), value(3), value(4));
      }
    }
    SendAll(server, role);
  });
}

}  // namespace tavo::sandbox
