// Recycling equipment from the bag for what the melting table gives, plainly or, from the detail dialog, doubled.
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

// The detail dialog's recycle: button 2 doubles the experience for the bound gold that the table asks.
void RecycleForReward(GameServer& server, Role& role, const CSBagRecycleRewardReq& request) {
  if (request.recycle_type != static_cast<int>(RecycleFrom::Bag)) return;
  const EquipMelting& melting = server.Tables().Keep(BaseEquipMeltingConfig);
  const bool doubled = request.btn_index == 2;
  std::vector<std::pair<ItemSeries, const EquipMelting::Entry*>> pieces;
  int64_t price = 0;
  for (ItemSeries series : request.equip_list) {
    if (std::ssize(pieces) >= melting.limitCount) break;
    const ItemDataWrapper* stack = FindStack(role, series);
    const EquipMelting::Entry* entry = stack ? FindIn(melting.equipList, stack->item_id) : nullptr;
    if (!entry) continue;
    pieces.emplace_back(series, entry);
    price += entry->doublepay_bindgold * stack->num;
  }
  if (pieces.empty() || (doubled && role.Get(OBJ_ATTR::ACTOR_BIND_GOLD) < price)) return;
  if (doubled) role.Add(OBJ_ATTR::ACTOR_BIND_GOLD, -price);
  for (const auto& [series, entry] : pieces) {
    std::vector<Award> awards = entry->award;
    if (doubled) {
      for (Award& award : awards) {
        if (award.type == tagAwardType::qatExp) award.count *= 2;
      }
    }
    const int64_t num = FindStack(role, series)->num;
    if (!TakeStack(role, series)) continue;
    GiveAwards(server, role, awards, num);
  }
  role.Send(SCEquipRecycleResult{.from_index = RecycleFrom::Bag});
}

}  // namespace

void InstallRecycle(GameServer& server) {
  server.On<CSBagMeltingReq>([&](Role& role, const CSBagMeltingReq& request) { Recycle(server, role, request); });
  server.On<CSBagRecycleRewardReq>(
      [&](Role& role, const CSBagRecycleRewardReq& request) { RecycleForReward(server, role, request); });
}

}  // namespace tavo::sandbox
