// The violent state: activated when the role has charged enough in all and pays the cost; it is bit VIOLENT_STATE of
// the role's social mask from then on.
#include <algorithm>

#include "config/violent_cfg.h"
#include "protocolcommon/protocol/protocol_139_violent.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {

void InstallViolent(GameServer& server) {
  server.On<CSViolentReq>([&](Role& role, const CSViolentReq&) {
    constexpr int kBit = static_cast<int>(SOCIAL_MASK_DEF::VIOLENT_STATE);
    const int64_t mask = role.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK);
    if (mask >> kBit & 1) return;
    const auto& activate = server.Tables().Keep(ViolentConfig).activate;
    if (role.State<SCChargeInfoData>().charge_gold_sum < activate.payCount) return;
    const std::span<const Consume> cost(activate.consumes.data(), std::min<size_t>(activate.consumes.size(), 1));
    if (!TakeConsumes(role, cost)) return;
    role.Set(OBJ_ATTR::ACTOR_SOCIAL_MASK, mask | int64_t{1} << kBit);
  });
}

}  // namespace tavo::sandbox
