// A role's skills, and what a fight asks of them.
//
//   if (const auto cast = CastSkill(server, role, request.skill_id)) damage = attack * cast->power / 100;
#pragma once

#include "config/skill_cfg.h"
#include "protocolcommon/skill_record.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {

struct Cast {
  SkillRecord skill;
  std::shared_ptr<const SkillConfig> config;      // Its kind, its aim and the radius that it strikes.
  std::shared_ptr<const SkillLevelConfig> level;  // Its hit_effect.
  int range = 1;                                  // Tiles.
  int power = 0;  // Percent of the caster's attack, with vice level and passive skills. Skill 21 heals as much.
};

// Null for a skill that the role has not learned.
const SkillRecord* FindLearned(Role& role, int skill_id);
// How many skills the role has learned, as its skill page lists them.
int LearnedSkillCount(Role& role);
// Learns it or raises it by a level, for free, and tells the client. False at its last level.
bool LearnSkill(GameServer& server, Role& role, int skill_id);
// Takes the MP, starts the skill's own cooldown and adds proficiency; the echo and the damage are the caller's.
// Nothing, and no change, for a skill that is not learned, passive, cooling down or too dear.
std::optional<Cast> CastSkill(GameServer& server, Role& role, int skill_id);

}  // namespace tavo::sandbox
