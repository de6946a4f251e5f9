// The mysterious boxes: their state lives in the box item's `index_list`. The first request rolls the ten slots, each
// an award choice of its kind drawn with the seeded random source; an opening takes the keys of that opening, wins a
// slot not yet taken at random, marks it and counts the opening at position 11, and gives the slot's awards. The box
// changes in place and stays in the bag when used up.
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "config/mysterious_box_cfg.h"
#include "protocolcommon/item_type.h"
#include "protocolcommon/protocol/protocol_139_mysterious_box.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kSlots = 10;
constexpr size_t kOpenCountAt = 10;  // position 11
constexpr int kTaken = 0x10;

std::optional<MysteriousBoxKind> KindOf(GameServer& server, const ItemDataWrapper& box) {
  const int stype = GetItemConfig(server, box.item_id).stype.value_or(1);
  const auto kinds = server.Tables().GetIfAny(MysteriousBoxTable, stype);
  if (!kinds) return std::nullopt;
  return kinds->empty() ? MysteriousBoxKind{} : kinds->front();
}

void Roll(GameServer& server, Role& role, ItemDataWrapper box, const MysteriousBoxKind& kind) {
  box.index_list.assign(20, 0);
  for (int k = 1; k <= kSlots; ++k) {
    const int choices = k <= std::ssize(kind.awardpool)
                            ? static_cast<int>(kind.awardpool[static_cast<size_t>(k - 1)].awards.size())
                            : 0;
    box.index_list[static_cast<size_t>(k - 1)] = choices > 0 ? Random::Int(1, std::min(choices, 15)) : 1;
  }
  ChangeStack(role, box);
  (void)server;
}

void Open(GameServer& server, Role& role, ItemDataWrapper box, const MysteriousBoxKind& kind) {
  if (box.index_list.size() < 20) box.index_list.resize(20, 0);
  const int opened = box.index_list[kOpenCountAt];
  if (box.index_list[0] == 0 || opened >= kind.maxOpenCount) return Log("[sandbox] box {} cannot open", opened);
  std::vector<int> free;
  for (int k = 1; k <= kSlots; ++k) {
    if (!(box.index_list[static_cast<size_t>(k - 1)] >> 4)) free.push_back(k);
  }
  if (free.empty()) return;
  if (opened < std::ssize(kind.consumes)) {
    std::vector<Consume> keys;
    for (const Consume& cost : kind.consumes[static_cast<size_t>(opened)]) {
      if (cost.id > 0 && cost.IsItem()) keys.push_back(cost);
    }
    if (!TakeConsumes(role, keys)) return Log("[sandbox] not enough keys for opening {}", opened + 1);
  }
  const int slot = free[static_cast<size_t>(Random::Int(0, static_cast<int>(free.size()) - 1))];
  int& value = box.index_list[static_cast<size_t>(slot - 1)];
  const int choice = value & 15;
  if (slot <= std::ssize(kind.awardpool)) {
    const auto& choices = kind.awardpool[static_cast<size_t>(slot - 1)].awards;
    if (choice >= 1 && choice <= std::ssize(choices))
      GiveAwards(server, role, choices[static_cast<size_t>(choice - 1)]);
  }
  value |= kTaken;
  ++box.index_list[kOpenCountAt];
  ChangeStack(role, box);
}

}  // namespace

void InstallMysteriousBox(GameServer& server) {
  server.On<CSMysteriousBoxReq>([&server](Role& role, const CSMysteriousBoxReq& request) {
    const ItemDataWrapper* stack = FindStack(role, request.series);
    if (!stack || stack->type != ItemType::itItemMysteriousBox) return;
    const std::optional<MysteriousBoxKind> kind = KindOf(server, *stack);
    if (!kind) return Log("[sandbox] box {} has no kind", stack->item_id);
    if (request.index == 1 && (stack->index_list.empty() || stack->index_list[0] == 0)) {
      return Roll(server, role, *stack, *kind);
    }
    if (request.index == 2) Open(server, role, *stack, *kind);
  });
}

}  // namespace tavo::sandbox
