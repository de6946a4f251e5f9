// Steel grain: the levels of 22 pieces, what the worn piece really gets of them, their suits and red dots.
#include "base/format.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"

namespace tavo {
namespace {

using namespace EquipSlot;

// Steel-grain slot p is entry p - 1. Slot 8, the official seal, belongs to no group.
constexpr std::array<int, 22> kEquipSlots{
    itWarmBloodDivineswordPos,   itWarmBloodGodNailPos,        itWarmBloodElbowPadsPos, itWarmBloodShoulderPadsPos,
    itWarmBloodShieldPos,        itWarmBloodJadePos,           itWarmBloodDrumPos,      itWarmBloodOfficialSealPos,
    itKillArrayShaPos,           itKillArrayMostPos,           itKillArrayRobberyPos,   itKillArrayLifePos,
    itHandedDownWeaponPos,       itHandedDownDressPos,         itHandedDownHelmetPos,   itHandedDownNecklacePos,
    itHandedDownLeftBraceletPos, itHandedDownRightBraceletPos, itHandedDownLeftRingPos, itHandedDownRightRingPos,
    itHandedDownGirdlePos,       itHandedDownShoesPos,
};

// Slots 1 to 7 give 1, 9 to 12 give 2 and 13 to 22 give 3. Anything else, 8 included, gives 0 and
// is left out of the maps below.
int GroupOf(int steel_grain_slot) {
  if (steel_grain_slot >= 1 && steel_grain_slot <= 7) return 1;
  if (steel_grain_slot >= 9 && steel_grain_slot <= 12) return 2;
  if (steel_grain_slot >= 13 && steel_grain_slot <= 22) return 3;
  return 0;
}

// Built on first use from kEquipSlots, so the two cannot drift apart. Slot 13, for example,
// becomes made[2][itHandedDownWeaponPos] = 13. A map is ordered by equip slot, so walking it need
// not give the steel-grain slots in order.
const std::array<std::map<int, int>, 3>& SlotMaps() {
  static const auto maps = [] {
    std::array<std::map<int, int>, 3> made;
    for (int p = 1; p <= std::ssize(kEquipSlots); ++p) {
      if (const int group = GroupOf(p)) made[group - 1][kEquipSlots[p - 1]] = p;
    }
    return made;
  }();
  return maps;
}

// Null both for an empty slot and while EquipData does not exist.
ItemRef WornOn(int steel_grain_slot) {
  const int equip_slot = ReXueGodEquipData::GetReXueSteelGrainEquipSlot(steel_grain_slot);
  return EquipData::Find() ? EquipData::Instance().GetEquipDataBySolt(equip_slot) : nullptr;
}

}  // namespace

void ReXueGodEquipData::InitSteelGrain() {
  // From 1, until a file is missing.
  while (auto rows = FindConfig(BloodSteelTexSlot, static_cast<int>(steel_grain_slot_cfg_.size()) + 1)) {
    // The cost ids are gathered before `rows` is moved into the list, as it is empty afterwards.
    // The push also advances the number in the loop's condition; a gap in the files ends the
    // loading there.
    for (const SteelGrainRow& row : *rows) {
      for (const Consume& cost : row.consumes) steel_grain_consume_id_.insert(cost.id);
    }
    steel_grain_slot_cfg_.push_back(std::move(rows));
  }
  steel_grain_data_.clear();
}

int ReXueGodEquipData::GetReXueSteelGrainEquipSlot(int steel_grain_slot) {
  const int* slot = FindAt(kEquipSlots, steel_grain_slot - 1);
  return slot ? *slot : 0;
}

// An unknown group gets a shared empty map, so callers can loop over the result unchecked. Both
// results are static, which keeps the reference valid.
const std::map<int, int>& ReXueGodEquipData::GetReXueSteelGrainSlotList(int group) {
  static const std::map<int, int> kNone;
  return group >= 1 && group <= kSteelGrainGroups ? SlotMaps()[group - 1] : kNone;
}

bool ReXueGodEquipData::IsSteelGrainEquipSlot(int equip_slot) { return GetSteelGrainSlotByEquipSlot(equip_slot) > 0; }

// Gives -1 for a slot outside the maps. That includes the official seal, although it has an entry
// in kEquipSlots.
int ReXueGodEquipData::GetSteelGrainSlotByEquipSlot(int equip_slot) {
  for (const auto& map : SlotMaps()) {
    if (const auto found = map.find(equip_slot); found != map.end()) return found->second;
  }
  return -1;
}

// An empty span stands for a bad slot, a file that was not loaded or no data object; a FindAt on
// it then finds nothing. The span is a view of the stored config and owns no rows.
std::span<const SteelGrainRow> ReXueGodEquipData::GetSteelGrainCfg(int steel_grain_slot) {
  const ReXueGodEquipData* data = Find();
  if (!data || steel_grain_slot < 1 || steel_grain_slot > std::ssize(data->steel_grain_slot_cfg_)) return {};
  return *data->steel_grain_slot_cfg_[steel_grain_slot - 1];
}

// The level is stored before the events go out, because listeners read it back. The two events
// carry different numbers: the class's own event the steel-grain slot, the general one the equip
// slot.
void ReXueGodEquipData::SetSteelGrainResult(const SCSteelGrainResult& message) {
  steel_grain_data_[message.steel_grain_slot] = message.level;
  DispatchEvent(STEEL_GRAIN_DATA_CHANGE, message.steel_grain_slot);
  const int equip_slot = GetReXueSteelGrainEquipSlot(message.steel_grain_slot);
  Fire(OtherEventType::STEEL_GRAIN_DATA_CHANGE, equip_slot);
}

// Replaces all levels at once; entry 0 of the list is slot 1. An event without a slot means that
// any of them may have changed.
void ReXueGodEquipData::SetSteelGrainData(const SCSteelGrainData& message) {
  steel_grain_data_.clear();
  for (int slot = 1; slot <= std::ssize(message.data_list); ++slot)
    steel_grain_data_[slot] = message.data_list[slot - 1];
  DispatchEvent(STEEL_GRAIN_DATA_CHANGE, std::nullopt);
  Fire(OtherEventType::STEEL_GRAIN_DATA_CHANGE, std::nullopt);
}

int ReXueGodEquipData::GetSteelGrainLevel(int steel_grain_slot) {
  const ReXueGodEquipData* data = Find();
  if (!data) return 0;
  const auto found = data->steel_grain_data_.find(steel_grain_slot);
  return found == data->steel_grain_data_.end() ? 0 : found->second;
}

std::vector<SteelGrainEntry> ReXueGodEquipData::GetSteelGrainList(int group) {
  std::vector<SteelGrainEntry> entries;
  if (!EquipData::Find()) return entries;
  for (const auto& [equip_slot, steel_grain_slot] : GetReXueSteelGrainSlotList(group)) {
    if (ItemRef worn = EquipData::Instance().GetEquipDataBySolt(equip_slot)) {
      entries.push_back({.equip = std::move(worn), .steel_grain_slot = steel_grain_slot, .equip_slot = equip_slot});
    }
  }
  return entries;
}

// Lowers the level until its row's order fits the piece. With level 10, a piece of order 5, rows 9
// and 10 asking for 6 and row 8 for 5, the result is 8. If no row fits it ends at level 0 with no
// row. Without an item, or for an item without an order, the level is returned as it is.
SteelGrainLevel ReXueGodEquipData::GetSteelGrainRealLv(int steel_grain_slot, int item_id, std::optional<int> level) {
  const int slot = std::max(steel_grain_slot, 0);
  int at = level ? *level : GetSteelGrainLevel(slot);
  const auto rows = GetSteelGrainCfg(slot);
  const SteelGrainRow* row = FindAt(rows, at - 1);
  const std::optional<int> order = item_id > 0 ? ItemData::GetItemConfig(item_id).orderType : std::nullopt;
  if (at > 0 && order) {
    // A row that names no order fits any piece, so the descent stops there.
    while (row && row->orderType && *row->orderType > *order) {
      --at;
      row = FindAt(rows, at - 1);
    }
  }
  return {.level = at, .row = row};
}

AttrList ReXueGodEquipData::GetSteelGrainAttr(int steel_grain_slot) {
  const ItemRef worn = WornOn(steel_grain_slot);
  const SteelGrainLevel real = GetSteelGrainRealLv(steel_grain_slot, worn ? worn->item_id : 0);
  return real.level > 0 && real.row ? real.row->attrs : AttrList{};
}

SteelGrainAttrShow ReXueGodEquipData::GetSteelGrainAttrShow() {
  SteelGrainAttrShow show{.title = "{color;ffff00;热血钢纹总属性}"};
  // The total runs over all three groups, while the current part below is about slot 1 alone.
  for (int group = 1; group <= kSteelGrainGroups; ++group) {
    for (const auto& [equip_slot, steel_grain_slot] : GetReXueSteelGrainSlotList(group)) {
      if (AttrList attrs = GetSteelGrainAttr(steel_grain_slot); !attrs.empty()) {
        show.total = CommonDataManager::AddAttr(show.total, attrs);
      }
    }
  }
  const ItemRef sword = WornOn(1);
  const SteelGrainLevel real = GetSteelGrainRealLv(1, sword ? sword->item_id : 0);
  show.cur_title = ItemData::GetItemNameRich(sword ? sword->item_id : 0) + "  " + (real.row ? real.row->name : "");
  show.cur = GetSteelGrainAttr(1);
  // With nothing gained yet, the first level's attributes are listed with the value 0, so the
  // display still has its lines.
  if (show.cur.empty()) {
    const auto rows = GetSteelGrainCfg(1);
    if (const SteelGrainRow* first = FindAt(rows, 0)) {
      for (const TypedAttr& attr : first->attrs) show.cur.push_back({.type = attr.type, .value = 0});
    }
  }
  return show;
}

SuitText ReXueGodEquipData::GetSteelGrainSuitData(int group) {
  SuitText suit;
  const auto config = FindConfig(BloodSteelTexSuitPlusCfg);
  if (const auto* tiers = config ? FindIn(*config, group) : nullptr) suit.tiers = *tiers;
  // Starts at the top tier and is pulled down to the weakest piece. With tiers at levels 5, 10 and
  // 15, a piece at 12 has gear 2. If another place is empty its gear is 0, and so is the suit's
  // level. Counting stops at the first tier not reached, so the tiers must be in ascending order.
  suit.level = static_cast<int>(suit.tiers.size());
  std::vector<std::pair<int, SuitData::Member>> pieces;
  for (const auto& [equip_slot, steel_grain_slot] : GetReXueSteelGrainSlotList(group)) {
    int gear = 0;
    const ItemRef worn = EquipData::Find() ? EquipData::Instance().GetEquipDataBySolt(equip_slot) : nullptr;
    if (worn && worn->item_id != 0) {
      // Uses the level lowered to the piece's order, not the stored one, so a weaker piece can
      // cost the suit a tier.
      const int level = GetSteelGrainRealLv(steel_grain_slot, worn->item_id).level;
      while (gear < std::ssize(suit.tiers) && suit.tiers[gear].level <= level) ++gear;
    }
    suit.level = std::min(suit.level, gear);
    pieces.push_back(
        {steel_grain_slot,
         {.gear = gear, .name_str = std::string(Language::EquipTypeName(EquipData::GetTypeByEquipSlot(equip_slot)))}});
  }
  // The map gave the pieces by equip slot; the members are to be listed by steel-grain slot.
  std::ranges::sort(pieces, {}, &std::pair<int, SuitData::Member>::first);
  for (auto& [slot, member] : pieces) suit.members.push_back(std::move(member));
  return suit;
}

// The result is not a count but the first steel-grain slot that can rise, or 0; RowToChoose uses
// it to pick a row.
int ReXueGodEquipData::GetSteelGrainRemindNum(int group) {
  const char* gate = group == 1 ? "RexueGodEquip#RexueEquip#InjectSoul" : "RexueGodEquip#Chuanshi#SteelGrain";
  if (!ViewDef(gate).CanOpen()) return 0;
  for (const auto& [equip_slot, steel_grain_slot] : GetReXueSteelGrainSlotList(group)) {
    const auto rows = GetSteelGrainCfg(steel_grain_slot);
    // The level itself is the index of the next row: at level 3, index 3 holds level 4. At the top
    // there is no such row.
    const SteelGrainRow* next = FindAt(rows, GetSteelGrainLevel(steel_grain_slot));
    const ItemRef worn = EquipData::Find() ? EquipData::Instance().GetEquipDataBySolt(equip_slot) : nullptr;
    const std::optional<int> order = worn ? ItemData::GetItemConfig(worn->item_id).orderType : std::nullopt;
    // The order must be known on both sides; if either the row or the piece has none, the slot
    // raises no reminder.
    if (next && next->orderType && order && *next->orderType <= *order && BagData::CheckConsumesCount(next->consumes))
      return steel_grain_slot;
  }
  return 0;
}

}  // namespace tavo
