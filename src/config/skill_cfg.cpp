/*
 * Reads the skill tables and answers questions about their rows. Training and casting needs share
 * one record, SkillCondition, so proficiency and item costs are both found by scanning condition
 * lists. The two lookups at the end fetch a table from the cache and hand out its first row.
 */
#include "config/skill_cfg.h"

#include "base/lookup.h"
#include "config/table_cache.h"

namespace tavo {
namespace {

template <class Row>
std::shared_ptr<const Row> FirstRow(const std::shared_ptr<const std::vector<Row>>& rows) {
  if (!rows || rows->empty()) return nullptr;
  // The pointer aims at the first row but shares ownership of the whole vector, so the row stays
  // valid as long as a caller holds it.
  return {rows, &rows->front()};
}

}  // namespace

void SkillCondition::Fields(TableReader& r) {
  r("cond", cond).Opt("value", value).Opt("count", count).Opt("consume", consume);
}

std::optional<int> ConditionValue(const std::vector<SkillCondition>& conds, SKILL_CONDITION cond) {
  std::optional<int> value;
  for (const SkillCondition& entry : conds) {
    // There is no early exit, so a later entry of the same kind overrides an earlier one.
    if (entry.cond == cond) value = entry.value;
  }
  return value;
}

void SkillConfig::ViceLevel::Fields(TableReader& r) { r.Opt("trainConds", trainConds).Opt("Desc", Desc); }

bool SkillConfig::IsAttack() const {
  using enum SKILL_TYPE;
  return skillType == PHYSICS_ATTACK || skillType == MAGIC_ATTACK || skillType == POISON_ATTACK;
}

int SkillConfig::ProficiencyFor(int vice_level) const {
  // Vice level 1 is row 0. A row without an SLD condition gives 0, just as a missing row does.
  const ViceLevel* row = FindAt(skillViceLevel, vice_level - 1);
  return row ? ConditionValue(row->trainConds, SKILL_CONDITION::SLD).value_or(0) : 0;
}

void SkillConfig::Fields(TableReader& r) {
  r("id", id)("name", name)("skillType", skillType)("skillSpellType", skillSpellType).Opt("vocation", vocation);
  r.Opt("isDelete", isDelete).Opt("skillClass", skillClass).Opt("commonCd", commonCd).Opt("dizzyUse", dizzyUse);
  r.Opt("radius", radius).Opt("skillViceLevel", skillViceLevel);
}

void SkillLevelConfig::Action::Fields(TableReader& r) {
  r.Opt("act", act).Opt("sound", sound).Opt("effect", effect).Opt("delay", delay);
}

std::vector<Consume> SkillLevelConfig::Consumes() const {
  std::vector<Consume> consumes;
  for (const SkillCondition& entry : trainConds) {
    // Conditions that are merely checked, such as a role level, are left out of the cost.
    if (entry.consume) consumes.push_back({.id = entry.value, .count = entry.count});
  }
  return consumes;
}

void SkillLevelConfig::Fields(TableReader& r) {
  r("name", name)("desc", desc)("iconID", iconID)("afterAtkWaitTime", afterAtkWaitTime);
  r.Opt("cooldownTime", cooldownTime).Opt("spellConds", spellConds).Opt("trainConds", trainConds);
  r.Opt("actions", actions).Opt("power", power);
  // This effect sits too deep for the field list, so it is taken from the raw value; without an id
  // there, hit_effect stays empty.
  const Value& effect = r.value()["actRange"][size_t{0}]["acts"][size_t{0}]["specialEffects"][size_t{0}];
  if (effect.Has("id")) hit_effect = effect["id"].AsInt();
}

std::shared_ptr<const SkillConfig> FindSkill(TableCache& tables, int skill_id) {
  return FirstRow(tables.GetIfAny(kSkillTables, skill_id));
}

std::shared_ptr<const SkillLevelConfig> FindSkillLevel(TableCache& tables, int skill_id, int level) {
  return FirstRow(tables.GetIfAny(kSkillLevelTables, skill_id, level));
}

}  // namespace tavo
