#include "game/widgets/slot_ring.h"

#include "core/render_unit.h"
#include "game/common/common_consts.h"
#include "gameui/xui.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;

TEST(SlotRingTest, CellsStandAtFractionsOfTheFreeRectangle) {
  // The box's eight: 80 cells in a 400 by 300 rectangle at (100, 50).
  const std::vector<Vec2> eight = RingCellCentres(Rect(100, 50, 400, 300), 80, kSquareRing8);
  ASSERT_EQ(eight.size(), 8u);
  EXPECT_EQ(eight[0], Vec2(140, 310));  // top left
  EXPECT_EQ(eight[1], Vec2(300, 310));  // top middle
  EXPECT_EQ(eight[3], Vec2(460, 200));  // right middle
  EXPECT_EQ(eight[6], Vec2(140, 90));   // bottom left
  // The treasure hunt's inner cells.
  const RingFraction inner[] = {{0.272f, 0.485f}, {0.725f, 0.485f}};
  const std::vector<Vec2> two = RingCellCentres(Rect(0, 0, 580, 380), 80, inner);
  EXPECT_NEAR(two[0].x, 500 * 0.272 + 40, 1e-3);
  EXPECT_NEAR(two[1].y, 300 * 0.485 + 40, 1e-3);
}

class SlotRingNodeTest : public GameTest {};

TEST_F(SlotRingNodeTest, HighlightRunsRoundAndStopsOnTheWonSlot) {
  const NodePtr stage = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
  SlotRing ring;
  ring.Create({.x = 300, .y = 200, .w = 400, .h = 300, .parent = stage}, kSquareRing8);
  ASSERT_EQ(ring.Count(), 8);
  ring.Cell(6).SetItem(1);
  const NodePtr frame = XUI::CreateLayout({0, 0}, {84, 84});
  ring.SetHighlight(frame);
  EXPECT_FALSE(frame->isVisible());

  std::vector<int> stopped;
  ring.Run(std::make_unique<PeriodRingRun>(8, 1, 6), [&](int slot) { stopped.push_back(slot); });
  Wait(0.2);
  EXPECT_TRUE(ring.IsRunning());
  EXPECT_TRUE(frame->isVisible());
  Wait(5);
  EXPECT_THAT(stopped, ElementsAre(6));
  EXPECT_FALSE(ring.IsRunning());
  EXPECT_EQ(ring.HighlightedSlot(), 6);
  EXPECT_EQ(frame->getPosition(), ring.Cell(6).GetView()->getBoundingBox().Center());

  // A new run replaces one that is going; the replaced one never calls back.
  ring.Run(std::make_unique<SquareRingRun>(8, 2), [&](int slot) { stopped.push_back(-slot); });
  Wait(0.3);
  ring.Run(std::make_unique<SquareRingRun>(8, 3), [&](int slot) { stopped.push_back(slot); });
  Wait(5);
  EXPECT_THAT(stopped, ElementsAre(6, 3));

  ring.CreateOnCircle(stage, {300, 200}, 170, 10);
  EXPECT_EQ(ring.Count(), 10);
  EXPECT_NEAR(ring.Cell(1).GetView()->getBoundingBox().Center().y, 370, 1e-3);
}

// A run that stops on its second tick and tells when it is freed.
class TwoTickRun : public RingRun {
 public:
  explicit TwoTickRun(bool* freed) : freed_(freed) {}
  ~TwoTickRun() override { *freed_ = true; }
  double Interval() const override { return 0.05; }
  std::optional<int> Tick() override { return ++ticks_; }
  bool Stopped() const override { return ticks_ >= 2; }

 private:
  bool* freed_;
  int ticks_ = 0;
};

TEST_F(SlotRingNodeTest, TheFinishedRunOutlivesItsCallbackWhichMayStartTheNext) {
  const NodePtr stage = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
  SlotRing ring;
  ring.Create({.x = 300, .y = 200, .w = 400, .h = 300, .parent = stage}, kSquareRing8);
  bool first_freed = false;
  bool second_freed = false;
  auto first = std::make_unique<TwoTickRun>(&first_freed);
  const TwoTickRun* seen = first.get();
  std::vector<int> stopped;
  ring.Run(std::move(first), [&](int slot) {
    // The run is still there to read, and the ring no longer counts it as going.
    EXPECT_FALSE(first_freed);
    EXPECT_TRUE(seen->Stopped());
    EXPECT_FALSE(ring.IsRunning());
    stopped.push_back(slot);
    ring.Run(std::make_unique<TwoTickRun>(&second_freed), [&](int next) { stopped.push_back(-next); });
  });
  Wait(0.12);
  EXPECT_TRUE(first_freed);
  EXPECT_TRUE(ring.IsRunning());
  Wait(0.2);
  EXPECT_THAT(stopped, ElementsAre(2, -2));
  EXPECT_TRUE(second_freed);
  EXPECT_FALSE(ring.IsRunning());
}

}  // namespace
}  // namespace tavo
