// Luxury equipment: the worn piece of a luxury slot is composed into the next of its chain for the step's cost
// (compose type 3) and worn in its place, and each slot's xinfa rises a level for its row's cost while the piece's
// order reaches the row's. Short, gated, at the top or a piece that the role may not wear changes nothing. The xinfa of
// the worn pieces adds to the role's attributes.
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "config/equip_slots.h"
#include "config/luxury_equip_cfg.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

constexpr int kComposeType = 3;
constexpr int kFirstSlot = 24;
constexpr int kSlots = 11;

struct Xinfa {
  std::array<int, kSlots> levels{};
};

Xinfa& Of(Role& role) { return role.State<Xinfa>(); }

const std::vector<HoweMethodLevel>* Levels(GameServer& server, int xinfa_slot) {
  const auto file = server.Tables().GetIfAny(HoweMethod, xinfa_slot + 1);
  return file && !file->empty() ? &file->front() : nullptr;
}

void SendAll(Role& role) {
  SCHaoXinFaData message;
  for (const int level : Of(role).levels) message.xinfa_data.push_back({.level = level});
  role.Send(message);
}

void Compose(GameServer& server, Role& role, int slot) {
  if (slot < kFirstSlot || slot >= kFirstSlot + kSlots) return Log("[sandbox] no luxury slot {}", slot);
  const auto table = server.Tables().GetIfAny(HoweEquipSynthesisCfg);
  if (!table || table->empty()) return Log("[sandbox] no luxury compose table");
  const auto& worn = WornEquipment(role);
  const auto found = worn.find(slot);
  const int worn_id = found == worn.end() ? 0 : found->second.item_id;
  // The piece made goes on in place of the one it is made from: one that the role may not wear yet is not made, and
  // nothing is paid for it.
  const EquipComposeRow* row = table->front().Find(slot, worn_id);
  const int next = row ? row->Product(role.Get(OBJ_ATTR::ACTOR_SEX)) : 0;
  if (next != 0 && !MeetsConditions(role, GetItemConfig(server, next))) {
    Log("[sandbox] {} may not wear luxury piece {}", role.name, next);
    return role.Hint("无法升级");
  }
  const std::optional<int> made =
      PayComposeStep(server, role, table->front(), slot, worn_id, ComposeGate::EveryBound, true);
  if (!made) return role.Hint("无法升级");
  ItemDataWrapper product = NewItem(server, *made, 1, 1);
  product.hand_pos = EquipSlotModel::GetEquipHandPos(slot);
  Wear(server, role, product);
}

void Raise(GameServer& server, Role& role, int xinfa_slot) {
  if (xinfa_slot < 0 || xinfa_slot >= kSlots) return Log("[sandbox] no xinfa slot {}", xinfa_slot);
  const auto& worn = WornEquipment(role);
  const auto piece = worn.find(kFirstSlot + xinfa_slot);
  const auto* rows = Levels(server, xinfa_slot);
  int& level = Of(role).levels[xinfa_slot];
  if (piece == worn.end() || !rows || level >= std::ssize(*rows)) return role.Hint("无法提升");
  const HoweMethodLevel& next = (*rows)[level];
  if (GetItemConfig(server, piece->second.item_id).orderType.value_or(0) < next.orderType) return role.Hint("阶数不足");
  if (next.consumes.empty() || !TakeConsumes(role, next.consumes)) return role.Hint("材料不足");
  role.Send(SCHaoXinFaResult{.slot = xinfa_slot, .level = ++level});
  RefreshAttrs(server, role);
}

}  // namespace

void InstallLuxury(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) {
    std::vector<TypedAttr> attrs;
    const auto& worn = WornEquipment(role);
    for (int slot = 0; slot < kSlots; ++slot) {
      const int level = Of(role).levels[slot];
      const auto* rows = Levels(server, slot);
      if (level <= 0 || !rows || level > std::ssize(*rows) || !worn.contains(kFirstSlot + slot)) continue;
      attrs.insert(attrs.end(), (*rows)[level - 1].attrs.begin(), (*rows)[level - 1].attrs.end());
    }
    return attrs;
  });
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  server.On<CSComposeEquipReq>([&server](Role& role, const CSComposeEquipReq& request) {
    if (request.compose_type == kComposeType) Compose(server, role, request.equip_pos);
  });
  server.On<CSLuxuryEquipUpgradeReq>(
      [&server](Role& role, const CSLuxuryEquipUpgradeReq& request) { Compose(server, role, request.pos); });
  server.On<CSHaoXinfaUpgradeReq>(
      [&server](Role& role, const CSHaoXinfaUpgradeReq& request) { Raise(server, role, request.xinfa_slot); });
  server.Gm("haoxinfa SLOT LEVEL", [&server](Role& role, const GmArgs& args) {
    const int slot = static_cast<int>(args.Int(0, 1)) - 1;
    if (slot < 0 || slot >= kSlots) return;
    Of(role).levels[slot] = static_cast<int>(std::clamp<int64_t>(args.Int(1), 0, 999));
    SendAll(role);
    RefreshAttrs(server, role);
  });
}

}  // namespace tavo::sandbox
