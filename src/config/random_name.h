// The parts from which names are made up, for a new role and to fill rankings.
#pragma once

#include "config/table.h"

namespace tavo {

struct RandomNameParts {
  std::vector<std::string> common_first, male_first, female_first;
  std::vector<std::string> common_middle;
  std::vector<std::string> common_last, male_last, female_last;

  // A name of at most five Chinese characters, not yet through the word filter. "" when the parts make none.
  std::string Compose(int sex) const;

  void Fields(TableReader& r);
};

struct RandNameAuto {
  std::array<RandomNameParts, 1> random_name;

  void Fields(TableReader& r) { r("random_name", random_name); }
};
inline constexpr AutoTable<RandNameAuto> kRandNameAuto{"randname_auto"};

}  // namespace tavo
