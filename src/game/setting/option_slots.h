// The numbered words in which the game server keeps the player's options, and what is packed into them.
#pragma once

#include <cstdint>

#include "game/common/skill_bar_entry.h"

namespace tavo {

namespace HOT_KEY {

enum : int {
  SKILL_BAR_1,
  SKILL_BAR_2,
  SKILL_BAR_3,
  SKILL_BAR_4,
  SKILL_BAR_5,
  SKILL_BAR_6,
  SKILL_BAR_7,
  SKILL_BAR_8,
  AUTO_USE_SKILL,  // Flags by a skill's client index.
  SYS_SETTING,     // Flags of SETTING_TYPE.
  GUAJI_SETTING,   // Flags of GUAJI_SETTING_TYPE.
  SUPPLY,
  SOUND,
  SELECT_OPTION,
  GUAJI_SKILL,
  FASHION_SAVE,
  APPEAR_SAVE,  // Flags.
  SKILL_BAR_0,
  PUCKUP_FILTER_MIN,
  PUCKUP_FILTER_MAX = 39,
  RECYCLE_MIN,
  RECYCLE_MAX = 47,
};

// The slot of the skill bar's button 1 to 8, or of the separate button 0.
constexpr int SkillBar(int button) { return button == 0 ? SKILL_BAR_0 : SKILL_BAR_1 + button - 1; }

}  // namespace HOT_KEY

// The bit of flag 1 to 32 of a word; none for any other number.
constexpr uint32_t FlagBit(int flag) { return flag >= 1 && flag <= 32 ? uint32_t{1} << (flag - 1) : 0; }

// The percentages of HP and MP below which the role drinks, and of HP below which it flees.
struct SupplyOptions {
  int hp_percent = 0, mp_percent = 0, hp_run_percent = 0;

  static SupplyOptions Unpack(uint32_t word) { return {int(word >> 8 & 0xff), int(word & 0xff), int(word >> 16)}; }
  uint32_t Pack() const { return hp_run_percent << 16 | hp_percent << 8 | mp_percent; }
  bool operator==(const SupplyOptions&) const = default;
};

struct SoundOptions {
  int music_percent = 0, voice_percent = 0;

  static SoundOptions Unpack(uint32_t word) { return {int(word >> 8), int(word & 0xff)}; }
  uint32_t Pack() const { return music_percent << 8 | voice_percent; }
  bool operator==(const SoundOptions&) const = default;
};

// Positions in SettingData::DRUG_T, and for the last in DELIVERY_T. A saved one may lie beyond its list.
struct SelectOptions {
  int hp_select = 0, mp_select = 0, run_select = 0;

  static SelectOptions Unpack(uint32_t word) { return {int(word >> 8 & 0xf), int(word >> 4 & 0xf), int(word & 0xf)}; }
  uint32_t Pack() const { return hp_select << 8 | mp_select << 4 | run_select; }
  bool operator==(const SelectOptions&) const = default;
};

// Positions in the profession's two lists of SettingData::SKILL, likewise.
struct GuajiSkillOptions {
  int single_select = 0, group_select = 0;

  static GuajiSkillOptions Unpack(uint32_t word) { return {int(word >> 8 & 0xff), int(word & 0xff)}; }
  uint32_t Pack() const { return single_select << 8 | group_select; }
  bool operator==(const GuajiSkillOptions&) const = default;
};

}  // namespace tavo
