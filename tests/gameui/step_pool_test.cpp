#include "gameui/step_pool.h"

#include <gmock/gmock.h>

#include "tests/support/core_services.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

// The pool's frame on a clock of our own: `now` is what the high-precision clock says, in seconds.
class StepPoolTest : public testing::Test {
 protected:
  void Frame(double spent_before = 0) {
    Clock::BeginFrame(1.0 / 60);
    now = HIGH_TIME_NOW + spent_before;
    core.runner.Update(NOW_TIME, 1.0 / 60);
  }

  double now = 0;
  const Handle clock = Clock::OverrideHighPrecision([this] { return now; });
  CoreServices core;
  StepPool pool;
  std::vector<Handle> queued;
  int runs = 0;
};

TEST_F(StepPoolTest, TwentyStepsAFrameAndNoNewOneOnceTheFrameIsTenMillisecondsOld) {
  for (int i = 0; i < 50; ++i) queued.push_back(pool.AddStep([this] { ++runs; }));
  std::vector<int> per_frame;
  for (int frame = 0; frame < 3; ++frame) {
    const int before = runs;
    Frame();
    per_frame.push_back(runs - before);
  }
  EXPECT_THAT(per_frame, testing::ElementsAre(20, 20, 10));

  // A slow step is the only one of its frame, and a frame that earlier work has spent still runs one.
  queued.push_back(pool.AddStep([this] {
    ++runs;
    now += 0.015;
  }));
  for (int i = 0; i < 3; ++i) queued.push_back(pool.AddStep([this] { ++runs; }));
  Frame();
  EXPECT_EQ(runs, 51);
  Frame(0.010);
  EXPECT_EQ(runs, 52);
  Frame();
  EXPECT_EQ(runs, 54);
}

TEST_F(StepPoolTest, ARemovedStepIsNotRunAndAStepMayQueueAnother) {
  Handle twice = pool.AddStep([this] { runs += 100; });
  queued.push_back(pool.AddStep([this] {
    ++runs;
    queued.push_back(pool.AddStep([this] { ++runs; }));
  }));
  twice = {};
  Frame();
  EXPECT_EQ(runs, 2) << "the step that another queued runs in the same frame";

  const ExpectedError second_pool("[StepPool] Attempt to create singleton twice!");
  const StepPool other;
  EXPECT_EQ(&StepPool::Instance(), &pool);
  queued.push_back(pool.AddStep([this] { ++runs; }));
  Frame();
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace tavo
