// What a button of the HUD's skill bar holds, as the player's options keep it in one word: a skill or an item.
#pragma once

#include <cstdint>

namespace tavo {

// The buttons of the skill bar.
inline constexpr int SKILL_BAR_COUNT = 8;

enum class SKILL_BAR_TYPE { ITEM = 1, SKILL = 2 };

struct SkillBarEntry {
  static constexpr uint32_t kIdRange = 1'000'000;

  SKILL_BAR_TYPE type = SKILL_BAR_TYPE::SKILL;
  int id = 0;

  static constexpr SkillBarEntry Skill(int skill_id) { return {SKILL_BAR_TYPE::SKILL, skill_id}; }
  static constexpr SkillBarEntry Item(int item_id) { return {SKILL_BAR_TYPE::ITEM, item_id}; }
  bool IsItem() const { return type == SKILL_BAR_TYPE::ITEM; }

  static SkillBarEntry Unpack(uint32_t word) {
    return {static_cast<SKILL_BAR_TYPE>(word / kIdRange), static_cast<int>(word % kIdRange)};
  }
  uint32_t Pack() const { return static_cast<uint32_t>(type) * kIdRange + id; }
  bool operator==(const SkillBarEntry&) const = default;
};

}  // namespace tavo
