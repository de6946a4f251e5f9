#include <gtest/gtest.h>

#include <string>

#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

struct RoleLevel : PlayedRole {
  int64_t Exp() const { return role.attr.GetWide(ACTOR_EXP_L); }
  int64_t Needed() const { return role.attr.GetWide(ACTOR_MAX_EXP_L); }
};

// Experience lifts a role up to the cap of its circle (the last cap past the table's end) and no further; what is
// gained there is kept, for the circle and the cycle to trade.
TEST_F(RoleLevel, ExperienceStopsAtTheCapOfTheCircleAndIsKept) {
  const struct {
    int circle;
    int cap;
  } kCases[] = {{0, 70}, {1, 75}, {2, 80}, {9, 80}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.circle);
    Gm("@circle " + std::to_string(c.circle));
    Gm("@level " + std::to_string(c.cap - 1));
    Gm("@addexp " + std::to_string(Needed()));
    ASSERT_EQ(role.Get(CREATURE_LEVEL), c.cap);
    EXPECT_EQ(Exp(), 0);
    const int64_t more = 3 * Needed() + 5;
    Gm("@addexp " + std::to_string(more));
    EXPECT_EQ(role.Get(CREATURE_LEVEL), c.cap);
    EXPECT_EQ(Exp(), more);
  }
}

TEST_F(RoleLevel, ARoleAboveItsCapKeepsItsLevelAndGainsOnlyExperience) {
  Gm("@level 75");
  const int64_t gained = Needed() + 1000;
  Gm("@addexp " + std::to_string(gained));
  EXPECT_EQ(role.Get(CREATURE_LEVEL), 75) << "circle 0 caps at 70, but a level is never taken away";
  EXPECT_EQ(Exp(), gained);
}

}  // namespace
}  // namespace tavo::sandbox
