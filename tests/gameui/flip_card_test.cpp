/*
 * Turns a two-sided card over and checks which side shows before the swap, after it and once the
 * turn has ended. Both tests use the fixture's two sides, which start back up, and their waits
 * rest on how long a turn takes, so a change of that time moves the checks too.
 */
#include "gameui/widgets/flip_card.h"

#include "core/render_unit.h"
#include "game/common/common_consts.h"
#include "gameui/xui.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

using Side = FlipCard::Side;

class FlipCardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const NodePtr stage = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
    face = stage->addChild(XUI::CreateLayout({600, 300}, {120, 160}));
    back = stage->addChild(XUI::CreateLayout({600, 300}, {120, 160}));
    card.SetSides(face, back);
  }
  NodePtr face, back;
  FlipCard card;
};

TEST_F(FlipCardTest, TheSidesSwapHalfwayAndTheEndComesBeforeTheTurnIsOver) {
  EXPECT_TRUE(back->isVisible());
  EXPECT_FALSE(face->isVisible());
  std::vector<bool> turning_at_end;
  // Records the turning state at the moment of the callback, so the one true expected below shows
  // that it ran once and before the card stopped turning.
  ASSERT_TRUE(card.Flip(Side::Face, [&] { turning_at_end.push_back(card.IsTurning()); }));
  EXPECT_FALSE(card.Flip(Side::Back)) << "a turning card refuses";
  Wait(0.3);
  EXPECT_TRUE(back->isVisible());
  EXPECT_FALSE(face->isVisible());
  EXPECT_LT(face->getScaleX(), 0) << "the face starts mirrored";
  Wait(0.2);
  EXPECT_FALSE(back->isVisible());
  EXPECT_TRUE(face->isVisible());
  Wait(0.4);
  EXPECT_THAT(turning_at_end, testing::ElementsAre(true));
  EXPECT_FALSE(card.IsTurning());
  EXPECT_EQ(card.Shown(), Side::Face);
  EXPECT_EQ(face->getScaleX(), 1);
  EXPECT_FALSE(card.Flip(Side::Face)) << "already face up";

  EXPECT_TRUE(card.Flip(Side::Back));
  Wait(0.9);
  EXPECT_TRUE(back->isVisible());
  EXPECT_FALSE(face->isVisible());
}

TEST_F(FlipCardTest, ACardThatGoesMidTurnCallsNothing) {
  int ended = 0;
  auto doomed = std::make_unique<FlipCard>();
  doomed->SetSides(face, back);
  doomed->Flip(Side::Face, [&] { ++ended; });
  Wait(0.3);
  // Destroyed between the swap's two halves; the wait after it is long enough for a whole turn to
  // have called back.
  doomed.reset();
  Wait(1);
  EXPECT_EQ(ended, 0);
  card.Show(Side::Face);  // the other card on the same sides still works
  EXPECT_TRUE(face->isVisible());
}

}  // namespace
}  // namespace tavo
