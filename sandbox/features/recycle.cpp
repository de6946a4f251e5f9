// Recycling equipment from the bag for what the melting table gives.
#include "base/lookup.h"
#include "config/bag_config.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

void Recycle(GameServer& server, Role& role, const CSBagMeltingReq& request) {
  if (request.from_index != RecycleFrom::Bag) return;
  const EquipMelting& melting = server.Tables().Keep(BaseEquipMeltingConfig);
  int taken = 0;
  for (ItemSeries series : request.recycle_series_list) {
    if (taken >= melting.limitCount) break;
    const ItemDataWrapper* stack = FindStack(role, series);
    const EquipMelting::Entry* entry = stack ? FindIn(melting.equipList, stack->item_id) : nullptr;
    if (!entry) continue;
    const std::vector<Award> awards = entry->award;
    const int64_t num = stack->num;
    if (!TakeStack(role, series)) continue;
    GiveAwards(server, role, awards, num);
    ++taken;
  }
  role.Send(SCEquipRecycleResult{.from_index = RecycleFrom::Bag});
}

}  // namespace

void InstallRecycle(GameServer& server) {
  server.On<CSBagMeltingReq>([&](Role& role, const CSBagMeltingReq& request) { Recycle(server, role, request); });
}

}  // namespace tavo::sandbox
