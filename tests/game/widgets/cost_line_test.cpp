#include "game/widgets/cost_line.h"

#include "core/render_unit.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/item/base_cell.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kAtonement = 6096;

TEST(CostLineTest, RequirementsAreCheckedInOrderAndListedByKind) {
  const std::string green = COLORSTR::GREEN;
  const std::string red = COLORSTR::RED;
  struct Case {
    Requirement need;
    ComposeRole role;
    RequirementKind first;
    std::string lines;
    std::string opens;
  };
  const Case cases[] = {
      // Nothing asked: nothing listed, and nothing blocks.
      {{}, {.level = 1}, RequirementKind::None, "", ""},
      // A trial floor: level met, circle short, wing 25 is stage 3 star 2.
      {{.level = 60, .circle = 2, .wing = 25},
       {.level = 70, .circle = 1, .wing = 30},
       RequirementKind::Circle,
       "{color;" + green + ";等级达到60级\n}{color;" + red + ";转生达到2转\n}{color;" + green + ";翅膀达到3阶2星\n}",
       "2转60级开放"},
      // Wing level 23 is a whole stage, 3 with no star.
      {{.wing = 23}, {}, RequirementKind::Wing, "{color;" + red + ";翅膀达到3阶\n}", ""},
      // The arena's: open day, circle, level.
      {{.level = 50, .circle = 1, .open_day = 3},
       {.level = 40, .circle = 0, .open_days = 2},
       RequirementKind::Level,
       "{color;" + red + ";等级达到50级\n}{color;" + red + ";转生达到1转\n}{color;" + red + ";开服第3天\n}",
       "开服第3天1转50级开放"},
      {{.open_day = 3}, {.open_days = 3}, RequirementKind::None, "{color;" + green + ";开服第3天\n}", "开服第3天开放"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstUnmet(c.need, c.role), c.first) << c.opens;
    EXPECT_EQ(RequirementLines(c.need, c.role), c.lines) << c.opens;
    EXPECT_EQ(OpensText(c.need), c.opens);
  }
  EXPECT_EQ(RequirementLines(cases[1].need, cases[1].role, true), "{color;" + red + ";转生达到2转\n}");
  EXPECT_STREQ(ShortText(RequirementKind::Circle), "转生等级不足");
  EXPECT_STREQ(ShortText(RequirementKind::None), "");
}

TEST(CostLineTest, HeldNeededForms) {
  const CostState enough{.held = 5, .needed = 3};
  const CostState short_of{.held = 1, .needed = 3};
  EXPECT_EQ(HeldNeeded(enough), "5/3");
  EXPECT_EQ(HeldNeeded(short_of, CostForm::Parens), "(1/3)");
  EXPECT_EQ(HeldNeeded(short_of, CostForm::Rich), std::string("{color;") + COLORSTR::RED + ";1}/3");
  EXPECT_EQ(HeldNeeded(enough, CostForm::RichAll), std::string("{color;") + COLORSTR::GREEN + ";5/3}");
  EXPECT_TRUE((CostState{.held = 0, .needed = 0}.Enough()));
  EXPECT_FALSE((CostState{.held = 9, .needed = 0, .counted = false}.Enough())) << "a row without a count";
}

class CostLinePlayTest : public PlayingTest {};

TEST_F(CostLinePlayTest, TheCellFollowsTheBagAndAShortCostOpensItsTipAndSendsNothing) {
  const NodePtr stage = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
  CostCell cost({.x = 300, .y = 300, .w = 80, .h = 80, .parent = stage});
  const Consume three{.id = kAtonement, .count = 3};
  cost.SetCost(three);
  EXPECT_FALSE(cost.Enough());
  EXPECT_EQ(cost.State().held, 0);
  EXPECT_THAT(Texts(), Has("0/3"));

  const size_t before = Texts().size();
  EXPECT_FALSE(PayOrShowWays(std::vector{three}));
  Wait(0.5);
  EXPECT_GT(Texts().size(), before) << "the tip on how to get it";

  Give(kAtonement, 4);
  cost.Refresh();
  EXPECT_TRUE(cost.Enough());
  EXPECT_THAT(Texts(), Has("4/3"));
  EXPECT_TRUE(PayOrShowWays(std::vector{three}));
  EXPECT_FALSE(PayOrShowWays({})) << "nothing to pay is not a cost that is covered";

  cost.SetCost(std::nullopt);
  EXPECT_FALSE(cost.Enough());
  EXPECT_THAT(Texts(), testing::Not(Has("4/3")));
}

}  // namespace
}  // namespace tavo
