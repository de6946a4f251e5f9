// Learning, raising and casting skills.
#include "sandbox/skills.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/item_show_cfg.h"
#include "protocolcommon/protocol/protocol_209_skill.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

// By profession. They are taught after the first list, so that the client puts them on its skill bar.
constexpr int kFirstSkills[][2] = {{4, 6}, {17, 11}, {28, 21}};
// It and the next two teach whichever skill of their profession comes next.
constexpr int kProfessionBook = 7101;
// A client's clock may run a little ahead.
constexpr double kCooldownSlack = 0.3;
// Added per vice level, summed over every skill that counts for the cast: with 4 levels in all, a
// power of 200 becomes 200 * (100 + 5 * 4) / 100 = 240.
constexpr int kPercentPerViceLevel = 5;

struct Skills {
  std::map<int, SkillRecord> learned;
  // Set by the first request for the skill list, not by learning, so that the lessons of
  // kFirstSkills are given once.
  bool first_taught = false;
};

std::map<int, SkillRecord>& Learned(Role& role) { return role.State<Skills>().learned; }

// The clamp lets callers index per-profession tables such as kFirstSkills by prof - 1 without a
// check of their own.
int ProfOf(const Role& role) { return std::clamp(BaseProf(static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF))), 1, 3); }

// Each profession is born with its own special skill; one without an entry has the first.
int BornSpecialSkill(const Role& role) {
  const int prof = ProfOf(role);
  return prof <= std::ssize(SPECIAL_SKILL_LIST) ? SPECIAL_SKILL_LIST[prof - 1] : SPECIAL_SKILL_LIST.front();
}

void SendList(Role& role) {
  SCSkillListInfoAck message;
  for (const auto& [id, skill] : Learned(role)) message.skill_list.push_back(skill);
  role.Send(message);
}

// A skill not yet learned asks for level 1, one at level 3 for level 4. Null means that there is
// nothing further to learn, and both ways of learning stop on it.
std::shared_ptr<const SkillLevelConfig> NextLevel(GameServer& server, Role& role, int skill_id) {
  const SkillRecord* skill = FindLearned(role, skill_id);
  return FindSkillLevel(server.Tables(), skill_id, skill ? skill->skill_level + 1 : 1);
}

// The conditions on vocation (0 is open to all) and role level are checked here alone. LearnSkill
// asks only for a next level, so skills given at creation or by a GM line pass over them.
bool LearnFromBook(GameServer& server, Role& role, int skill_id) {
  const auto config = FindSkill(server.Tables(), skill_id);
  const auto next = NextLevel(server, role, skill_id);
  if (!config || !next || (config->vocation != 0 && config->vocation != ProfOf(role))) return false;
  return role.Get(OBJ_ATTR::CREATURE_LEVEL) >= ConditionValue(next->trainConds, SKILL_CONDITION::LEVEL).value_or(0) &&
         LearnSkill(server, role, skill_id);
}

void InstallBooks(GameServer& server) {
  for (const auto& [book, skill_id] : server.Tables().Keep(CleintItemShowCfg).skill_of_book) {
    // The id is copied because the handler outlives the loop's binding.
    OnUseItem(server, book, [&server, id = skill_id](Role& role, const ItemDataWrapper&, int count) {
      return count == 1 && LearnFromBook(server, role, id);
    });
  }
  for (int prof = 1; prof <= std::ssize(ALL_SKILL_LIST); ++prof) {
    OnUseItem(server, kProfessionBook + prof - 1, [&server, prof](Role& role, const ItemDataWrapper&, int count) {
      // Learned skills are passed over, so this book never raises a level. any_of stops at the
      // first success: one book teaches one skill, and a skill refused for its level or vocation
      // gives way to the next in the list.
      const auto learn = [&](int id) { return !FindLearned(role, id) && LearnFromBook(server, role, id); };
      return count == 1 && prof == ProfOf(role) && std::ranges::any_of(ALL_SKILL_LIST[prof - 1], learn);
    });
  }
}

void RaiseViceLevel(GameServer& server, Role& role, int skill_id) {
  SkillRecord* skill = FindIn(Learned(role), skill_id);
  if (!skill) return;
  // The cost is that of the level being reached, and zero or less bars the rise. With a cost of
  // 100, 130 proficiency becomes 30 and one level; a further level takes another request.
  const int need = FindSkill(server.Tables(), skill_id)->ProficiencyFor(skill->skill_sub_level + 1);
  if (need <= 0 || skill->skill_exp < need) return;
  skill->skill_exp -= need;
  ++skill->skill_sub_level;
  SendList(role);
}

// Only the counter moves here; the vice level waits for RaiseViceLevel, however much has gathered.
void AddProficiency(Role& role, SkillRecord& skill, int amount) {
  skill.skill_exp += amount;
  role.Send(SCSkillExpChange{.skill_id = skill.skill_id, .skill_exp = skill.skill_exp});
}

}  // namespace

const SkillRecord* FindLearned(Role& role, int skill_id) { return FindIn(Learned(role), skill_id); }

int LearnedSkillCount(Role& role) { return static_cast<int>(Learned(role).size()); }

bool LearnSkill(GameServer& server, Role& role, int skill_id) {
  // This must come before try_emplace, which would otherwise leave a record for a skill that has
  // no such level.
  if (!NextLevel(server, role, skill_id)) return false;
  // For a learned skill this keeps the record with its proficiency and cooldown, so the same call
  // both teaches and raises.
  const auto it = Learned(role).try_emplace(skill_id, SkillRecord{.skill_id = skill_id, .skill_sub_level = 1}).first;
  ++it->second.skill_level;
  SendList(role);
  return true;
}

std::optional<Cast> CastSkill(GameServer& server, Role& role, int skill_id) {
  SkillRecord* skill = FindIn(Learned(role), skill_id);
  // skill_cd is the time at which the skill is ready again, in server seconds. Ready at 100.0, it
  // can be cast at 99.8 but not at 99.5.
  if (!skill || skill->skill_cd > server.Now() + kCooldownSlack) return std::nullopt;
  const auto config = FindSkill(server.Tables(), skill_id);
  const auto level = FindSkillLevel(server.Tables(), skill_id, skill->skill_level);
  const int mp = ConditionValue(level->spellConds, SKILL_CONDITION::MP).value_or(0);
  // Mana is spent by the last check, after the passive test has had its chance to stop the cast,
  // so a refused cast costs nothing.
  if (config->skillType == SKILL_TYPE::PASSIVE || (mp > 0 && !role.Spend(OBJ_ATTR::CREATURE_MP, mp)))
    return std::nullopt;

  // The table holds milliseconds: 1500 makes the skill ready 1.5 seconds from now, even if the
  // slack let this cast come early.
  skill->skill_cd = server.Now() + level->cooldownTime / 1000.0;
  // Passive skills strengthen every cast, and are trained by it.
  int vice_levels = 0;
  for (auto& [id, other] : Learned(role)) {
    // The cast skill counts along with the passive ones, so its own vice level adds power and it
    // gains proficiency too.
    if (id != skill_id && FindSkill(server.Tables(), id)->skillType != SKILL_TYPE::PASSIVE) continue;
    vice_levels += other.skill_sub_level;
    AddProficiency(role, other, 1);
  }
  return Cast{*skill, config, level, ConditionValue(level->spellConds, SKILL_CONDITION::DISTANCE).value_or(1),
              level->power * (100 + kPercentPerViceLevel * vice_levels) / 100};
}

void InstallSkills(GameServer& server) {
  server.OnRoleCreated([&](Role& role) {
    LearnSkill(server, role, NOT_SETING_SKILL[ProfOf(role) - 1]);
    LearnSkill(server, role, BornSpecialSkill(role));
  });
  // A visitor to a cross server brings the skills it learned at home, so that none reaches its client there as
  // newly learned and takes a free cell of the skill bar.
  server.OnRoleVisits([](Role& here, Role& home) { here.ShareState<Skills>(home); });
  server.On<CSSkillInfoReq>([&](Role& role, const CSSkillInfoReq&) {
    SendList(role);
    if (std::exchange(role.State<Skills>().first_taught, true)) return;
    for (const int id : kFirstSkills[ProfOf(role) - 1]) {
      // Without this test a skill already known would go up a level, since LearnSkill raises what
      // it finds.
      if (!FindLearned(role, id)) LearnSkill(server, role, id);
    }
  });
  server.On<CSUpSkillReq>(
      [&](Role& role, const CSUpSkillReq& request) { RaiseViceLevel(server, role, request.skill_id); });
  InstallBooks(server);

  server.Gm("skill ID",
            [&](Role& role, const GmArgs& args) { LearnSkill(server, role, static_cast<int>(args.Int(0))); });
  server.Gm("skillexp ID N", [](Role& role, const GmArgs& args) {
    SkillRecord* skill = FindIn(Learned(role), static_cast<int>(args.Int(0)));
    // Clamped while still 64 bits wide, so that a huge argument cannot wrap in the cast and a
    // negative one takes nothing away.
    if (skill) AddProficiency(role, *skill, static_cast<int>(std::clamp<int64_t>(args.Int(1), 0, 100'000)));
  });
}

}  // namespace tavo::sandbox
