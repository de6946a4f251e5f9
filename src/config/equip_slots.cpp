/*
 * Translates between equipment item types and two separate numberings of the places where they are
 * worn: slots and indexes. Slots come from an array whose positions are the slot numbers, so
 * inserting or reordering an entry renumbers what follows it. Indexes come from a list of rows
 * searched by type or by index, where row order carries no number. A type may be known to one
 * numbering and not the other: itShield has an index but no slot, itHandedDownWeapon a slot but no
 * index. The lookups keep no state and report a miss through a None or undefined value.
 */
#include "config/equip_slots.h"

#include <algorithm>
#include <array>

namespace tavo {
namespace {

using enum ItemType;

// A type that fills two slots stands twice, the left hand first.
constexpr std::array<ItemType, EquipSlot::itMaxEquipPos + 1> kSlotToItemType = {itWeapon,
                                                                                itDress,
                                                                                itHelmet,
                                                                                itNecklace,
                                                                                itBracelet,
                                                                                itBracelet,
                                                                                itRing,
                                                                                itRing,
                                                                                itGirdle,
                                                                                itShoes,
                                                                                itHandedDownWeapon,
                                                                                itHandedDownDress,
                                                                                itHandedDownHelmet,
                                                                                itHandedDownNecklace,
                                                                                itHandedDownBracelet,
                                                                                itHandedDownBracelet,
                                                                                itHandedDownRing,
                                                                                itHandedDownRing,
                                                                                itHandedDownGirdle,
                                                                                itHandedDownShoes,
                                                                                itKillArraySha,
                                                                                itKillArrayMost,
                                                                                itKillArrayRobbery,
                                                                                itKillArrayLife,
                                                                                itSubmachineGun,
                                                                                itOpenCar,
                                                                                itAnCrown,
                                                                                itGoldChain,
                                                                                itRolex,
                                                                                itDiamondRing,
                                                                                itGoldPipe,
                                                                                itGoldenSkull,
                                                                                itGlobeflower,
                                                                                itGoldDice,
                                                                                itGentlemenBoots,
                                                                                itWarmBloodDivinesword,
                                                                                itWarmBloodGodNail,
                                                                                itWarmBloodElbowPads,
                                                                                itWarmBloodShoulderPads,
                                                                                itWarmBloodKneecap,
                                                                                itWarmBloodPendant,
                                                                                itWarmBloodDrum,
                                                                                itWarmBloodOfficialSeal};

// One type with its index for each hand. A type worn in a single place repeats the same index in
// both fields, so a lookup by either hand succeeds.
struct IndexedType {
  ItemType type;
  int left;
  int right;
};

// Both directions scan from the top and take the first match, so a type should have one row and an
// index should not be shared between rows.
constexpr IndexedType kIndexedTypes[] = {
    {itWeapon, EquipIndex::Weapon, EquipIndex::Weapon},
    {itDress, EquipIndex::Dress, EquipIndex::Dress},
    {itHelmet, EquipIndex::Helmet, EquipIndex::Helmet},
    {itNecklace, EquipIndex::Necklace, EquipIndex::Necklace},
    {itBracelet, EquipIndex::Bracelet, EquipIndex::BraceletR},
    {itRing, EquipIndex::Ring, EquipIndex::RingR},
    {itGirdle, EquipIndex::Girdle, EquipIndex::Girdle},
    {itShoes, EquipIndex::Shoes, EquipIndex::Shoes},
    {itShield, EquipIndex::Shield, EquipIndex::Shield},
    {itSpecialRing, EquipIndex::SpecialRing, EquipIndex::SpecialRingR},
    // The cross-server accessories are found by their type only: their indexes lead back to no type.
    {itElbowPads, EquipIndex::CrossEquipElbowPads, EquipIndex::CrossEquipElbowPads},
    {itShoulderPads, EquipIndex::CrossEquipShoulderPads, EquipIndex::CrossEquipShoulderPads},
    {itEarring, EquipIndex::CrossEquipEarring, EquipIndex::CrossEquipEarring},
    {itKneecap, EquipIndex::CrossEquipKneecap, EquipIndex::CrossEquipKneecap},
    {itHeartMirror, EquipIndex::CrossEquipHeartMirror, EquipIndex::CrossEquipHeartMirror},
};

}  // namespace

// Unlike the index lookup, this is strict about the hand: a type with one slot has no right-hand
// slot.
int EquipSlotModel::GetEquipSlotByType(ItemType type, int hand_pos) {
  if (hand_pos != EQUIP_HAND_POS::LEFT && hand_pos != EQUIP_HAND_POS::RIGHT) return EquipSlot::None;
  // The first occurrence is the left hand's slot. A type that is absent gives the array's size,
  // one past the last slot.
  const auto left = static_cast<int>(std::ranges::find(kSlotToItemType, type) - kSlotToItemType.begin());
  // The hand value serves as the offset from the left slot, which is why the two slots of a paired
  // type must stay adjacent.
  const int slot = left + hand_pos;
  // Reading the slot back rejects a wrong step: itBracelet starts at 4, and one further, 5, is
  // itBracelet again, but itHelmet at 2 would land on itNecklace at 3 and gives None. The
  // undefined type is excluded first, because a slot past the end also reads back as undefined and
  // would seem to match.
  return type != itUndefinedType && GetTypeByEquipSlot(slot) == type ? slot : EquipSlot::None;
}

ItemType EquipSlotModel::GetTypeByEquipSlot(int slot) {
  // The bounds check also serves GetEquipSlotByType, which may pass a slot beyond the end.
  return slot >= 0 && slot <= EquipSlot::itMaxEquipPos ? kSlotToItemType[slot] : itUndefinedType;
}

// A slot is the right hand when the slot before it holds the same type: 7 follows 6, both itRing,
// so it is right, while 6 follows itBracelet and is left. Single slots and numbers out of range
// count as left.
int EquipSlotModel::GetEquipHandPos(int slot) {
  const bool second =
      slot > 0 && slot <= EquipSlot::itMaxEquipPos && kSlotToItemType[slot] == kSlotToItemType[slot - 1];
  return second ? EQUIP_HAND_POS::RIGHT : EQUIP_HAND_POS::LEFT;
}

int EquipSlotModel::GetEquipIndexByType(ItemType type, int hand_pos) {
  for (const IndexedType& row : kIndexedTypes) {
    // Every hand value other than LEFT selects the right index; none is rejected.
    if (row.type == type) return hand_pos == EQUIP_HAND_POS::LEFT ? row.left : row.right;
  }
  return EquipIndex::None;
}

ItemType EquipSlotModel::GetEquipTypeByIndex(int index) {
  // This must come before the scan, which would otherwise find the rows of the cross-server
  // accessories.
  if (index >= EquipIndex::CrossEquipBeginIndex && index <= EquipIndex::CrossEquipEndIndex) return itUndefinedType;
  for (const IndexedType& row : kIndexedTypes) {
    // Either hand's index leads to the type, so the result no longer tells which hand it was.
    if (row.left == index || row.right == index) return row.type;
  }
  return itUndefinedType;
}

}  // namespace tavo
