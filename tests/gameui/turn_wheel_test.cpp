#include "gameui/widgets/turn_wheel.h"

#include <cmath>

#include "core/render_unit.h"
#include "game/common/common_consts.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

TEST(TurnWheelTest, LandingsMakeNineTurnsAndRestOnTheirSlot) {
  struct Case {
    double rotation;
    double rest;
    double degrees;
    double seconds;
  };
  // The welfare wheel's ten slots, the rotary table's twelve, the tower's arrow 15 degrees into a slot.
  const Case cases[] = {
      {0, WheelSlotAngle(1, 10), 3240, 4.24},
      {0, WheelSlotAngle(6, 10), 3420, 4.588},
      {100, WheelSlotAngle(3, 10), 3240 + 332, 2.5 + 1.74 * (332 + 900) / 900.0},
      {350, WheelSlotAngle(1, 12), 3250, 2.5 + 1.74 * 910 / 900},
      {720 + 350, WheelSlotAngle(1, 12), 3250, 2.5 + 1.74 * 910 / 900},
      {0, WheelSlotAngle(2, 10, 15), 3240 + 51, 2.5 + 1.74 * 951 / 900},
  };
  for (const Case& c : cases) {
    const WheelLanding landing = LandWheel(c.rotation, c.rest);
    EXPECT_EQ(landing.steps.size(), 12u);
    EXPECT_NEAR(TotalDegrees(landing.steps), c.degrees, 1e-6) << c.rotation << " to " << c.rest;
    EXPECT_NEAR(TotalSeconds(landing.steps), c.seconds, 1e-6) << c.rotation << " to " << c.rest;
    EXPECT_NEAR(std::fmod(c.rotation + TotalDegrees(landing.steps), 360), c.rest, 1e-6);
  }
  // Offsets that the pages' own formulas give, past a turn: the tower's way to slot 1 of 10 plus 15 degrees from a
  // rotation of 5 (370), the rebate wheel's 720 − r + 18 − 24 from 0 (714); nothing below 0.
  struct ByOffset {
    double offset;
    double degrees;
  };
  for (const ByOffset c : {ByOffset{370, 3610}, ByOffset{714, 3954}, ByOffset{-30, 3240}, ByOffset{NAN, 3240}}) {
    const WheelLanding landing = LandWheelBy(c.offset);
    EXPECT_EQ(landing.steps.size(), 12u);
    EXPECT_NEAR(TotalDegrees(landing.steps), c.degrees, 1e-6) << c.offset;
    EXPECT_NEAR(TotalSeconds(landing.steps), 2.5 + 1.74 * (c.degrees - 2340) / 900, 1e-6) << c.offset;
  }
  EXPECT_EQ(WheelSlotAngle(1, 8, 22.5), 22.5);
  EXPECT_EQ(WheelSlotAngle(8, 8, 22.5), 337.5);
  EXPECT_EQ(WheelSlotAngle(3, 0), 0);  // a wheel with no slots
  const Vec2 right = WheelCellPosition({100, 100}, 177, 90);
  EXPECT_NEAR(right.x, 277, 1e-3);
  EXPECT_NEAR(right.y, 100, 1e-3);
}

TEST(TurnWheelTest, LapSpinSlowsLapByLapAndStopsOnItsSlotFromTheFifthLap) {
  struct Case {
    int slot;
    int ticks;
    int angle;
  };
  for (const Case c : {Case{1, 162, 48}, Case{8, 225, 363}}) {
    LapSpin spin;
    spin.Start(c.slot);
    int ticks = 1;
    while (spin.Tick()) ++ticks;
    EXPECT_EQ(ticks, c.ticks) << c.slot;
    EXPECT_EQ(spin.Angle(), c.angle) << c.slot;
  }

  LapSpin spin;  // slot 0: the first tick of lap 5
  spin.Start(0);
  while (spin.Tick()) {
  }
  EXPECT_EQ(spin.Lap(), 5);
  EXPECT_LT(spin.Angle(), 25);  // what the last lap overshot

  spin.Start(std::nullopt);  // a free spin stands still from lap 26 on, and never stops
  for (int i = 0; i < 10000; ++i) ASSERT_TRUE(spin.Tick());
  EXPECT_GE(spin.Lap(), 26);
  const int still = spin.Angle();
  spin.Tick();
  EXPECT_EQ(spin.Angle(), still);
}

TEST(TurnWheelTest, SquareRunStepsEachTickThenSlowsAndStopsInTheThirdPass) {
  for (const auto& [target, last_tick] : {std::pair{1, 33}, std::pair{14, 71}}) {
    SquareRingRun run(14, target);
    std::vector<int> cells;
    int tick = 0;
    std::vector<int> moved_at;
    while (!run.Stopped() && tick < 1000) {
      ++tick;
      if (const auto cell = run.Tick()) {
        cells.push_back(*cell);
        moved_at.push_back(tick);
      }
    }
    EXPECT_EQ(tick, last_tick) << target;
    EXPECT_EQ(cells.front(), 2);
    EXPECT_EQ(cells.back(), target);
    EXPECT_EQ(moved_at[23], 24);  // once a tick for the first 24 steps
    EXPECT_EQ(moved_at[24], 27);
    EXPECT_EQ(moved_at[25], 29);
  }
  SquareRingRun none(0, 1);  // no cells: nothing moves
  EXPECT_FALSE(none.Tick());
}

TEST(TurnWheelTest, PeriodRunCirclesFastThenSlowsAndStopsOnTheTarget) {
  PeriodRingRun run(8, 1, 6);
  std::vector<int> cells;
  double seconds = 0;
  while (!run.Stopped()) {
    seconds += run.Interval();
    cells.push_back(*run.Tick());
  }
  EXPECT_EQ(cells.back(), 6);
  EXPECT_GE(seconds, 1.5);
  EXPECT_EQ(cells.front(), 1);
  EXPECT_EQ(cells[8], 1);  // wraps after cell 8
  EXPECT_EQ(run.Next(), 7);

  PeriodRingRun nothing_won(8, 3, 0);  // stops at once after the fast period
  int steps = 0;
  while (!nothing_won.Stopped()) {
    nothing_won.Tick();
    ++steps;
  }
  EXPECT_GT(steps, 20);
  EXPECT_LT(steps, 32);
}

class TurnWheelNodeTest : public GameTest {};

TEST_F(TurnWheelNodeTest, SpinSendsMidwayLandsAndCallsBackEvenWithoutAResult) {
  const NodePtr pointer = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
  TurnWheel wheel;
  wheel.SetPointer(pointer);
  int sent = 0;
  int ended = 0;
  wheel.SpinSend(
      {{2, 5}}, [&] { ++sent; }, {{4, 10}}, [&] { ++ended; });
  Wait(1);
  EXPECT_EQ(sent, 0);
  EXPECT_TRUE(wheel.IsSpinning());
  Wait(1.1);
  EXPECT_EQ(sent, 1);
  Wait(4.1);  // no result came: the spin ends where it started, and the page works again
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(wheel.IsSpinning());
  EXPECT_NEAR(wheel.Rotation(), 0, 1e-2);

  pointer->setRotation(350);
  int landed = 0;
  wheel.SpinSend(
      {{2, 5}}, [] {}, {{4, 10}}, [&] { ++ended; });
  Wait(0.5);
  wheel.Land(WheelSlotAngle(3, 10), [&] { ++landed; });  // the result replaces the spin
  Wait(5);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(wheel.Rotation(), 72, 0.1);

  wheel.TurnTo(WheelSlotAngle(2, 8), 2, 2, [&] { ++landed; });
  Wait(2.1);
  EXPECT_EQ(landed, 2);
  EXPECT_NEAR(wheel.Rotation(), 45, 0.1);

  wheel.LandBy(714, [&] { ++landed; });  // 5.62 s
  Wait(5.5);
  EXPECT_EQ(landed, 2);
  Wait(0.2);
  EXPECT_EQ(landed, 3);
  EXPECT_NEAR(wheel.Rotation(), 45 + 714 - 720, 0.1);
}

}  // namespace
}  // namespace tavo
