// Recycling equipment from the bag for what the melting table gives, plainly or, from the detail dialog, doubled; the
// role is told what came, as for any claim.
#include "base/lookup.h"
#include "config/bag_config.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

// What a recycle pays, summed over its pieces, so that it is told in one line an award rather than one a piece.
void AddPaid(std::vector<Award>& paid, std::span<const Award> awards, int64_t times) {
  for (Award award : awards) {
    award.count *= times;
    const auto same = std::ranges::find_if(paid, [&](const Award& row) {
      return row.type == award.type && row.id == award.id && row.bind == award.bind && row.job == award.job &&
             row.sex == award.sex;
    });
    if (same == paid.end()) {
      paid.push_back(award);
    } else {
      same->count += award.count;
    }
  }
}

void Recycle(GameServer& server, Role& role, const CSBagMeltingReq& request) {
  if (request.from_index != RecycleFrom::Bag) return;
  const EquipMelting& melting = server.Tables().Keep(BaseEquipMeltingConfig);
  int taken = 0;
  std::vector<Award> paid;
  for (ItemSeries series : request.recycle_series_list) {
    if (taken >= melting.limitCount) break;
    const ItemDataWrapper* stack = FindStack(role, series);
    const EquipMelting::Entry* entry = stack ? FindIn(melting.equipList, stack->item_id) : nullptr;
    if (!entry) continue;
    const std::vector<Award> awards = entry->award;
    const int64_t num = stack->num;
    if (!TakeStack(role, series)) continue;
    AddPaid(paid, awards, num);
    ++taken;
  }
  GiveAndTell(server, role, paid);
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
  std::vector<Award> paid;
  for (const auto& [series, entry] : pieces) {
    std::vector<Award> awards = entry->award;
    if (doubled) {
      for (Award& award : awards) {
        if (award.type == tagAwardType::qatExp) award.count *= 2;
      }
    }
    const int64_t num = FindStack(role, series)->num;
    if (!TakeStack(role, series)) continue;
    AddPaid(paid, awards, num);
  }
  GiveAndTell(server, role, paid);
  role.Send(SCEquipRecycleResult{.from_index = RecycleFrom::Bag});
}

}  // namespace

void InstallRecycle(GameServer& server) {
  server.On<CSBagMeltingReq>([&](Role& role, const CSBagMeltingReq& request) { Recycle(server, role, request); });
  server.On<CSBagRecycleRewardReq>(
      [&](Role& role, const CSBagRecycleRewardReq& request) { RecycleForReward(server, role, request); });
}

}  // namespace tavo::sandbox
