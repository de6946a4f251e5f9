// Experience beads: a full one gives what it holds, a few times a day.
#include "base/lookup.h"
#include "config/bag_config.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/role_level.h"

namespace tavo::sandbox {
namespace {

struct BeadUses {
  std::map<int, int> by_item;
};

void SendUses(Role& role) {
  SCUSeSpecialItemNum message;
  for (const auto& [item_id, count] : role.State<BeadUses>().by_item)
    message.jianzhu_use_time.push_back({item_id, count});
  role.Send(message);
}

// The bead's own extra, if it has a row, is added to the common limit: 3 uses and a first row of 2
// make 5, and without a row it stays 3.
int UseLimit(GameServer& server, int item_id) {
  const ExpBeadUses& beads = server.Tables().Keep(ItemConvertExpCfg).EpxBeadCfg;
  const auto* extras = FindIn(beads.addTmsList, item_id);
  // Roles here have no noble VIP level, which the first row of a bead is for.
  return beads.maxUseTms + (extras && !extras->empty() ? extras->front().tms : 0);
}

// Uses are counted by item id, so two beads of the same kind share one daily limit.
void UseBead(GameServer& server, Role& role, const CSUseSpecialItemReq& request) {
  if (request.req_id != ItemSpecialType::ExpBead) return;
  const ItemDataWrapper* bead = FindStack(role, request.item_guid);
  // Durability holds the stored experience. The test on the maximum keeps out items with none,
  // which at 0 of 0 would pass as full.
  if (!bead || bead->durability < bead->durability_max || bead->durability_max <= 0) return;
  int& used = role.State<BeadUses>().by_item[bead->item_id];
  if (used >= UseLimit(server, bead->item_id)) return;
  ++used;
  ItemDataWrapper emptied = *bead;
  // The experience is read from the copy, so this has to come before its durability is set to
  // zero.
  AddExp(server, role, emptied.durability);
  emptied.durability = 0;
  ChangeStack(role, emptied);
  SendUses(role);
}

}  // namespace

void InstallExpBeads(GameServer& server) {
  server.OnRoleEntered(SendUses);
  // The cleared list is sent as well, so that a client online at the change of day drops its old
  // counts.
  OnNewDay(server, [](Role& role) {
    role.State<BeadUses>().by_item.clear();
    SendUses(role);
  });
  server.On<CSUseSpecialItemReq>(
      [&](Role& role, const CSUseSpecialItemReq& request) { UseBead(server, role, request); });
  server.Gm("fillbead ID", [](Role& role, const GmArgs& args) {
    for (const auto& [series, stack] : BagStacks(role)) {
      if (stack.item_id != args.Int(0)) continue;
      ItemDataWrapper full = stack;
      full.durability = full.durability_max;
      ChangeStack(role, full);
      role.Send(SCEquipDurabilityChange{
          .series = series, .durability = full.durability, .durability_max = full.durability_max});
      // Fills the first matching stack only, and leaves the loop as soon as the bag has been
      // changed.
      return;
    }
  });
}

}  // namespace tavo::sandbox
