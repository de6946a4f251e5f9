// God equipment and forging. A compose pays the step of the piece worn in the slot (or of the empty slot) and wears
// the product for the role's sex, the old piece going with the step. God casting pays and rises at
// (rate + bonus) / 10000, else falls one unless insured, never below 0; god quality and steel grain pay and rise.
// An exchange pays an offer open to the role for its piece.
// The levels go out at entry.
#include <map>

#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
#include "config/equip_compose_cfg.h"
#include "config/equip_slots.h"
#include "config/god_equip_cfg.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

constexpr int kShenzhuSlots = 42;
constexpr int kSteelGrainSlots = 22;
constexpr int kMasterSlots = 4;
// Chances are counted out of this number. `Cast` rolls from 0 to 9999, so a rate of 10000 or more
// cannot fail and a rate of 0 cannot succeed.
constexpr int kCertain = 10000;

// The forged levels of one role. A slot without an entry stands at level 0. A stored level is also
// the index of the row that pays for the next one: at level 3 the raise reads row 3, the fourth
// row.
struct Forging {
  std::map<int, int> shenzhu;      // by god-casting slot 1..42
  std::map<int, int> shenge;       // the same slots
  std::map<int, int> steel_grain;  // by steel-grain slot 1..22
  std::map<int, int> master;       // by kill-array master slot 1..4
  bool operator==(const Forging&) const = default;
};

Forging& Of(Role& role) { return role.State<Forging>(); }

// The map yields its entries in slot order and holds only slots that were touched. A refused
// request may already have created its slot's entry, which then goes out with level 0.
std::vector<GodSlotLevel> Levels(const std::map<int, int>& levels) {
  std::vector<GodSlotLevel> list;
  for (const auto& [slot, level] : levels) list.push_back({slot, level});
  return list;
}

void SendAll(Role& role) {
  role.Send(SCAllShenzhuData{.data = Levels(Of(role).shenzhu)});
  role.Send(SCAllShengeData{.data = Levels(Of(role).shenge)});
  SCSteelGrainData grains;
  // This message carries no slot numbers: the position in the list is the slot, so each slot has
  // to be pushed, in order. Indexing the map creates a missing entry at level 0, which keeps the
  // list at 22. The master list below works the same way.
  for (int slot = 1; slot <= kSteelGrainSlots; ++slot) grains.data_list.push_back(Of(role).steel_grain[slot]);
  role.Send(grains);
  SCSetMasterAllLevel masters;
  for (int slot = 1; slot <= kMasterSlots; ++slot) masters.level_list.push_back({.level = Of(role).master[slot]});
  role.Send(masters);
}

// The chain of a compose type, its gate and whether its slots are equipment slots of the role.
struct Chain {
  const Table<EquipComposeCfg>* table;
  ComposeGate gate;
  // Both ends belong to the range: compose type 8 accepts positions 10 to 19 and `Compose` turns
  // 20 away.
  int first;
  int last;
};
std::optional<Chain> ChainOf(int compose_type) {
  switch (compose_type) {
    case 2: return Chain{&ReXueGodEquipSynthesisCfg, ComposeGate::AllShort, 35, 41};
    case 8: return Chain{&HandedDownEquipSynthesisCfg, ComposeGate::AllShort, 10, 19};
    case 9: return Chain{&KillArrayEquipSynthesisCfg, ComposeGate::EveryBound, 20, 23};
    default: return std::nullopt;
  }
}

// The worn item id selects the step to pay, and the paid step names the product that takes the
// slot. Everything that can refuse comes before `NewItem`, so a refusal leaves the worn equipment
// as it is.
void Compose(GameServer& server, Role& role, const CSComposeEquipReq& request) {
  const std::optional<Chain> chain = ChainOf(request.compose_type);
  if (!chain) return;  // the star souls', the wings' and the companions' own chains are answered by their files
  if (request.equip_pos < chain->first || request.equip_pos > chain->last) {
    return Log("[sandbox] compose type {} has no slot {}", request.compose_type, request.equip_pos);
  }
  const auto table = server.Tables().GetIfAny(*chain->table);
  if (!table) return Log("[sandbox] no compose table for type {}", request.compose_type);
  const auto& worn = WornEquipment(role);
  const auto found = worn.find(request.equip_pos);
  // Id 0 stands for an empty slot, so a first piece is composed through the same call as a later
  // one.
  const int worn_id = found == worn.end() ? 0 : found->second.item_id;
  const std::optional<int> made = PayComposeStep(server, role, *table, request.equip_pos, worn_id, chain->gate,
                                                 chain->gate != ComposeGate::AllShort);
  if (!made) return Log("[sandbox] compose of slot {} refused", request.equip_pos);
  ItemDataWrapper product = NewItem(server, *made, 1, 1);
  // `Wear` is given no position, so the product itself has to carry the place it belongs to.
  product.hand_pos = EquipSlotModel::GetEquipHandPos(request.equip_pos);
  // The worn piece goes into the product.
  Wear(server, role, product);
}

// One attempt at the next god-casting level. The price, with the chosen extras, is taken before
// the roll and is gone whether the level rises, stays or falls.
void Cast(GameServer& server, Role& role, const CSRexueShenzhu& request) {
  if (request.slot < 1 || request.slot > kShenzhuSlots) return Log("[sandbox] no god-casting slot {}", request.slot);
  int& level = Of(role).shenzhu[request.slot];
  const auto rows = server.Tables().GetIfAny(GodCastingSlot, request.slot - 1);
  const GodCastingRow* next = rows ? FindAt(*rows, level) : nullptr;
  // The slot's god quality, kept in `shenge` under the same slot number, caps its casting. A row
  // that names no quality is refused as well, and past the last row there is no `next`.
  if (!next || !next->godQualityLv || *next->godQualityLv > Of(role).shenge[request.slot]) {
    return Log("[sandbox] god-casting slot {} cannot rise now", request.slot);
  }
  std::vector<Consume> cost = next->consumes;
  // An extra counts only if the request asks for it and the row prices it. Otherwise the attempt
  // goes on without the bonus or the insurance, and without charging for it.
  const bool with_rate = request.index_1 == 1 && next->addRate && !next->addRate->consumes.empty();
  const bool insured = request.index_2 == 1 && !next->insureCost.empty();
  if (with_rate) cost.push_back(next->addRate->consumes.front());
  if (insured) cost.push_back(next->insureCost.front());
  // Base price and extras go into one call, so the bonus and the insurance are paid together with
  // the attempt.
  if (!TakeConsumes(role, cost)) return;
  const int rate = next->rate + (with_rate ? next->addRate->value : 0);
  // With a rate of 3000 and a bonus of 500 the rolls 0 to 3499 succeed, which is 35 percent. On a
  // failure an uninsured level 4 becomes 3, while level 0 stays 0.
  if (Random::Int(0, kCertain - 1) < rate) {
    ++level;
  } else if (!insured && level > 0) {
    --level;
  }
  role.Send(SCShenzhuResult{.slot = request.slot, .level = level});
  RefreshAttrs(server, role);
}

void RaiseQuality(GameServer& server, Role& role, const CSRexueShenge& request) {
  if (request.slot < 1 || request.slot > kShenzhuSlots) return Log("[sandbox] no god-quality slot {}", request.slot);
  int& level = Of(role).shenge[request.slot];
  const auto rows = server.Tables().GetIfAny(GodQualitySlot, request.slot - 1);
  const GodQualityRow* next = rows ? FindAt(*rows, level) : nullptr;
  // The tests run left to right and payment comes last, so nothing is charged for a missing row.
  // An empty price refuses the raise instead of granting it free.
  if (!next || next->consumes.empty() || !TakeConsumes(role, next->consumes)) return;
  // The level is raised inside the reply, which therefore carries the new value, and before
  // `RefreshAttrs` recomputes the role.
  role.Send(SCShengeResult{.slot = request.slot, .level = ++level});
  RefreshAttrs(server, role);
}

void RaiseSteelGrain(GameServer& server, Role& role, const CSSteelGrainUpgrade& request) {
  // The request counts slots from 0, while the stored levels and the reply count from 1: request
  // slot 0 raises and reports slot 1.
  const int slot = request.slot + 1;
  if (slot < 1 || slot > kSteelGrainSlots) return Log("[sandbox] no steel-grain slot {}", slot);
  int& level = Of(role).steel_grain[slot];
  const auto rows = server.Tables().GetIfAny(BloodSteelTexSlot, slot);
  const SteelGrainRow* next = rows ? FindAt(*rows, level) : nullptr;
  if (!next || next->consumes.empty() || !TakeConsumes(role, next->consumes)) return;
  role.Send(SCSteelGrainResult{.steel_grain_slot = slot, .level = ++level});
  RefreshAttrs(server, role);
}

// A kill-array master level: the piece worn in the slot must have the level's order, the role its circle; it pays
// and rises.
void RaiseMaster(GameServer& server, Role& role, const CSKillArrayMasterReq& request) {
  const int slot = request.slot + 1;
  if (slot < 1 || slot > kMasterSlots) return Log("[sandbox] no kill-array master slot {}", slot);
  int& level = Of(role).master[slot];
  const auto table = server.Tables().GetIfAny(DominateSlotCfg);
  const std::vector<DominateLevel>* rows = table ? FindIn(*table, slot) : nullptr;
  const DominateLevel* next = rows ? FindAt(*rows, level) : nullptr;
  const auto& worn = WornEquipment(role);
  const auto piece = worn.find(EquipSlot::itKillArrayShaPos + slot - 1);
  // An empty slot has order 0 and a piece without an order counts as 1. As a row without an order
  // also asks for 1, an empty slot fails even there.
  const int order = piece == worn.end() ? 0 : GetItemConfig(server, piece->second.item_id).orderType.value_or(1);
  // The role pays only after the row, the piece's order and the circle have all passed, because
  // `TakeConsumes` stands last.
  if (!next || next->consumes.empty() || order < next->orderType.value_or(1) ||
      role.Get(OBJ_ATTR::ACTOR_CIRCLE) < next->circle.value_or(0) || !TakeConsumes(role, next->consumes)) {
    return Log("[sandbox] kill-array master slot {} cannot rise now", slot);
  }
  // The reply repeats the slot as the request counted it, from 0, not the stored number.
  role.Send(SCSetMasterLevel{.slot = request.slot, .level = ++level});
  RefreshAttrs(server, role);
}

// An offer of the god-equipment exchange, open to the role as the client shows them.
void Exchange(GameServer& server, Role& role, const CSDuiHuanItemReq& request) {
  const auto config = server.Tables().GetIfAny(ExchangeGodEquipCfg);
  // The conditional yields a temporary that this reference keeps alive to the end of the function,
  // so `offer` stays valid while it is used below.
  const auto& offers = config ? config->exchange : std::vector<GodEquipOffer>{};
  const auto offer = std::ranges::find(offers, request.index, &GodEquipOffer::index);
  if (offer == offers.end()) return Log("[sandbox] no god-equipment offer {}", request.index);
  const ComposeRole standing = ComposeRoleOf(server, role);
  // An offer with a nonzero `combinday` asks only that the combined day is at least 1. The level,
  // circle, VIP, open-day and sex limits apply to the other offers, where sex -1 admits both.
  const bool open = offer->combinday != 0
                        ? CombinedDay(server) >= 1
                        : offer->level <= standing.level && offer->circle <= standing.circle &&
                              offer->viplv <= role.Get(OBJ_ATTR::ACTOR_VIP_GRADE) &&
                              offer->openday <= standing.open_days && (offer->sex == -1 || offer->sex == standing.sex);
  if (!open || offer->comsumes.empty() || !TakeConsumes(role, offer->comsumes)) {
    return Log("[sandbox] god-equipment offer {} refused", request.index);
  }
  // Only the first award of the offer is given. The `min` keeps `first` within bounds when the
  // list is empty.
  GiveAwards(server, role, std::span(offer->awards).first(std::min<size_t>(offer->awards.size(), 1)));
}

// "all", or one slot from 1 to `most`.
std::vector<int> Slots(const GmArgs& args, int most) {
  if (args.Text(0) == "all") {
    std::vector<int> all;
    for (int slot = 1; slot <= most; ++slot) all.push_back(slot);
    return all;
  }
  // A number out of range gives an empty list, so the GM line changes no level but still sends the
  // current ones.
  const int slot = static_cast<int>(args.Int(0));
  if (slot < 1 || slot > most) return {};
  return {slot};
}

// The member pointer picks which map of `Forging` the line writes, so one handler serves all four.
// It is captured by value with `most`, since the handler runs after this function has returned.
// Levels are floored at 0 but not capped by the tables; above the last row a slot finds no next
// step.
void GmLevels(GameServer& server, std::string_view usage, std::map<int, int> Forging::*levels, int most) {
  server.Gm(usage, [&server, levels, most](Role& role, const GmArgs& args) {
    for (const int slot : Slots(args, most)) (Of(role).*levels)[slot] = std::max(0, static_cast<int>(args.Int(1)));
    SendAll(role);
    RefreshAttrs(server, role);
  });
}

}  // namespace

void InstallGodEquip(GameServer& server) {
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  // These handlers keep `server` by reference and run long after the install, so it must outlive
  // them.
  server.On<CSComposeEquipReq>([&](Role& role, const CSComposeEquipReq& request) { Compose(server, role, request); });
  server.On<CSRexueShenzhu>([&](Role& role, const CSRexueShenzhu& request) { Cast(server, role, request); });
  server.On<CSRexueShenge>([&](Role& role, const CSRexueShenge& request) { RaiseQuality(server, role, request); });
  server.On<CSDuiHuanItemReq>([&](Role& role, const CSDuiHuanItemReq& request) { Exchange(server, role, request); });
  server.On<CSSteelGrainUpgrade>(
      [&](Role& role, const CSSteelGrainUpgrade& request) { RaiseSteelGrain(server, role, request); });
  // Levels by slot, or of every slot with "all".
  GmLevels(server, "shenzhu SLOT|all LEVEL", &Forging::shenzhu, kShenzhuSlots);
  // God quality shares the slot count of god casting because `Cast` looks up both levels under one
  // slot number.
  GmLevels(server, "shenge SLOT|all LEVEL", &Forging::shenge, kShenzhuSlots);
  GmLevels(server, "steelgrain SLOT|all LEVEL", &Forging::steel_grain, kSteelGrainSlots);
  GmLevels(server, "master SLOT|all LEVEL", &Forging::master, kMasterSlots);
  server.On<CSKillArrayMasterReq>(
      [&](Role& role, const CSKillArrayMasterReq& request) { RaiseMaster(server, role, request); });
}

}  // namespace tavo::sandbox
