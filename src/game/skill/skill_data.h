// The role's skills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tavo {

struct SkillConfig {
  std::string name;
};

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
};

}  // namespace tavo
