// The positions of the killing-god equipment, and which piece goes where.
#pragma once

#include <optional>

#include "protocolcommon/item_type.h"

namespace tavo {

// Positions run from 0.
namespace ShashenSlot {
inline constexpr int max = 37;
}  // namespace ShashenSlot

struct ShashenKind {
  ItemType type{};
  int stype = 0;

  bool operator==(const ShashenKind&) const = default;
};

// The client reaches these through EquipData.
struct ShashenSlotModel {
  // Nothing for a number that is no position.
  static std::optional<ShashenKind> GetTypeByShashenSlot(int slot);
  static int GetShashenEquipHandPos(int slot);
  // A kind that has one position takes it whatever the hand.
  static std::optional<int> GetShashenSlot(ShashenKind kind, int hand_pos);
};

}  // namespace tavo
