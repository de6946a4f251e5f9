// The office rank: activating it, and promoting rank by rank for the rank's consumes. The rank lives in the upper
// 16 bits of ACTOR_WARPATH_ID, and its attributes add to the role's.
#include "sandbox/office.h"
#include "config/office_cfg.h"
#include "protocolcommon/protocol/protocol_232_office.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {

// Promotion reads the present rank here, checks the row after it, takes the cost, writes the new
// rank back and refreshes the attributes. The attribute source looks its row up from the stored
// rank, so the rank has to be written before RefreshAttrs runs.
int OfficeRank(const Role& role) {
  return static_cast<int>((static_cast<uint32_t>(role.Get(OBJ_ATTR::ACTOR_WARPATH_ID)) >> 16) & 0xFFFF);
}

namespace {

// Ranks count from 1, the list from 0. Rank 0 and a rank past the last row give null.
const OfficeConfig::Rank* Row(GameServer& server, int rank) {
  const auto& ranks = server.Tables().Keep(office_cfg).level_list;
  return rank >= 1 && rank <= std::ssize(ranks) ? &ranks[rank - 1] : nullptr;
}

// 0 when it took.
int Promote(GameServer& server, Role& role, int index) {
  const int rank = OfficeRank(role);
  // Index 2 fits only rank 0, and other indexes only a rank already held.
  if ((index == 2) != (rank == 0)) return 1;
  const OfficeConfig::Rank* next = Row(server, rank + 1);
  if (!next) return 2;
  // A row without a day counts as day 9999999, which keeps it shut.
  const int day = next->opensvrday.value_or(9999999);
  if (day > 1 && OpenDay(server) < day) return 3;
  if (role.Get(OBJ_ATTR::CREATURE_LEVEL) < next->needlv) return 4;
  const bool free = !next->consume.empty() && next->consume.front().count.value_or(1) == 0;
  // Payment is the last check, so a refusal by an earlier one costs nothing.
  if (!free && !TakeConsumes(role, next->consume)) return 5;
  // The low half is carried over: 0x00020005 becomes 0x00030005.
  const auto low = static_cast<uint32_t>(role.Get(OBJ_ATTR::ACTOR_WARPATH_ID)) & 0xFFFF;
  role.Set(OBJ_ATTR::ACTOR_WARPATH_ID, static_cast<int64_t>((static_cast<uint32_t>(rank + 1) << 16) | low));
  RefreshAttrs(server, role);
  return 0;
}

}  // namespace

void InstallOffice(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) {
    const OfficeConfig::Rank* row = Row(server, OfficeRank(role));
    return row ? row->attrs : std::vector<TypedAttr>{};
  });
  server.On<CSSendOfficeReq>([&server](Role& role, const CSSendOfficeReq& request) {
    const int result = request.index == 1 ? 0 : Promote(server, role, request.index);
    role.Send(SCOfficeResult{.index = request.index, .result = result});
  });
}

}  // namespace tavo::sandbox
