/*
 * Filters the synthesis config for one compose type down to the groups and recipes open to the
 * role, and asks the bag how often a recipe can be paid for. The limits are tested from the
 * outside in: type, group, recipe. The dots for a group and for the whole type both rest on
 * GetSecondPoint.
 */
#include "game/horoscope/horoscope_compose.h"

#include <algorithm>

#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo::HoroscopeCompose {
namespace {

struct RoleState {
  int level = 0, circle = 0, days = 0, sex = 0;
};

// Without role data all values are 0, and the limits are tested against that.
RoleState Now() {
  if (!RoleData::Find()) return {};
  const RoleData& role = RoleData::Instance();
  return {role.GetLevel(), role.GetCircle(), OtherData::GetOpenServerDays(),
          static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_SEX))};
}

bool Met(const SynthesisOpenLimit& limit, const RoleState& role) {
  return limit.Met(role.level, role.circle, role.days, role.sex);
}

}  // namespace

const SynthesisType* GetType() { return FindIn(Config(ItemSynthesisConfig), kComposeType); }

std::vector<Group> GetNewComposeData() {
  std::vector<Group> groups;
  const SynthesisType* type = GetType();
  const RoleState role = Now();
  if (!type || !Met(type->openlimit, role)) return groups;
  for (int g = 0; g < std::ssize(type->list); ++g) {
    const SynthesisGroup& group = type->list[g];
    if (!Met(group.openlimit, role)) continue;
    // Numbers are config positions and survive the filter: with group 1 closed, the first entry is
    // numbered 2.
    Group shown{.index = g + 1,
                .name = group.name,
                .color = group.color.empty() ? "ffffff" : group.color,
                .min_num = group.min_num};
    for (int r = 0; r < std::ssize(group.itemList); ++r) {
      if (Met(group.itemList[r].openlimit, role)) shown.recipes.push_back({g + 1, r + 1, group.itemList[r]});
    }
    // A group with no open recipe is still listed.
    groups.push_back(std::move(shown));
  }
  return groups;
}

std::pair<bool, int64_t> GetSecondPoint(const SynthesisRecipe& recipe) {
  // A recipe marked isClient or without a cost never counts as makeable, whatever the bag holds.
  if (recipe.openlimit.isClient || recipe.consume.empty()) return {false, 0};
  const int64_t times = BagData::GetConsumeNum(recipe.consume);
  return {times > 0, times};
}

bool GetChildpoint(const Group& group) {
  return std::ranges::any_of(group.recipes, [](const Recipe& recipe) { return GetSecondPoint(recipe.row).first; });
}

bool GetTreepoint() {
  const auto groups = GetNewComposeData();
  return std::ranges::any_of(groups, [](const Group& group) { return GetChildpoint(group); });
}

}  // namespace tavo::HoroscopeCompose
