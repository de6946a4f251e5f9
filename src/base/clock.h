// Time: the game clock, the frame-budget clock and the calendar. All of it can be replaced, so tests never sleep.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/handle.h"

namespace tavo {

// The game clock in seconds. It starts at 1, so that a stored 0 means "not started".
inline double NOW_TIME = 1;
// What Clock::HighPrecision() said when this frame began.
inline double HIGH_TIME_NOW = 0;

namespace Status {
inline const double& NowTime = NOW_TIME;
}

// Sums of frame times carry rounding errors: a moment this close counts as reached.
inline constexpr double kTimeEpsilon = 1e-6;

namespace Clock {

// Puts the game clock back to its starting value.
void Reset();
// Stamps the start of a frame and advances the game clock.
void BeginFrame(double dt);

// Monotonic seconds, for measuring work.
double HighPrecision();
// Whether this frame has already used `seconds`: the test that ends a slice of long work.
bool FrameSpent(double seconds);
// Seconds since 1970.
int64_t Wall();

// Each replaces a source until its handle is dropped.
Handle OverrideHighPrecision(std::function<double()> source);
Handle OverrideWall(std::function<int64_t()> source);

}  // namespace Clock

// A moment in the device's time zone.
struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int min = 0;
  int sec = 0;
  int weekday = 0;  // 0 is Sunday; ToTime ignores it
};

Date ToDate(int64_t time);
// Fields beyond their range carry over: day 32 of January is the first of February.
int64_t ToTime(const Date& date);
// The midnight that began the day of `time`.
int64_t DayStart(int64_t time);
// `format` as for strftime: FormatDate("%Y-%m-%d %X", time).
std::string FormatDate(const char* format, int64_t time);

}  // namespace tavo
