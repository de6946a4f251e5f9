// The skills: one table for each skill, and one for each of its levels. Both are written from data/skills.json.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

enum class SKILL_SPELL_TYPE { TARGET = 0, AREA = 2, SELF = 3, NONE = 4 };
enum class SKILL_TYPE { PHYSICS_ATTACK, PASSIVE, MAGIC_ATTACK, POISON_ATTACK, LIFE_SKILL, OTHER_SKILL };
enum class SKILL_CLASS { SUPER_SKILL = 8 };
enum class SKILL_CONDITION {
  LEVEL = 1,
  SKILL_BOOK = 3,
  HP = 7,
  MP = 8,
  DISTANCE = 13,
  SLD = 21,  // Proficiency.
  EIGHT_DIR_LINE_DISTANCE = 35,
};

struct SkillCondition {
  SKILL_CONDITION cond{};
  int value = 0;
  int count = 1;
  bool consume = false;  // `value` is an item, of which `count` are taken.
  void Fields(TableReader& r);
};

// The value of the last entry of that kind.
std::optional<int> ConditionValue(const std::vector<SkillCondition>& conds, SKILL_CONDITION cond);

struct SkillConfig {
  struct ViceLevel {
    std::vector<SkillCondition> trainConds;
    std::string Desc;
    void Fields(TableReader& r);
  };

  int id = 0;
  std::string name;
  int vocation = 0;  // 0 for every profession.
  bool isDelete = false;
  SKILL_CLASS skillClass{};
  SKILL_TYPE skillType{};
  SKILL_SPELL_TYPE skillSpellType{};
  int commonCd = 0;       // The shared cooldown that it starts, in milliseconds.
  bool dizzyUse = false;  // It can be used while dizzy or paralysed.
  int radius = 0;         // Tiles around its aim that it strikes as well.
  std::vector<ViceLevel> skillViceLevel;

  bool IsAttack() const;
  // The proficiency needed to reach a vice level; 0 when there is no such level.
  int ProficiencyFor(int vice_level) const;
  void Fields(TableReader& r);
};

struct SkillLevelConfig {
  struct Action {
    int act = 0;  // Above 0 it is cast, not struck.
    int sound = 0;
    int effect = 0;
    int delay = 0;  // Of the effect, in milliseconds.
    void Fields(TableReader& r);
  };

  std::string name;
  std::optional<std::string> desc;
  int iconID = 0;
  int cooldownTime = 0;                 // Milliseconds.
  std::optional<int> afterAtkWaitTime;  // Milliseconds.
  std::vector<SkillCondition> spellConds;
  std::vector<SkillCondition> trainConds;  // To reach this level.
  std::vector<Action> actions;
  std::optional<int> hit_effect;  // Shown where it lands: the first special effect of its actRange.
  int power = 0;                  // Percent of the caster's attack. Only a server acts on it.

  std::vector<Consume> Consumes() const;
  void Fields(TableReader& r);
};

// Only the first row of a file counts. The numbers are the skill's id, and then its level.
inline constexpr ServerTable<std::vector<SkillConfig>> kSkillTables{"skill/skillData/Skill_%d"};
inline constexpr ServerTable<std::vector<SkillLevelConfig>> kSkillLevelTables{"skill/skillData/Skill_%d_%d"};

class TableCache;
// Null, quietly, when there is no such skill or level.
std::shared_ptr<const SkillConfig> FindSkill(TableCache& tables, int skill_id);
std::shared_ptr<const SkillLevelConfig> FindSkillLevel(TableCache& tables, int skill_id, int level);

// The amount of an ADD_SKILL_LEVEL attribute: the skill, and the levels that it adds.
struct SkillIdAndLevel {
  int skill_id;
  int level;
};
constexpr SkillIdAndLevel UnpackSkillLevelBonus(int64_t packed) {
  return {static_cast<int>(packed & 0xff), static_cast<int>(packed >> 8 & 0xff)};
}

// The skills of the professions 1 to 3. A skill's place here numbers its auto-cast flag, which servers store.
inline const std::array<std::vector<int>, 3> ALL_SKILL_LIST{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 122, 123},
    {11, 12, 13, 14, 15, 17, 18, 20, 32, 83},
    {21, 23, 24, 25, 26, 27, 28, 29, 30, 33},
}};
// A skill's place in its profession's list, from 1, which numbers its auto-cast flag; 0 for one in none.
inline int SkillClientIndex(int skill_id) {
  for (const auto& ids : ALL_SKILL_LIST) {
    if (const auto it = std::ranges::find(ids, skill_id); it != ids.end())
      return static_cast<int>(it - ids.begin()) + 1;
  }
  return 0;
}
// By profession; one that has no entry uses the first.
inline constexpr std::array SPECIAL_SKILL_LIST{122, 123};
// The normal attacks of the professions, which never go on the skill bar.
inline constexpr std::array NOT_SETING_SKILL{3, 12, 22};

}  // namespace tavo
