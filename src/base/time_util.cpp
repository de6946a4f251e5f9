/*
 * Cuts durations to whole seconds, raises negative ones to 0 and splits them into units by
 * division and remainder; the day limits go through the calendar functions of the clock instead.
 */
#include "base/time_util.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"

namespace tavo::TimeUtil {

std::string FormatSecond(double seconds, int style) {
  const int64_t whole = std::max<int64_t>(Truncate(seconds), 0);
  // 3725 seconds give 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so "02:05".
  const std::string minutes = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
  // Hours do not wrap at a day: 90000 seconds read "25:00:00".
  return style == 2 && whole < 3600 ? minutes : fmt::format("{:02}:{}", whole / 3600, minutes);
}

std::string FormatSecond2Str(double seconds) {
  const int64_t whole = std::max<int64_t>(Truncate(seconds), 0);
  if (whole >= 86400) return fmt::format("{}天{}小时", whole / 86400, whole / 3600 % 24);
  if (whole >= 3600) return fmt::format("{}小时{}分", whole / 3600, whole / 60 % 60);
  return whole >= 60 ? fmt::format("{}分{}秒", whole / 60, whole % 60) : fmt::format("{}秒", whole);
}

DayHourMin Format2TableDHM(double seconds) {
  const int64_t whole = std::max<int64_t>(Truncate(seconds), 0);
  return {.day = whole / 86400, .hour = whole / 3600 % 24, .min = whole / 60 % 60};
}

int64_t NowDayTimeStart(int64_t time) { return DayStart(time); }

int64_t NowDayTimeEnd(int64_t time) {
  Date next = ToDate(DayStart(time));
  ++next.day;  // ToTime carries it over, also across a change of summer time
  return ToTime(next);
}

}  // namespace tavo::TimeUtil
