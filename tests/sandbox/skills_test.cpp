#include <gtest/gtest.h>

#include <string>

#include "sandbox/accounts.h"
#include "sandbox/skills.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using Skills = PlayedRole;

// A new role is born with its own profession's special skill and without the other's: the first profession with
// 龙魂破, the second with 天火燎原, and the third, which has no entry of its own, with the first's.
TEST_F(Skills, ANewRoleHoldsTheSpecialSkillOfItsOwnProfession) {
  const struct {
    int prof;
    int own;
    int other;
  } kCases[] = {{1, 122, 123}, {2, 123, 122}, {3, 122, 123}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.prof);
    Role& born = CreateAccountRole(server, "prof" + std::to_string(c.prof), "s1.新人" + std::to_string(c.prof),
                                   c.prof, 0);
    ASSERT_EQ(born.Get(OBJ_ATTR::ACTOR_PROF), c.prof);
    EXPECT_NE(FindLearned(born, c.own), nullptr);
    EXPECT_EQ(FindLearned(born, c.other), nullptr);
    EXPECT_NE(FindLearned(born, NOT_SETING_SKILL[c.prof - 1]), nullptr);
  }
}

}  // namespace
}  // namespace tavo::sandbox
