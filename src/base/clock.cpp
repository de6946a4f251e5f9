/*
 * Supplies the frame clock, the monotonic clock and calendar conversions. The two real sources sit
 * in replaceable slots that HighPrecision and Wall consult first, so FrameSpent and BeginFrame
 * follow an override too.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace tavo {
namespace {

std::function<double()> high_precision_source;
std::function<int64_t()> wall_source;

template <class Source>
Handle Override(Source& slot, Source source) {
  // The handle puts back whatever the slot held before, so overrides can nest; drop them in
  // reverse order, or an older source returns.
  return OnCancel([&slot, previous = std::exchange(slot, std::move(source))] { slot = previous; });
}

std::tm LocalTime(int64_t time) {
  const std::time_t seconds = time;
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

void Clock::Reset() {
  NOW_TIME = 1;
  HIGH_TIME_NOW = 0;
}

void Clock::BeginFrame(double dt) {
  // The stamp is real time, while the game clock advances only by the dt it is given.
  HIGH_TIME_NOW = HighPrecision();
  NOW_TIME += dt;
}

double Clock::HighPrecision() {
  if (high_precision_source) return high_precision_source();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Clock::FrameSpent(double seconds) { return HighPrecision() - HIGH_TIME_NOW >= seconds; }

int64_t Clock::Wall() { return wall_source ? wall_source() : std::time(nullptr); }

Handle Clock::OverrideHighPrecision(std::function<double()> source) {
  return Override(high_precision_source, std::move(source));
}

Handle Clock::OverrideWall(std::function<int64_t()> source) { return Override(wall_source, std::move(source)); }

Date ToDate(int64_t time) {
  const std::tm t = LocalTime(time);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

int64_t ToTime(const Date& date) {
  // The -1 lets mktime work out whether daylight saving applies on that date.
  std::tm fields{.tm_sec = date.sec,
                 .tm_min = date.min,
                 .tm_hour = date.hour,
                 .tm_mday = date.day,
                 .tm_mon = date.month - 1,
                 .tm_year = date.year - 1900,
                 .tm_isdst = -1};
  return std::mktime(&fields);
}

int64_t DayStart(int64_t time) {
  const Date date = ToDate(time);
  // Going through the calendar respects the time zone and days that are not 24 hours long.
  return ToTime({date.year, date.month, date.day});
}

std::string FormatDate(const char* format, int64_t time) {
  const std::tm fields = LocalTime(time);
  char text[256];
  // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
  return {text, std::strftime(text, sizeof text, format, &fields)};
}

}  // namespace tavo
