/*
 * Makes up a name from a first, middle and last part drawn at random, and draws all three again
 * until the result fits the length limit or the tries run out.
 */
#include "config/random_name.h"

#include "base/random.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

// Counted in bytes: a common Chinese character takes three in UTF-8, so five fill it.
constexpr size_t kMaxNameBytes = 15;
// Ends the loop when no combination can pass, as when all lists are empty.
constexpr int kMaxTries = 1000;

using Parts = std::vector<std::string>;

std::string PickAny(const Parts& parts) { return parts.empty() ? "" : Random::Pick(parts); }

std::string PickPart(const Parts& common, const Parts& male, const Parts& female, int sex) {
  // An empty common list falls through to the lists by sex; an empty male list falls back to the
  // female one.
  if (Random::Int(0, 1) == 0 && !common.empty()) return PickAny(common);
  return PickAny(sex == GameEnum::MALE && !male.empty() ? male : female);
}

}  // namespace

std::string RandomNameParts::Compose(int sex) const {
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const std::string first = PickPart(common_first, male_first, female_first, sex);
    const std::string middle = PickAny(common_middle);
    const std::string last = PickPart(common_last, male_last, female_last, sex);
    std::string name = first + middle + last;
    // Equality with middle means that first and last are both empty, so a lone middle part is
    // refused.
    if (name != middle && name.size() <= kMaxNameBytes) return name;
  }
  return "";
}

void RandomNameParts::Fields(TableReader& r) {
  r("common_first", common_first)("male_first", male_first)("female_first", female_first);
  r("common_middle", common_middle);
  r("common_last", common_last)("male_last", male_last)("female_last", female_last);
}

}  // namespace tavo
