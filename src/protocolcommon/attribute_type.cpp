/*
 * Sorts attribute codes into ratios, 64-bit amounts and plain integers, and reads attribute
 * entries from tables.
 */
#include "protocolcommon/attribute_type.h"

#include <algorithm>
#include <iterator>

#include "base/table_reader.h"

namespace tavo {

eAttribueTypeDataType AttrDataTypes(GAME_ATTRIBUTE_TYPE type) {
  using enum GAME_ATTRIBUTE_TYPE;
  using enum eAttribueTypeDataType;
  // The ratio codes of equipment, which are known by number alone.
  static constexpr int kRatioCodes[] = {30, 92, 94, 126, 141, 230, 234};

  const int code = static_cast<int>(type);
  // From 6 to 28 the even codes are ratios and the odd ones flat amounts: 10 gives adFloat, 9
  // gives adInt.
  const bool is_power = type >= MAX_HP_POWER && type <= MAGIC_DEFENCE_MAX_POWER && code % 2 == 0;
  if (is_power || std::ranges::find(kRatioCodes, code) != std::end(kRatioCodes)) return adFloat;
  return type == MAX_HP_ADD ? adInt64 : adInt;
}

void TypedAttr::Read(TableReader& r) { r("type", type)("value", value)("job", job); }

}  // namespace tavo
