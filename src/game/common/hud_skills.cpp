/*
 * Sends questions about skills to the supplier that came last, while buttons and attack waits go
 * to the first entry that answers in key order.
 */
#include "game/common/hud_skills.h"

namespace tavo::HudSkills {
namespace {

Supplied<Skills>& Current() {
  static Supplied<Skills> skills;
  return skills;
}

}  // namespace

Handle Supply(Skills skills) { return Current().Supply(std::move(skills)); }

bool Has(int skill_id) { return Current().Ask(&Skills::has, false, skill_id); }
int Level(int skill_id) { return Current().Ask(&Skills::level, 0, skill_id); }
std::string Icon(int skill_id) { return Current().Ask(&Skills::icon, std::string(), skill_id); }
// The default fixes Ask's result type, so it is 0.0: a plain 0 would deduce int and cut a time of
// 12.7 to 12.
double CoolDown(int skill_id) { return Current().Ask(&Skills::cool_down, 0.0, skill_id); }
double GlobalCoolDown() { return Current().Ask(&Skills::global_cool_down, 0.0); }
int NormalAttack() { return Current().Ask(&Skills::normal_attack, 0); }
bool IsFirewall(int skill_id) { return Current().Ask(&Skills::firewall, false, skill_id); }
std::optional<SKILL_SPELL_TYPE> SpellType(int skill_id) {
  return Current().Ask(&Skills::spell_type, std::optional<SKILL_SPELL_TYPE>(), skill_id);
}
// Without a supplier the default CastCheck stands: not allowed, distance 0 and no message to show
// the player.
CastCheck Check(int skill_id) { return Current().Ask(&Skills::check, CastCheck(), skill_id); }

HubList<int, Button>& Buttons() {
  static HubList<int, Button> list;
  return list;
}

std::optional<SkillBarEntry> OnButton(int button) { return Buttons().FirstAnswer(button); }

HubList<int, AttackWait>& AttackWaits() {
  static HubList<int, AttackWait> list;
  return list;
}

double NextAttack() { return AttackWaits().FirstAnswer().value_or(0); }

}  // namespace tavo::HudSkills
