/*
 * Picks the next skill for auto-play from fixed preferences for each profession, passing over what
 * cannot be cast now. GuajiCtrl asks for a buff before it looks for a target, so a lacking shield
 * goes ahead of an attack. Nothing is cast here: the caller turns the answer into a pending
 * attack.
 */
#include "game/guaji/auto_skills.h"

#include "base/lookup.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"

namespace tavo::AutoSkills {
namespace {

int Prof() { return static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF)); }

// Covers the skill's auto setting and SkillData's own check, and for the shield, skill 16, that no
// such buff is still running.
bool IsUsable(int skill_id) { return GuajiCtrl::CanAutoUseSkill(skill_id).allowed; }

// Usable, and the player's choice as the single-target or the group skill.
bool IsSetAndUsable(int skill_id) {
  const auto& choices = SettingData::SKILL(Prof());
  const auto [single, group] = SettingData::GetGuajiSkillData();
  const auto is = [skill_id](const int* chosen) { return chosen && *chosen == skill_id; };
  // A choice that is not found comes back null and matches no skill.
  return (is(FindAt(choices.single, single)) || is(FindAt(choices.group, group))) && IsUsable(skill_id);
}

bool IsRealMonster(const SceneObj& obj) {
  const auto* monster = dynamic_cast<const Monster*>(&obj);
  return monster && monster->IsRealMonster();
}

int ChooseForWarrior(const SceneObj& target, bool multi) {
  // The order is the preference: the first usable skill wins.
  for (const int skill_id : {123, 122, 16, 8, 7, 6, 9, 10}) {
    if (IsUsable(skill_id)) return skill_id;
  }
  if (multi && IsRealMonster(target) && IsUsable(4)) return 4;
  // 0 is a real answer here: DoAttackTarget tests whether the optional holds a value, not the
  // number, and casts it.
  return IsUsable(3) ? 3 : 0;
}

std::optional<int> ChooseForMage(bool multi) {
  struct Candidate {
    int skill_id, damage, multi_bonus;
    bool must_be_set = true;
  };
  // Against one target the scores are 5, 4, 3, 2, 1 in this order. Against several they are 15, 4,
  // 3, 12, 11, so with 32 unusable, 18 is taken before 83.
  constexpr Candidate kCandidates[] = {{32, 5, 10, false}, {83, 4, 0}, {12, 3, 0}, {18, 2, 10}, {17, 1, 10}};

  std::optional<int> best;
  int best_score = 0;
  for (const auto& [skill_id, damage, multi_bonus, must_be_set] : kCandidates) {
    const int score = damage + (multi ? multi_bonus : 0);
    // The score is compared first, so usability is only checked for a skill that would improve the
    // choice.
    if (score <= best_score || !(must_be_set ? IsSetAndUsable(skill_id) : IsUsable(skill_id))) continue;
    best = skill_id;
    best_score = score;
  }
  return best;
}

std::optional<int> ChooseForTaoist(const SceneObj& target, bool multi) {
  // A target in one of these tints takes no more poison.
  const int64_t tint = target.GetAttr(OBJ_ATTR::CREATURE_COLOR);
  const bool takes_poison = tint != 0xFF0000 && tint != 0xB1B1B1;

  if (IsUsable(33)) return 33;
  if (multi && takes_poison && IsSetAndUsable(27)) return 27;
  if (multi && IsRealMonster(target) && IsSetAndUsable(28)) return 28;
  if (IsSetAndUsable(22)) return 22;
  // Needs no choice in the settings, unlike 27, 28 and 22 above.
  if (takes_poison && IsUsable(23)) return 23;
  return std::nullopt;
}

}  // namespace

std::optional<int> ChooseAttack(const SceneObj& target) {
  const bool multi = GuajiCtrl::IsMultiTarget(target.GetLogicPos(), 1);
  if (Prof() == GameEnum::ROLE_PROF_1) return ChooseForWarrior(target, multi);
  if (Prof() == GameEnum::ROLE_PROF_2) return ChooseForMage(multi);
  if (Prof() == GameEnum::ROLE_PROF_3) return ChooseForTaoist(target, multi);
  return std::nullopt;
}

std::optional<int> ChooseBuff() {
  const MainRole& me = Scene::Instance().GetMainRole();
  if (Prof() == GameEnum::ROLE_PROF_3) {
    // The shield comes before the pet; with both lacking, the pet waits for a later call.
    if (!me.HasBuffByGroup(BUFF_GROUP::HUTISHU) && IsUsable(26)) return 26;
    if (!RoleData::Instance().IsEntityState(EntityState::StateOwnPet) && IsUsable(25)) return 25;
  } else if (Prof() != GameEnum::ROLE_PROF_2 && !me.HasBuffByGroup(BUFF_GROUP::HUTI_SHIELD) && IsUsable(16)) {
    // Reached by neither the second nor the third profession.
    return 16;
  }
  return std::nullopt;
}

}  // namespace tavo::AutoSkills
