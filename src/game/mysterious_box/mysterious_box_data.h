// The kinds of mysterious box, read once from their numbered files, and what a box's state in its item means.
#pragma once

#include <vector>

#include "base/singleton.h"
#include "config/mysterious_box_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class MysteriousBoxData : public BaseData, public Singleton<MysteriousBoxData> {
 public:
  static constexpr int kSlots = 10;
  static constexpr int kOpenCountAt = 11;  // the position of the openings made in the box's `index_list`

  MysteriousBoxData();

  // Kind n, from 1; the defaults, with no slots, when there is none.
  const MysteriousBoxKind& GetCfg(int n) const;
  const std::vector<MysteriousBoxKind>& GetCfg() const { return mysterious_box_cfg_; }
  // The kind of a box: its item record's `stype`, 1 when it has none.
  static int KindOf(const ItemDataWrapper& box);

  // Position `at` (from 1) of a box's state; none when the record has no such entry.
  static std::optional<int> At(const ItemDataWrapper& box, int at);
  // Slot k's value: its award's number in bits 0-3, taken above them; a missing one is award 1, not taken.
  static int SlotValue(const ItemDataWrapper& box, int k) { return At(box, k).value_or(1); }
  static bool SlotTaken(int value) { return (value >> 4) > 0; }
  static int SlotAward(int value) { return value & 15; }
  static int OpenCount(const ItemDataWrapper& box) { return At(box, kOpenCountAt).value_or(0); }
  // The box has not had its slots rolled: position 1 is there and 0.
  static bool NotRolled(const ItemDataWrapper& box) { return At(box, 1) == 0; }

 private:
  std::vector<MysteriousBoxKind> mysterious_box_cfg_;
};

}  // namespace tavo
