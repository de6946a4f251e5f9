// The bonuses of every kind of suit, and which slots make up the suits of worn equipment.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct SuitRow {
  int suitId = 0;      // The suit level that a piece must reach.
  int count = 0;       // How many such pieces it takes.
  int opensvrday = 0;  // The server's day from which the row counts.
  std::string name;
  std::vector<TypedAttr> attrs;
  int skillid = 0;  // 0 for none.
  int skillLv = 0;

  void Fields(TableReader& r);
};

struct SuitPlus {
  std::vector<SuitRow> list;  // The lowest level first.

  void Fields(TableReader& r);
};

// By suit type.
inline constexpr ServerTable<std::map<int, SuitPlus>> SuitPlusConfig{"item/SuitPlusConfig"};

// The client reaches these through EquipData.
struct SuitSlotModel {
  // Empty for a suit that is not worn in equipment slots.
  static std::span<const int> GetSuitSlotList(int suit_type);
  // How many rows, from the first, a piece of that suit level passes on that day.
  static int GetSuitGear(std::span<const SuitRow> rows, int suit_level, int open_days);
};

}  // namespace tavo
