/*
 * Expands each line of the skill list into six files: one base table and a table for each of the
 * five levels. The list is read and checked as a whole before the first file is written, so a
 * malformed list leaves no skill half done. BaseTable holds what is the same at every level along
 * with the vice levels, and LevelTable works out what changes with the level. Each file holds a
 * list with a single row.
 */
#include "tools/generate/skills.h"

#include "config/skill_cfg.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

// As many vice levels as levels, because other players' casts are drawn from the level table of their vice level.
constexpr int kLevels = 5;
constexpr int kCommonCd = 800;

struct Skill {
  int id = 0, vocation = 0, icon = 0, level = 1, book = 0;
  std::string name, desc;
  SKILL_TYPE type{};
  SKILL_SPELL_TYPE aim{};
  int cooldown = 0, mp = 0, range = 0, radius = 0, power = 0, effect = 0, hit_effect = 0;

  // The fields read with Opt may be left out of a line. They then stay zero, which LevelTable
  // takes as "none" for mp, range, power and hit_effect.
  void Fields(TableReader& r) {
    r("id", id)("name", name)("desc", desc)("vocation", vocation)("skillType", type)("skillSpellType", aim);
    r("icon", icon)("level", level)("book", book).Opt("cooldown", cooldown).Opt("mp", mp).Opt("range", range);
    r.Opt("radius", radius).Opt("power", power).Opt("effect", effect).Opt("hit_effect", hit_effect);
  }
};

Value ListOf(Value item) {
  Value list = Value::Array();
  list.Push(std::move(item));
  return list;
}

Value Condition(SKILL_CONDITION cond, int value) {
  return Value::Object({{"cond", static_cast<int>(cond)}, {"value", value}});
}

Value BaseTable(const Skill& skill) {
  Value vice_levels = Value::Array();
  for (int level = 1; level <= kLevels; ++level) {
    // The SLD needed for vice levels 1 to 5 is 0, 40, 120, 240 and 400, so the first one asks for
    // nothing. The description goes from 5% to 25%.
    vice_levels.Push(Value::Object({{"trainConds", ListOf(Condition(SKILL_CONDITION::SLD, 20 * (level - 1) * level))},
                                    {"Desc", Format("{newline}{color;1eff00;技能效果提升%d%%}", 5 * level)}}));
  }
  return Value::Object({{"id", skill.id},
                        {"name", skill.name},
                        {"vocation", skill.vocation},
                        {"skillType", static_cast<int>(skill.type)},
                        {"skillSpellType", static_cast<int>(skill.aim)},
                        {"commonCd", kCommonCd},
                        {"radius", skill.radius},
                        {"skillViceLevel", vice_levels}});
}

Value LevelTable(const Skill& skill, int level) {
  // Level 1 has the listed power and each further level adds a tenth of it, rounded down: 125
  // becomes 137 at level 2 and 175 at level 5.
  const int power = skill.power * (9 + level) / 10;
  Value spell = Value::Array();
  // The cost in MP rises by one a level, from 10 to 14 for a skill listed with 10. The distance
  // stays the same.
  if (skill.mp > 0) spell.Push(Condition(SKILL_CONDITION::MP, skill.mp + level - 1));
  if (skill.range > 0) spell.Push(Condition(SKILL_CONDITION::DISTANCE, skill.range));

  Value train = ListOf(Condition(SKILL_CONDITION::LEVEL, skill.level));
  // Set acts on the condition just pushed, so only the book is marked as consumed, not the level.
  train.Push(Condition(SKILL_CONDITION::SKILL_BOOK, skill.book)).Set("consume", true);

  const bool struck = skill.type == SKILL_TYPE::PHYSICS_ATTACK;
  Value table = Value::Object({
      {"name", level == 1 ? skill.name : Format("%s·%d阶", skill.name, level)},
      {"desc", power > 0 ? Format("%s威力为攻击的%d%%。", skill.desc, power) : skill.desc},
      {"iconID", skill.icon},
      {"cooldownTime", skill.cooldown},
      {"spellConds", spell},
      {"trainConds", train},
      {"actions",
       ListOf(Value::Object({{"act", struck ? 0 : 1}, {"sound", 100 + skill.id}, {"effect", skill.effect}}))},
      {"power", power},
  });
  // The client's form nests three lists deep even for one effect. Without a hit effect the key is
  // absent.
  if (skill.hit_effect > 0) {
    const Value act = Value::Object({{"specialEffects", ListOf(Value::Object({{"id", skill.hit_effect}}))}});
    table.Set("actRange", ListOf(Value::Object({{"acts", ListOf(act)}})));
  }
  return table;
}

}  // namespace

void WriteSkills(const std::filesystem::path& list, const std::filesystem::path& output) {
  const auto skills = ReadTable<std::vector<Skill>>(ReadJson(list), list.string());
  // ReadJson has already thrown if the text is not JSON; this catches JSON that does not fit the
  // fields of a skill.
  if (!skills) throw std::runtime_error(list.string() + " is malformed");
  const auto write = [&](const std::string& key, Value row) {
    WriteFile(output / (key + ".json"), ListOf(std::move(row)).ToJson());
  };
  for (const Skill& skill : *skills) {
    write(kSkillTables.Key(skill.id), BaseTable(skill));
    for (int level = 1; level <= kLevels; ++level)
      write(kSkillLevelTables.Key(skill.id, level), LevelTable(skill, level));
  }
}

}  // namespace tavo::generate
