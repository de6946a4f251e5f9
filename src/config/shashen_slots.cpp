/*
 * Translates positions to equipment kinds and back through one table. A kind listed at two
 * neighbouring positions is a left and right pair, left first, and both hand lookups depend on
 * that adjacency.
 */
#include "config/shashen_slots.h"

#include <array>

#include "config/equip_slots.h"

namespace tavo {
namespace {

constexpr std::array<int, ShashenSlot::max> kStypes = {
    1,  2,  3,  4,  5,  5,  6,  6,  7,  8,   // it_42
    9,  10, 11, 12, 13, 13, 14, 14, 15, 16,  // it_43
    17, 18, 19, 20, 21,                      // it_44
    22, 23, 24, 25, 26, 27,                  // it_45
    28, 29, 30, 31, 32, 33,                  // it_46
};

}  // namespace

std::optional<ShashenKind> ShashenSlotModel::GetTypeByShashenSlot(int slot) {
  using enum ItemType;
  if (slot < 0 || slot >= ShashenSlot::max) return std::nullopt;
  const ItemType type = slot < 10 ? it_42 : slot < 20 ? it_43 : slot < 25 ? it_44 : slot < 31 ? it_45 : it_46;
  return ShashenKind{type, kStypes[static_cast<size_t>(slot)]};
}

int ShashenSlotModel::GetShashenEquipHandPos(int slot) {
  const auto kind = GetTypeByShashenSlot(slot);
  // Position 5 has the same type and stype as 4, so it is RIGHT; 4 differs from 3 and is LEFT, as
  // is a number out of range.
  return kind && kind == GetTypeByShashenSlot(slot - 1) ? EQUIP_HAND_POS::RIGHT : EQUIP_HAND_POS::LEFT;
}

std::optional<int> ShashenSlotModel::GetShashenSlot(ShashenKind kind, int hand_pos) {
  for (int slot = 0; slot < ShashenSlot::max; ++slot) {
    if (GetTypeByShashenSlot(slot) != kind) continue;
    // For it_42 with stype 5, LEFT gives 4 and RIGHT gives 5.
    return hand_pos == EQUIP_HAND_POS::RIGHT && GetTypeByShashenSlot(slot + 1) == kind ? slot + 1 : slot;
  }
  return std::nullopt;
}

}  // namespace tavo
