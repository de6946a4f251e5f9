// Refining experience: on each counted login day within the table's days, the day's refines in turn, each behind
// its noble VIP level, paid by its cost and giving its awards. The login day is the role's login record's.
#include <algorithm>

#include "base/lookup.h"
#include "config/refining_exp_cfg.h"
#include "config/vip_cfg.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

struct Refining {
  uint32_t used = 0;  // Bit n - 1 for the day's refine n.
};

Refining& Of(Role& role) { return role.State<Refining>(); }

void SendState(Role& role) { role.Send(SCGetRefiningExpMsg{.rew_sign = Of(role).used, .login_day = LoginDays(role)}); }

void Refine(GameServer& server, Role& role, int index) {
  const auto& days = server.Tables().Keep(ExpRefiningConfig).ExpRefining;
  const auto* day = FindAt(days, LoginDays(role) - 1);
  const ExpRefineEntry* entry = day ? FindAt(*day, index - 1) : nullptr;
  const uint32_t bit = index >= 1 && index <= 32 ? 1u << (index - 1) : 0;
  if (!entry || bit == 0 || (Of(role).used & bit) ||
      NobleLevelOf(role.Get(OBJ_ATTR::ACTOR_CUTTING_LEVEL)) < entry->svipLv.value_or(1)) {
    return;
  }
  const std::span<const Consume> cost(&entry->consume, 1);
  if (entry->consume.count.value_or(0) > 0 && (!CanPay(role, cost) || !TakeConsumes(role, cost))) return;
  Of(role).used |= bit;
  GiveAwards(server, role, entry->awards);
  SendState(role);
}

}  // namespace

void InstallRefiningExp(GameServer& server) {
  server.On<CSRefiningExpReq>([&server](Role& role, const CSRefiningExpReq& request) {
    if (request.index == 2) return Refine(server, role, request.value);
    SendState(role);
  });
  OnNewDay(server, [](Role& role) {
    Of(role).used = 0;
    SendState(role);
  });
  server.Gm("refineday DAY", [](Role& role, const GmArgs& args) {
    SetLoginDays(role, static_cast<int>(std::clamp<int64_t>(args.Int(0), 1, 3650)));
    Of(role).used = 0;
    SendState(role);
  });
}

}  // namespace tavo::sandbox
