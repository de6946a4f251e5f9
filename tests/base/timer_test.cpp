/*
 * Drives the runner, the timers and the countdowns by moving the clock with Frame and Wait, and
 * compares the calls made with those due. Most tests concern what a callback may do while it runs:
 * cancel itself, start its successor, or throw. A handle keeps its timer going and reads as false
 * once the timer has ended.
 */
#include <gmock/gmock.h>

#include "tests/support/core_services.h"

namespace tavo {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// With the services as a base, the test bodies name them directly, and a test's own handles are
// gone before the services are.
class TimerTest : public testing::Test, protected CoreServices {};

TEST_F(TimerTest, RunnerGoesByPriorityAndAnObjectMayLeaveInItsUpdate) {
  std::string order;
  Handle late = runner.AddRunObj([&](double, double) { order += "x"; }, 16);
  // Assigning over the handle ends the "x" object before it ever runs. Priority 1 goes before 16,
  // so the first frame gives "ab" and the second "b".
  late = runner.AddRunObj([&](double, double) { order += "b"; }, 16);
  Handle early;
  early = runner.AddRunObj(
      [&](double, double) {
        early.Cancel();
        order += "a";
      },
      1);
  Frame();
  Frame();
  EXPECT_EQ(order, "abb");
}

TEST_F(TimerTest, ZeroDelayWaitsForTheNextFrameWhereverItIsStarted) {
  int calls = 0;
  Handle timer;
  std::function<void()> again = [&] {
    // The handle must already be empty here, so that the callback can store its successor in the
    // same variable.
    EXPECT_FALSE(timer);
    ++calls;
    timer = timers.AddDelayTimer(again, 0);
  };
  // The frame is taken apart by hand so that the timer starts after the clock has moved but before
  // the runner's update.
  Clock::BeginFrame(0.1);
  timer = timers.AddDelayTimer(again, 0);  // as from a touch, before the runner's turn
  runner.Update(NOW_TIME, 0.1);
  EXPECT_EQ(calls, 0);
  Frame();
  Frame();
  EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, CountedTimerKeepsItsBeatAndEnds) {
  std::vector<double> times;
  const Handle timer = timers.AddTimesTimer([&] { times.push_back(NOW_TIME - 1); }, 1, 3);
  Wait(5);
  EXPECT_THAT(times, Pointwise(DoubleNear(1e-6), {1.0, 2.0, 3.0}));
  EXPECT_FALSE(timer);
}

TEST_F(TimerTest, ALongFrameFiresARepeatingTimerOnce) {
  int calls = 0;
  const Handle timer = timers.AddRunQuest([&] { ++calls; }, 1);
  // The frame spans thirty periods and still makes one call; the missed ones are not made up, and
  // half a second later the next is not yet due.
  Frame(30);
  Wait(0.5);
  EXPECT_EQ(calls, 1);
}

// Timers that wait long are kept apart from those due soon; a frame still fires them all in the order of their times.
TEST_F(TimerTest, LongAndShortTimersFireInTheOrderOfTheirTimes) {
  std::string order;
  HandleSet started;
  started.Add(timers.AddDelayTimer([&] { order += "a"; }, 5));
  started.Add(timers.AddDelayTimer([&] { order += "x"; }, 5)).Cancel();
  started.Add(timers.AddDelayTimer([&] { order += "b"; }, 5.5));
  Wait(4.5);
  started.Add(timers.AddDelayTimer([&] { order += "c"; }, 0.505));
  started.Add(timers.AddDelayTimer([&] { order += "d"; }, 0.2));
  // The frame ends near 5.7 and the due times are about 4.7 for d, 5 for a, 5.005 for c and 5.5
  // for b.
  Frame(1.2);
  EXPECT_EQ(order, "dacb");
}

TEST_F(TimerTest, EndQuestCallsOnceAndStops) {
  int calls = 0;
  Handle timer;
  timer = timers.AddRunQuest(
      [&] {
        timer.Cancel();
        ++calls;
      },
      1);
  TimerQuest::EndQuest(timer);
  // The callback cancelled its timer during the first EndQuest, so this one finds nothing to call.
  TimerQuest::EndQuest(timer);
  Wait(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, AThrowingCallbackLosesNoOtherTimer) {
  int calls = 0;
  const Handle bad = timers.AddDelayTimer([] { throw std::runtime_error("bad"); }, 0);
  const Handle good = timers.AddDelayTimer([&] { ++calls; }, 0);
  EXPECT_THROW(Frame(), std::runtime_error);
  // The exception left the frame early; by the end of this one the other timer must have been
  // called exactly once.
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, CountDownEndsOnTimeWithOneLastCall) {
  // 2.5 ends between two steps and 3.0 on one: the calls come at 1, 2, 2.5 and at 1, 2, 3, with no
  // extra call at the end.
  for (const double total : {2.5, 3.0}) {
    std::vector<double> steps;
    const Handle key = count_down.AddCountDown(total, 1, [&](double elapsed, double) { steps.push_back(elapsed); });
    Wait(1);
    EXPECT_NEAR(CountDown::GetRemainTime(key), total - 1, 1e-6);
    Wait(4);
    EXPECT_THAT(steps, Pointwise(DoubleNear(1e-4), {1.0, 2.0, total}));
    // The last call never reports less than the total, so a callback can detect the end by
    // comparing the two.
    EXPECT_GE(steps.back(), total);
    EXPECT_FALSE(key);
  }
}

TEST_F(TimerTest, CountDownMayReplaceItself) {
  int replaced_calls = 0;
  Handle key;
  key = count_down.AddCountDown(1.5, 0.05, [&](double, double) {
    // The assignment ends the countdown whose callback is running. Its successor lasts 1 second in
    // steps of 0.5, hence two calls.
    key = count_down.AddCountDown(1, 0.5, [&](double, double) { ++replaced_calls; });
  });
  Wait(3);
  EXPECT_EQ(replaced_calls, 2);
}

TEST(ClockTest, CalendarIsLocal) {
  // Day 32 rolls over into the next month. The expected day start falls eight hours before a UTC
  // midnight, so local time here is UTC+8.
  const int64_t time = ToTime({2024, 1, 32, 7, 30, 5});
  EXPECT_EQ(FormatDate("%Y-%m-%d %X", time), "2024-02-01 07:30:05");
  EXPECT_EQ(ToDate(time).weekday, 4);
  EXPECT_EQ(DayStart(time), 1706716800);
}

}  // namespace
}  // namespace tavo
