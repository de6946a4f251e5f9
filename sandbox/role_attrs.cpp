#include "sandbox/role_attrs.h"

#include <algorithm>
#include <cmath>

#include "base/lookup.h"
#include "base/table_reader.h"
#include "config/role_cfg.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;
using Bonus = std::map<OBJ_ATTR, int64_t>;

struct Sources {
  static constexpr bool kKept = false;
  std::vector<AttrSource> all;
};

// What the sources have added to the role's attributes so far.
struct Applied {
  Bonus bonus;
};

// The role whose equipment and growth a cross server's copy counts; none for a role of this server.
struct MirrorOf {
  static constexpr bool kKept = false;  // a role of the other server, which each visit names again
  Role* home = nullptr;
};

constexpr OBJ_ATTR Shifted(OBJ_ATTR first, int steps) { return static_cast<OBJ_ATTR>(static_cast<int>(first) + steps); }

// The total that a flat amount adds to. The other codes count for the fight power alone.
std::optional<OBJ_ATTR> TotalOf(GAME_ATTRIBUTE_TYPE type) {
  using enum GAME_ATTRIBUTE_TYPE;
  if (type == MAX_HP_ADD) return CREATURE_MAX_HP_L;
  if (type == MAX_MP_ADD) return CREATURE_MAX_MP;
  // Every second code from here on matches the next attribute, up to the rate of dodging.
  const int offset = static_cast<int>(type) - static_cast<int>(PHYSICAL_ATTACK_MIN_ADD);
  const OBJ_ATTR total = Shifted(CREATURE_PHYSICAL_ATTACK_MIN, offset / 2);
  return offset >= 0 && offset % 2 == 0 && total <= CREATURE_DOGE_RATE ? std::optional(total) : std::nullopt;
}

Bonus Sum(GameServer& server, Role& role) {
  const int prof = std::clamp(BaseProf(static_cast<int>(role.Get(ACTOR_PROF))), 1, 3);
  const Valuation* valuation = FindIn(server.Tables().Keep(EquipValuation), prof);
  Bonus bonus;
  double power = 0;
  for (const AttrSource& source : server.State<Sources>().all) {
    for (const TypedAttr& attr : source(role)) {
      if (attr.job.value_or(prof) != prof) continue;
      if (const auto total = TotalOf(attr.type)) bonus[*total] += std::llround(attr.value);
      if (const double* unit = valuation ? FindIn(valuation->unit_values, attr.type) : nullptr)
        power += attr.value * *unit;
    }
  }
  bonus[ACTOR_BATTLE_POWER] = std::llround(power) * kPowerRate;
  // Weapons state physical attack only, and serve every profession.
  for (const OBJ_ATTR physical : {CREATURE_PHYSICAL_ATTACK_MIN, CREATURE_PHYSICAL_ATTACK_MAX}) {
    int64_t& own = bonus[Shifted(physical, 2 * (prof - 1))];
    own = std::max(own, bonus[physical]);
  }
  return bonus;
}

void Apply(Role& role, Bonus bonus) {
  Bonus change = bonus;
  for (const auto& [total, amount] : std::exchange(role.State<Applied>().bonus, std::move(bonus)))
    change[total] -= amount;
  for (const auto& [total, amount] : change) {
    if (amount == 0) continue;
    if (total == CREATURE_MAX_HP_L) {
      role.SetWide(total, std::max<int64_t>(role.attr.GetWide(total) + amount, 1));
    } else {
      role.Set(total, std::max<int64_t>(role.Get(total) + amount, 0));
    }
  }
}

}  // namespace

void AddAttrSource(GameServer& server, AttrSource source) { server.State<Sources>().all.push_back(std::move(source)); }

void RefreshAttrs(GameServer& server, Role& role) {
  Role* home = role.State<MirrorOf>().home;
  Apply(role, Sum(server, home ? *home : role));
  const int64_t max_hp = role.attr.GetWide(CREATURE_MAX_HP_L);
  if (role.attr.GetWide(CREATURE_HP_L) > max_hp) role.SetWide(CREATURE_HP_L, max_hp);
  if (role.Get(CREATURE_MP) > role.Get(CREATURE_MAX_MP)) role.Set(CREATURE_MP, role.Get(CREATURE_MAX_MP));
}

void SetBaseAttrs(GameServer& server, Role& role, const AttrSet& base) {
  Apply(role, {});
  for (const AttrEntry& entry : base) role.Set(entry.index, static_cast<int64_t>(entry.value));
  RefreshAttrs(server, role);
}

void MirrorAttrs(GameServer& server, Role& copy, Role& home) {
  copy.attr = home.attr;
  copy.State<Applied>() = home.State<Applied>();
  copy.State<MirrorOf>().home = &home;
  RefreshAttrs(server, copy);
}

}  // namespace tavo::sandbox
