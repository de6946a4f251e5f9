// The gift grades that a day's first charges buy; the supreme-gift page lists them by show_index.
#pragma once

#include <optional>

#include "config/table.h"

namespace tavo {

struct GradeGiftRow {
  int grade = 0;
  int show_index = 0;
  std::string name;
  std::optional<int> buylimit;
  void Fields(TableReader& r) {
    r.Opt("grade", grade).Opt("show_index", show_index).Opt("name", name).Opt("buylimit", buylimit);
  }
};

struct EveryDayGiftBagTable {
  std::vector<GradeGiftRow> GradeGift;  // one row a grade, in order
  void Fields(TableReader& r) { r.Opt("GradeGift", GradeGift); }
};
inline constexpr ServerTable<EveryDayGiftBagTable> EveryDayGiftBagConfig{"welfare/EveryDayGiftBagConfig"};

}  // namespace tavo
