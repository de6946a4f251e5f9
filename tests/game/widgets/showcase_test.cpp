/*
 * Checks how a look is picked by sex and how a showcase swaps an effect and a role in one place.
 * The second test drives a single Showcase through all its changes, so its checks depend on the
 * calls before them.
 */
#include "game/widgets/showcase.h"

#include "core/render_unit.h"
#include "game/common/common_consts.h"
#include "game/role/role_data.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

TEST(ShowcaseTest, TheLookBySex) {
  const std::vector<int> pair{3001, 3002};
  EXPECT_EQ(BySex(pair, 0), 3001);
  EXPECT_EQ(BySex(pair, 1), 3002);
  // The sex is the index into the list, and a list too short for it gives 0.
  EXPECT_EQ(BySex(std::vector<int>{3001}, 1), 0);
  EXPECT_EQ(BySex({}, 0), 0);
}

class ShowcasePlayTest : public PlayingTest {};

TEST_F(ShowcasePlayTest, AnEffectOrTheRoleInTheRewardsLookOneAtATime) {
  Wait(0.5);
  const NodePtr stage = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
  Showcase show;
  show.Create({.x = 400, .y = 250, .w = 200, .h = 300, .parent = stage}, {.own_when_zero = true});
  show.ShowEffect(7);
  EXPECT_EQ(show.Effect(), 7);
  EXPECT_FALSE(show.ShowsRole());
  Wait(0.5);
  Shot("showcase_effect");

  const RoleData& role = RoleData::Instance();
  // Body 0 falls back to the role's own model because of own_when_zero.
  show.ShowRole({.body = 0, .weapon = 12});
  EXPECT_TRUE(show.ShowsRole());
  EXPECT_EQ(show.Look().body, role.GetAttr(OBJ_ATTR::ENTITY_MODEL_ID)) << "the role's own body";
  EXPECT_EQ(show.Look().weapon, 12);
  Wait(0.5);
  Shot("showcase_role");
  show.ShowEffect(7);  // back to the same effect: it shows again without starting over
  EXPECT_FALSE(show.ShowsRole());
  show.Hide();
  EXPECT_FALSE(show.ShowsRole());
}

}  // namespace
}  // namespace tavo
