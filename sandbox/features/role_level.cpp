// What a new role starts with, its levels, and the GM words for level, circle and money.
#include "sandbox/role_level.h"

#include <algorithm>

#include "base/table_reader.h"
#include "config/award.h"
#include "config/boss_condition.h"
#include "config/level_cfg.h"
#include "config/role_cfg.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/game_server.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

// Bounds the GM word for the circle only; LevelCap copes with circles beyond its own list by
// itself.
constexpr int64_t kMaxCircle = 99;

const std::vector<RoleExpRow>& Levels(GameServer& server) { return server.Tables().Keep(kRoleExpAuto).exp_config; }

// The maxima are rebuilt first, because HP and mana are then filled up to them. Every call
// therefore heals the role completely, on a level change as well as on a circle change.
void ApplyBaseAttrs(GameServer& server, Role& role) {
  SetBaseAttrs(server, role, BaseAttrs(role));
  role.SetWide(CREATURE_HP_L, role.attr.GetWide(CREATURE_MAX_HP_L));
  role.Set(CREATURE_MP, role.Get(CREATURE_MAX_MP));
}

// Whatever the role was created with stays.
void Equip(GameServer& server, Role& role) {
  // The copy is needed because the next statement replaces the whole set. It is merged twice: once
  // over the defaults, so that SetLevel sees the given profession, circle and level, and again
  // after SetLevel has overwritten some attributes.
  const AttrSet given = role.attr;
  role.attr = {{ACTOR_PROF, GameEnum::ROLE_PROF_1},
               {CREATURE_LEVEL, 1},
               {ENTITY_DIR, 4},
               {CREATURE_MOVE_SPEED, 300},
               {CREATURE_ATTACK_SPEED, 800},
               {ACTOR_BIND_COIN, 10000},
               {ACTOR_COIN, 10000},
               {ACTOR_BIND_GOLD, 200},
               {ACTOR_GOLD, 100}};
  role.attr.Merge(given);
  // Profession and sex make one number: profession 2 with sex 1 gives model 21.
  role.Set(ENTITY_MODEL_ID, role.Get(ACTOR_PROF) * 10 + role.Get(ACTOR_SEX));
  SetLevel(server, role, role.Get(CREATURE_LEVEL));
  // SetLevel has just zeroed the experience and refilled HP and mana; this puts back such values
  // where the creator supplied them.
  role.attr.Merge(given);
}

}  // namespace

AttrSet BaseAttrs(const Role& role) {
  // A circle weighs as much as 20 levels: level 65 in circle 1 has rank 85, hence 100 + 20 * 85 =
  // 1800 mana.
  const int64_t rank = role.Get(CREATURE_LEVEL) + 20 * role.Get(ACTOR_CIRCLE);
  // The clamp keeps the enum arithmetic below within three pairs. Each pair lies 2 past the one
  // before, so profession 3 starts 4 past the physical minimum, and the order of those enum values
  // must not change.
  const int prof = std::clamp(BaseProf(static_cast<int>(role.Get(ACTOR_PROF))), 1, 3);
  // Each profession has its own pair of attack attributes.
  const auto attack_min = static_cast<OBJ_ATTR>(static_cast<int>(CREATURE_PHYSICAL_ATTACK_MIN) + 2 * (prof - 1));
  const auto attack_max = static_cast<OBJ_ATTR>(static_cast<int>(attack_min) + 1);

  // Mana is a pool for skills and counts for no fight power. The rest starts at 0: the level's row and the
  // features add to it, and the fight power is theirs.
  AttrSet attr = {{CREATURE_MAX_MP, static_cast<double>(100 + 20 * rank)},
                  {CREATURE_PHYSICAL_ATTACK_MIN, 0},
                  {CREATURE_PHYSICAL_ATTACK_MAX, 0},
                  {attack_min, 0},
                  {attack_max, 0},
                  {CREATURE_PHYSICAL_DEFENCE_MIN, 0},
                  {CREATURE_PHYSICAL_DEFENCE_MAX, 0},
                  {CREATURE_HIT_RATE, 0},
                  {CREATURE_DOGE_RATE, 0},
                  {ACTOR_BATTLE_POWER, 0}};
  attr.SetWide(CREATURE_MAX_HP_L, 0);
  return attr;
}

// Uses the first table row's levels alone. A level beyond them takes the last one: with 80 rows,
// level 90 reads row 80. The empty check must come first, since front() and a clamp between 1 and
// 0 are both undefined.
std::vector<TypedAttr> LevelAttrs(GameServer& server, const Role& role) {
  const auto& table = server.Tables().Keep(VocationConfig);
  if (table.empty() || table.front().levelProp.empty()) return {};
  const auto& rows = table.front().levelProp;
  const int64_t level = std::clamp<int64_t>(role.Get(CREATURE_LEVEL), 1, std::ssize(rows));
  return LevelPropAttrs(rows[static_cast<size_t>(level - 1)]);
}

// Sets the level outright, whatever the circle's cap, and discards the experience gained so far.
// Callers that want to keep some must write it afterwards, as AddExp does.
void SetLevel(GameServer& server, Role& role, int64_t level) {
  const auto& levels = Levels(server);
  if (levels.empty()) return;
  level = std::clamp<int64_t>(level, 1, std::ssize(levels));
  role.Set(CREATURE_LEVEL, level);
  // The highest level reached never falls here, even when the level itself is lowered.
  role.Set(PROP_ACTOR_ONCE_MAX_LEVEL, std::max(level, role.Get(PROP_ACTOR_ONCE_MAX_LEVEL)));
  role.SetWide(ACTOR_EXP_L, 0);
  role.SetWide(ACTOR_MAX_EXP_L, levels[level - 1].exp);
  ApplyBaseAttrs(server, role);
}

// The list is indexed by circle, and circles past its end share the last cap: with caps 80, 100
// and 120, circle 5 gets 120. Without a list there is no cap, and AddExp falls back to the number
// of levels.
std::optional<int64_t> LevelCap(GameServer& server, const Role& role) {
  const std::vector<int>& caps = server.Tables().Keep(GlobalConfig).maxLevel;
  if (caps.empty()) return std::nullopt;
  const int64_t circle = std::max<int64_t>(role.Get(ACTOR_CIRCLE), 0);
  return caps[static_cast<size_t>(std::min<int64_t>(circle, std::ssize(caps) - 1))];
}

// Adds the gain to what is held and pays for levels one by one. If levels 1 and 2 cost 100 and
// 300, a level 1 role holding 50 that gains 400 has 450, pays both and stands at level 3 with 50
// left.
void AddExp(GameServer& server, Role& role, int64_t exp) {
  const auto& levels = Levels(server);
  int64_t level = role.Get(CREATURE_LEVEL);
  // At the cap of its circle, or at the last level, the role keeps gaining experience: the circle and the cycle
  // trade it for their cultivation.
  const int64_t top = std::min<int64_t>(std::ssize(levels), LevelCap(server, role).value_or(std::ssize(levels)));
  // A negative gain counts as 0, so this can't take experience away.
  exp = std::max<int64_t>(exp, 0) + role.attr.GetWide(ACTOR_EXP_L);
  while (level >= 1 && level < top && exp >= levels[level - 1].exp) exp -= levels[level++ - 1].exp;
  // SetLevel resets the experience to 0, so the remainder has to be stored after it. Without a
  // level change it is skipped, and HP and mana aren't refilled.
  if (level != role.Get(CREATURE_LEVEL)) SetLevel(server, role, level);
  role.SetWide(ACTOR_EXP_L, exp);
}

int64_t LevelExp(GameServer& server, int64_t level) {
  const auto& levels = Levels(server);
  return levels.empty() ? 0 : levels[static_cast<size_t>(std::clamp<int64_t>(level, 1, std::ssize(levels)) - 1)].exp;
}

void InstallRoleLevel(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return LevelAttrs(server, role); });
  server.OnRoleCreated([&](Role& role) { Equip(server, role); });

  server.Gm("level N", [&](Role& role, const GmArgs& args) { SetLevel(server, role, args.Int(0, 1)); });
  server.Gm("addexp N", [&](Role& role, const GmArgs& args) { AddExp(server, role, args.Int(0)); });
  server.Gm("circle N", [&](Role& role, const GmArgs& args) {
    role.Set(ACTOR_CIRCLE, std::clamp<int64_t>(args.Int(0), 0, kMaxCircle));
    // Mana depends on the circle through the rank, so it is worked out again.
    ApplyBaseAttrs(server, role);
  });
  // The type is a MoneyType that an attribute holds, and the amount may be negative.
  server.Gm("addmoney TYPE N", [](Role& role, const GmArgs& args) {
    const auto type = static_cast<MoneyType>(args.Int(0, -1));
    const auto money = type == MoneyType::RedDiamond ? std::optional(ACTOR_RED_DIAMONDS) : MoneyType2AttrName(type);
    if (!money) return role.Hint("没有这种货币：0 绑定金币，1 金币，2 绑定钻石，3 钻石，5 荣誉，10 红钻");
    // The amount is bounded before the addition, so that a huge argument can't overflow the sum;
    // the second clamp then keeps the balance from going below 0 or over the limit.
    const int64_t amount = std::clamp(args.Int(1), -kMaxMoney, kMaxMoney);
    role.Set(*money, std::clamp<int64_t>(role.Get(*money) + amount, 0, kMaxMoney));
  });
}

// The level is tested first, so a role short of both is told of its level only.
std::string UnmetLevelOrCircle(const Role& role, const BossCondition& condition) {
  if (condition.level > role.Get(OBJ_ATTR::CREATURE_LEVEL)) return "人物等级不足";
  if (condition.circle > role.Get(OBJ_ATTR::ACTOR_CIRCLE)) return "转生等级不足";
  return "";
}

}  // namespace tavo::sandbox
