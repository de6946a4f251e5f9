// The role's skills.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavo {

struct SkillConfig {
  std::string name;
  bool dizzyUse = false;  // It can be used while dizzy or paralysed.
};

struct SkillLevelConfig {
  struct Action {
    int act = 0;  // Above 0 it is cast, not struck.
    int sound = 0;
    int effect = 0;
    int delay = 0;  // Of the effect, in milliseconds.
  };

  std::optional<int> afterAtkWaitTime;  // Milliseconds.
  std::vector<Action> actions;
};

struct SkillInfo {
  int skill_id = 0;
  int skill_level = 0;
};

inline constexpr std::array SPECIAL_SKILL_LIST{122, 123};

class SkillData {
 public:
  struct IdAndLevel {
    int skill_id;
    int level;
  };

  // Unpacks the amount of an ADD_SKILL_LEVEL attribute.
  static constexpr IdAndLevel GetSkillIdAndLevel(int64_t packed) {
    return {static_cast<int>(packed & 0xff), static_cast<int>(packed >> 8 & 0xff)};
  }

  // Null for a skill that has no configuration.
  // TODO(game/skill): read the skill tables.
  static std::shared_ptr<const SkillConfig> GetSkillCfg(int /*skill_id*/) { return nullptr; }
  static std::shared_ptr<const SkillLevelConfig> GetSkillLvCfg(int /*skill_id*/, int /*level*/) { return nullptr; }
  // TODO(game/skill): the learned skills and their cooldowns.
  static const SkillInfo* GetSkill(int /*skill_id*/) { return nullptr; }
  static double GetSkillCD(int /*skill_id*/) { return 0; }
  static bool CanUseSkill(int /*skill_id*/) { return false; }
};

}  // namespace tavo
