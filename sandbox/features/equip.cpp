// Putting equipment on and taking it off, with the looks and attributes that follow.
#include <algorithm>

#include "base/log.h"
#include "base/table_reader.h"
#include "config/equip_slots.h"
#include "config/shashen_slots.h"
#include "config/suit_plus_cfg.h"
#include "protocolcommon/protocol/protocol_207_equip.h"
#include "protocolcommon/protocol/protocol_67.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/calendar.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;
using Pieces = std::map<int, ItemDataWrapper>;

// Each map is keyed by slot number, so a slot holds at most one piece, and a piece in either map
// is no longer in the bag.
struct Worn {
  Pieces equipment;
  Pieces shashen;
  bool operator==(const Worn&) const = default;
};

// Moves the piece out of the map and hands it to the caller, or gives nothing when the slot is
// empty. It sends no message and refreshes nothing; that is left to the caller.
std::optional<ItemDataWrapper> Remove(Pieces& pieces, int slot) {
  auto node = pieces.extract(slot);
  return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

// A weapon's shape is the weapon the role holds, of the kind that the weapon is, whoever wears it. A dress's shape
// gives the hundreds of the body, and the role's profession and sex the rest.
void OnSlotChange(GameServer& server, Role& role, int slot) {
  // Reads the slot as it is now, so callers change the map first. An emptied slot gives shape 0.
  const Pieces& worn = WornEquipment(role);
  const bool is_worn = worn.contains(slot);
  const int shape = is_worn ? GetItemConfig(server, worn.at(slot).item_id).shape : 0;
  if (slot == EquipSlot::itWeaponPos) role.Set(ACTOR_WEAPON_APPEARANCE, shape);
  // The integer division drops the last two digits of the shape: shape 1234 with profession 2 and
  // sex 1 gives 1200 + 20 + 1 = 1221, and with no dress 21.
  if (slot == EquipSlot::itDressPos)
    role.Set(ENTITY_MODEL_ID, shape / 100 * 100 + role.Get(ACTOR_PROF) * 10 + role.Get(ACTOR_SEX));
  RefreshAttrs(server, role);
}

// Builds the list afresh from the worn pieces at each call. The same attribute may occur several
// times, since nothing is summed here.
std::vector<TypedAttr> EquipmentAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  const Worn& worn = role.State<Worn>();
  for (const Pieces* pieces : {&worn.equipment, &worn.shashen}) {
    for (const auto& [slot, piece] : *pieces)
      std::ranges::copy(GetItemConfig(server, piece.item_id).staitcAttrs, std::back_inserter(attrs));
  }
  // A suit counts as far as its weakest slot: gears of 3, 2 and 3 make step 2, which gives the
  // attributes of suit.list[1].
  for (const auto& [suit_type, suit] : server.Tables().Keep(SuitPlusConfig)) {
    std::optional<int> step;
    for (const int slot : SuitSlotModel::GetSuitSlotList(suit_type)) {
      // An empty slot counts as level 0, so it takes part in the minimum instead of being passed
      // over.
      const int level =
          worn.equipment.contains(slot) ? GetItemConfig(server, worn.equipment.at(slot).item_id).suitId : 0;
      const int gear = SuitSlotModel::GetSuitGear(suit.list, level, OpenDay(server));
      step = std::min(gear, step.value_or(gear));
    }
    // Steps count from 1. An empty optional compares less than 0, so a suit type without slots is
    // skipped here just like step 0.
    if (step > 0) std::ranges::copy(suit.list[*step - 1].attrs, std::back_inserter(attrs));
  }
  return attrs;
}

// The record of a stack in the bag, if the role may wear it.
const ItemConfig* Wearable(GameServer& server, Role& role, ItemSeries series) {
  // Null stands both for a series that is not in the bag and for conditions the role does not
  // meet.
  const ItemDataWrapper* stack = FindStack(role, series);
  const ItemConfig* config = stack ? &GetItemConfig(server, stack->item_id) : nullptr;
  return config && MeetsConditions(role, *config) ? config : nullptr;
}

// Every refusal comes before the piece is taken, so a refused request leaves the bag as it was and
// gets no answer.
void PutOn(GameServer& server, Role& role, const CSFitOutEquipReq& request) {
  const ItemConfig* config = Wearable(server, role, request.series);
  if (!config) return;
  // The slot is looked up with the requested hand and again without one. A type with no slot of
  // its own is refused unless it is itGlove, and a hand that does not fit the type falls back to
  // LEFT.
  const bool has_hand = EquipSlotModel::GetEquipSlotByType(config->type, request.seat) != EquipSlot::None;
  const bool has_slot = EquipSlotModel::GetEquipSlotByType(config->type) != EquipSlot::None;
  if (!has_slot && config->type != ItemType::itGlove) return;
  // The dereference relies on Wearable having just found this series in the bag.
  ItemDataWrapper piece = *TakeStack(role, request.series);
  piece.hand_pos = has_hand ? request.seat : EQUIP_HAND_POS::LEFT;
  if (const auto replaced = Wear(server, role, piece)) PutStack(role, *replaced, ItemGetType::TakeOffItem);
}

void TakeOff(GameServer& server, Role& role, ItemSeries series) {
  Pieces& worn = role.State<Worn>().equipment;
  const auto found = std::ranges::find(worn, series, [](const auto& entry) { return entry.second.series; });
  // Room in the bag is checked before anything changes, as the piece has to go back there.
  if (found == worn.end() || FreeCells(server, role) < 1) return;
  // The slot number is copied because Remove takes the entry out of the map, after which the
  // iterator must not be used.
  const int slot = found->first;
  role.Send(SCTakeOffOneEquip{.series = series});
  PutStack(role, *Remove(worn, slot), ItemGetType::TakeOffItem);
  OnSlotChange(server, role, slot);
}

// A record without an stype is looked up as 0. An empty result means that the piece has no slot
// for this hand.
std::optional<int> ShashenSlotOf(const ItemConfig& config, int hand_pos) {
  return ShashenSlotModel::GetShashenSlot({config.type, config.stype.value_or(0)}, hand_pos);
}

// The replaced piece goes to the bag from here, unlike in Wear, which returns it. Looks depend on
// the equipment map alone, so a refresh of the attributes is enough.
void PutShashenOn(GameServer& server, Role& role, int slot, ItemDataWrapper piece) {
  Pieces& worn = role.State<Worn>().shashen;
  if (const auto replaced = Remove(worn, slot)) PutStack(role, *replaced, ItemGetType::TakeOffItem);
  worn[slot] = std::move(piece);
  // The message reads the piece from the map, since the parameter has been moved from by now.
  role.Send(SCFitOutShashenEquip{.slot = slot, .equip = worn[slot]});
  RefreshAttrs(server, role);
}

void PutOnShashen(GameServer& server, Role& role, const CSFitOutShashenEquipReq& request) {
  const ItemConfig* config = Wearable(server, role, request.series);
  if (!config) return;
  const auto slot = ShashenSlotOf(*config, request.hand_pos);
  if (!slot) return;
  PutShashenOn(server, role, *slot, *TakeStack(role, request.series));
}

// The request names a slot and not a series. An empty slot changes nothing and sends nothing.
void TakeOffShashen(GameServer& server, Role& role, int slot) {
  if (FreeCells(server, role) < 1) return;
  if (const auto piece = Remove(role.State<Worn>().shashen, slot)) {
    role.Send(SCTakeOffShashenEquip{.slot = slot});
    PutStack(role, *piece, ItemGetType::TakeOffItem);
    RefreshAttrs(server, role);
  }
}

// A worn piece with an end, such as a trial piece, is gone once its time has passed: taken off and away, not back to
// the bag, as the client hears by the piece's deletion.
void DropExpired(GameServer& server, Role& role) {
  Pieces& worn = role.State<Worn>().equipment;
  const int64_t now = server.UnixTime();
  for (auto it = worn.begin(); it != worn.end();) {
    // The entry is copied and the iterator moved on before the erase, which invalidates the erased
    // element; the copy keeps the slot and series readable.
    const auto [slot, piece] = *it++;
    // A use_time of 0 or less means no end. The end itself counts as passed: with use_time 1000
    // the piece stays at 999 and goes at 1000.
    if (piece.use_time <= 0 || piece.use_time > now) continue;
    Log("[sandbox] {}'s {} has run out and is gone", role.name, piece.item_id);
    role.Send(SCDelOneEquip{.series = piece.series});
    worn.erase(slot);
    OnSlotChange(server, role, slot);
  }
}

// Both lists are sent even when empty. A shashen entry carries its slot beside the piece, an
// equipment entry the piece alone.
void SendLists(Role& role) {
  SCEquipList equipment;
  for (const auto& [slot, piece] : role.State<Worn>().equipment) equipment.equip_list.push_back(piece);
  role.Send(equipment);
  SCShashenEquipList shashen;
  for (const auto& [slot, piece] : role.State<Worn>().shashen) shashen.equip_list.push_back({slot, piece});
  role.Send(shashen);
}

}  // namespace

// This is the live map and not a copy, so a held reference shows later changes.
const Pieces& WornEquipment(Role& role) { return role.State<Worn>().equipment; }

// The slot follows from the piece's type and hand_pos, so hand_pos must be set before the call, as
// PutOn does. Neither the role's conditions nor the bag are looked at, and the caller has to place
// the returned piece or it is lost.
std::optional<ItemDataWrapper> Wear(GameServer& server, Role& role, ItemDataWrapper piece) {
  const int slot = EquipSlotModel::GetEquipSlotByType(piece.type, piece.hand_pos);
  Pieces& worn = role.State<Worn>().equipment;
  std::optional<ItemDataWrapper> replaced = Remove(worn, slot);
  // Sent before the move below, which empties the local piece.
  role.Send(SCOneEquip{.equip = piece});
  worn[slot] = std::move(piece);
  OnSlotChange(server, role, slot);
  return replaced;
}

// On false nothing was worn or sent, and the piece, passed by value, ends with the call.
bool WearShashen(GameServer& server, Role& role, ItemDataWrapper piece) {
  const auto slot = ShashenSlotOf(GetItemConfig(server, piece.item_id), piece.hand_pos);
  if (slot) PutShashenOn(server, role, *slot, std::move(piece));
  return slot.has_value();
}

void InstallEquip(GameServer& server) {
  // The handlers hold the server by reference, so it must outlive them.
  AddAttrSource(server, [&](Role& role) { return EquipmentAttrs(server, role); });

  server.OnTick([&server](double) {
    for (Role* role : server.Roles()) DropExpired(server, *role);
  });
  server.On<CSGetOwnEquipInfo>([](Role& role, const CSGetOwnEquipInfo&) { SendLists(role); });
  server.On<CSFitOutEquipReq>([&](Role& role, const CSFitOutEquipReq& request) { PutOn(server, role, request); });
  server.On<CSTakeOffEquip>([&](Role& role, const CSTakeOffEquip& request) { TakeOff(server, role, request.series); });
  // A new piece of that id comes to the bag and is put on, as the role would.
  server.Gm("wear ID", [&](Role& role, const GmArgs& args) {
    const ItemDataWrapper piece = NewItem(server, static_cast<int>(args.Int(0)));
    PutStack(role, piece);
    PutOn(server, role, CSFitOutEquipReq{.series = piece.series});
    // PutOn reports no result, so a piece still in the bag under its series shows that it was
    // refused; it stays there.
    if (FindStack(role, piece.series)) Log("[sandbox] {} cannot wear {}", role.name, piece.item_id);
  });
  // The worn pieces of that id come off and are gone, as if they had never been put on.
  server.Gm("unwear ID", [&](Role& role, const GmArgs& args) {
    Pieces& worn = role.State<Worn>().equipment;
    const int item_id = static_cast<int>(args.Int(0));
    // The whole map is walked, so the same item worn in two slots comes off both, with a message
    // and a refresh for each.
    for (auto it = worn.begin(); it != worn.end();) {
      const auto [slot, piece] = *it++;
      if (piece.item_id != item_id) continue;
      role.Send(SCTakeOffOneEquip{.series = piece.series});
      worn.erase(slot);
      OnSlotChange(server, role, slot);
    }
  });
  server.On<CSFitOutShashenEquipReq>(
      [&](Role& role, const CSFitOutShashenEquipReq& request) { PutOnShashen(server, role, request); });
  server.On<CSTakeOffShashenEquipReq>(
      [&](Role& role, const CSTakeOffShashenEquipReq& request) { TakeOffShashen(server, role, request.slot); });
}

}  // namespace tavo::sandbox
