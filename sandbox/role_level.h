// A role's level, and the attributes that follow from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/attr_set.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {
struct BossCondition;
}

namespace tavo::sandbox {

class GameServer;
class Role;

// The most that a role holds of one currency.
inline constexpr int64_t kMaxMoney = 4'000'000'000;

// What the role has before the attribute sources add to it: its mana by level and circle, and 0 for the totals that
// the sources make.
AttrSet BaseAttrs(const Role& role);
// What the role's level gives by the level table, as the level page shows it; past the table's last row, that row.
std::vector<TypedAttr> LevelAttrs(GameServer& server, const Role& role);

// Also heals the role.
void SetLevel(GameServer& server, Role& role, int64_t level);
// The level that a role of its rebirth circle cannot pass; none without the table.
std::optional<int64_t> LevelCap(GameServer& server, const Role& role);
// With as many levels as that makes, up to that cap.
void AddExp(GameServer& server, Role& role, int64_t exp);
// The experience that takes a role from the level to the next by the level table; past its last row, that row's.
int64_t LevelExp(GameServer& server, int64_t level);

// The first of a boss's conditions that the role misses, in the words of the trial's checks: its level, then its
// rebirth circle. Empty when the role meets them.
std::string UnmetLevelOrCircle(const Role& role, const BossCondition& condition);

}  // namespace tavo::sandbox
