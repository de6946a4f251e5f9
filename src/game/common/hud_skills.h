// What the HUD's skill buttons ask: of the skills, whether the role has one, its icon, cool-down, spell type and
// whether it may be cast now; of the player's options, what each button holds; of the fights, when the role may
// attack again. The skills' controller supplies their answers and fires SKILLS_CHANGE when they change, so the HUD
// names neither the skills nor the settings. The main role asks the same as it casts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/handle.h"
#include "config/skill_cfg.h"
#include "game/common/hub_list.h"
#include "game/common/skill_bar_entry.h"

namespace tavo::HudSkills {

// Whether a skill may be cast now: how far it reaches, and the markup that tells the player why not.
struct CastCheck {
  bool allowed = false;
  int distance = 0;
  std::string message;
};

// What the skills answer; a member left empty answers as for a role that has no skill.
struct Skills {
  std::function<bool(int skill_id)> has;
  // The level learnt; 0 for a skill that the role does not have.
  std::function<int(int skill_id)> level;
  std::function<std::string(int skill_id)> icon;
  // The ends of the skill's cool-down and of the shared one, on the game clock.
  std::function<double(int skill_id)> cool_down;
  std::function<double()> global_cool_down;
  std::function<int()> normal_attack;
  // The area skill whose button shows a wall of fire.
  std::function<bool(int skill_id)> firewall;
  std::function<std::optional<SKILL_SPELL_TYPE>(int skill_id)> spell_type;
  // Whether the player may cast it now, the shared cool-down aside.
  std::function<CastCheck(int skill_id)> check;
};

// Holds the answers while the handle lasts; the latest supplier wins.
Handle Supply(Skills skills);

bool Has(int skill_id);
int Level(int skill_id);
std::string Icon(int skill_id);
double CoolDown(int skill_id);
double GlobalCoolDown();
int NormalAttack();
bool IsFirewall(int skill_id);
std::optional<SKILL_SPELL_TYPE> SpellType(int skill_id);
CastCheck Check(int skill_id);

// The role's skills, their levels or cool-downs changed.
inline constexpr Event<> SKILLS_CHANGE{"hud_skills_change"};

// What the player put on a skill button: 0 is the separate one, 1 to 8 those of the wheel. By place (the settings 0);
// the first that answers wins, and a button that no one answers for is empty.
using Button = std::optional<SkillBarEntry>(int button);
HubList<int, Button>& Buttons();
std::optional<SkillBarEntry> OnButton(int button);

// The game time before which the role may not attack again, by place (the fights 0); the first that answers wins, and
// none is 0.
using AttackWait = std::optional<double>();
HubList<int, AttackWait>& AttackWaits();
double NextAttack();

}  // namespace tavo::HudSkills
