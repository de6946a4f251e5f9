// The attribute codes that configuration tables, items and buffs use. They say what something adds to
// a role, and are not the OBJ_ATTR numbers under which a role keeps its totals.
#pragma once

#include <optional>

namespace tavo {

class TableReader;

// Only the codes that the program refers to have names; data uses many more.
enum class GAME_ATTRIBUTE_TYPE : int {
  MAX_HP_ADD = 5,
  MAX_HP_POWER = 6,
  MAX_MP_ADD = 7,

  // Five ranges. _ADD is a flat amount and _POWER a ratio; a maximum is its minimum + 2.
  PHYSICAL_ATTACK_MIN_ADD = 9,
  PHYSICAL_ATTACK_MIN_POWER = 10,
  PHYSICAL_ATTACK_MAX_ADD = 11,
  PHYSICAL_ATTACK_MAX_POWER = 12,
  MAGIC_ATTACK_MIN_ADD = 13,
  MAGIC_ATTACK_MIN_POWER = 14,
  MAGIC_ATTACK_MAX_ADD = 15,
  MAGIC_ATTACK_MAX_POWER = 16,
  WIZARD_ATTACK_MIN_ADD = 17,
  WIZARD_ATTACK_MIN_POWER = 18,
  WIZARD_ATTACK_MAX_ADD = 19,
  WIZARD_ATTACK_MAX_POWER = 20,
  PHYSICAL_DEFENCE_MIN_ADD = 21,
  PHYSICAL_DEFENCE_MIN_POWER = 22,
  PHYSICAL_DEFENCE_MAX_ADD = 23,
  PHYSICAL_DEFENCE_MAX_POWER = 24,
  MAGIC_DEFENCE_MIN_ADD = 25,
  MAGIC_DEFENCE_MIN_POWER = 26,
  MAGIC_DEFENCE_MAX_ADD = 27,
  MAGIC_DEFENCE_MAX_POWER = 28,

  Dizzy = 56,                 // Seconds.
  CONTROL_SKILL_IMMUNE = 57,  // Seconds.
  DIE_REFRESH_HP_PRO = 58,    // Seconds.
  ADD_SKILL_LEVEL = 59,       // The skill id in bits 0-7, the added levels in bits 8-15.
  DIZZY_RATE_ADD = 60,
  ATTACK_BOSS_CRIT_RATE = 61,
  ATTACK_BOSS_CRIT_VALUE = 62,
  HOLY_WORDS = 63,
  HOLY_WORDPOWER = 64,
  ATTR_207 = 207,
  ATTR_245 = 245,
  ATTR_246 = 246,
};

enum class eAttribueTypeDataType { adInt, adFloat, adInt64 };

// The kind of amount that a code has. An adFloat amount is a fraction of one.
eAttribueTypeDataType AttrDataTypes(GAME_ATTRIBUTE_TYPE type);

inline bool IsFloatAttr(GAME_ATTRIBUTE_TYPE type) { return AttrDataTypes(type) == eAttribueTypeDataType::adFloat; }

// One entry of an attribute list.
struct TypedAttr {
  GAME_ATTRIBUTE_TYPE type{};
  double value = 0;
  std::optional<int> job;  // When set, the entry counts only for this base profession.

  // From a table: {"type": 9, "value": 100}.
  void Read(TableReader& r);
  bool operator==(const TypedAttr&) const = default;
};

}  // namespace tavo
