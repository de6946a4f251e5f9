// The gift treasure: every full `payMoney` of the role's total charge is a draw, and a draw adds an entry of the day's
// set of the pool, picked by the seeded random source, until the list holds `maxAttrCount`.
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "config/welfare_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// role.State<Treasure>()
struct Treasure {
  std::vector<uint16_t> drawn;  // pool positions, from 1
};

int64_t DrawsLeft(GameServer& server, Role& role) {
  const auto& table = server.Tables().Keep(KuiZengConfig);
  if (table.payMoney <= 0) return 0;
  const int64_t earned = role.State<SCChargeInfoData>().charge_gold_sum / table.payMoney;
  return std::max<int64_t>(0, earned - std::ssize(role.State<Treasure>().drawn));
}

void SendState(GameServer& server, Role& role) {
  const auto left = static_cast<uint32_t>(DrawsLeft(server, role));
  role.Send(SCGiftTreasureDraw{.times = left, .left_count = left, .attr_list = role.State<Treasure>().drawn});
}

void Draw(GameServer& server, Role& role) {
  const auto& table = server.Tables().Keep(KuiZengConfig);
  auto& drawn = role.State<Treasure>().drawn;
  if (DrawsLeft(server, role) <= 0) return Log("[sandbox] {} has no gift treasure draw", role.name);
  if (table.maxAttrCount > 0 && std::ssize(drawn) >= table.maxAttrCount) return Log("[sandbox] the list is full");
  std::vector<uint16_t> day, fallback;
  for (size_t i = 0; i < table.attrPool.size(); ++i) {
    if (table.attrPool[i].openday == OpenDay(server)) day.push_back(static_cast<uint16_t>(i + 1));
    if (table.attrPool[i].openday == 0) fallback.push_back(static_cast<uint16_t>(i + 1));
  }
  const auto& set = day.empty() ? fallback : day;
  if (set.empty()) return Log("[sandbox] the gift treasure pool is empty");
  drawn.push_back(set[static_cast<size_t>(Random::Int(0, static_cast<int>(set.size()) - 1))]);
  SendState(server, role);
}

}  // namespace

void InstallWelfareTreasure(GameServer& server) {
  server.OnRoleEntered([&server](Role& role) { SendState(server, role); });
  OnCharged(server, [&server](Role& role) { SendState(server, role); });
  server.On<CSGiftTreasureDrawReq>([&server](Role& role, const CSGiftTreasureDrawReq&) { Draw(server, role); });
}

}  // namespace tavo::sandbox
