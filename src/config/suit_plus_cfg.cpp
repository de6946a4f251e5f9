/*
 * Reads the suit bonus rows and answers two questions about worn equipment: which slots make up a
 * suit type, and how far down a suit's bonus list a piece gets.
 */
#include "config/suit_plus_cfg.h"

#include <algorithm>

#include "base/table_reader.h"

namespace tavo {

void SuitRow::Fields(TableReader& r) {
  r("suitId", suitId)("count", count)("name", name)("attrs", attrs);
  r.Opt("opensvrday", opensvrday).Opt("skillid", skillid).Opt("skillLv", skillLv);
}

void SuitPlus::Fields(TableReader& r) { r("list", list); }

std::span<const int> SuitSlotModel::GetSuitSlotList(int suit_type) {
  // Static because the returned span points into these vectors; a map local to the call would
  // leave it dangling.
  static const std::map<int, std::vector<int>> kSlots = {
      {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},    // base equipment
      {2, {10, 11}},                          // handed-down weapon and dress
      {3, {35, 36}},                          // warm-blood sword and nail
      {4, {37, 38, 39, 40, 41}},              // the other warm-blood pieces
      {5, {24, 25}},                          // luxury
      {6, {26, 31, 33}},                      // luxury
      {7, {27, 28, 29, 30, 32, 34}},          // luxury
      {9, {12, 13, 14, 15, 16, 17, 18, 19}},  // the other handed-down pieces
      {11, {20, 21, 22, 23}},                 // kill array
  };
  const auto found = kSlots.find(suit_type);
  if (found == kSlots.end()) return {};
  return found->second;
}

// Counting stops at the first row that fails, even if later ones would pass. With suitId 1, 2, 3
// and opensvrday 0, 5, 0, level 3 on day 2 gives 1.
int SuitSlotModel::GetSuitGear(std::span<const SuitRow> rows, int suit_level, int open_days) {
  const auto fails = [=](const SuitRow& row) { return row.suitId > suit_level || row.opensvrday > open_days; };
  return static_cast<int>(std::ranges::find_if(rows, fails) - rows.begin());
}

}  // namespace tavo
