// Durations as text.
#pragma once

#include <cstdint>
#include <string>

namespace tavo::TimeUtil {

// Style 3 is "01:02:03". Style 2 leaves the hours out while there are none. Less than nothing reads as 0.
std::string FormatSecond(double seconds, int style = 3);
// In words, with the two largest units: "2天3小时", "5分0秒", "42秒". Less than nothing reads as 0.
std::string FormatSecond2Str(double seconds);

// A duration in whole days, the hours and the minutes left over. Less than nothing reads as 0.
struct DayHourMin {
  int64_t day = 0;
  int64_t hour = 0;
  int64_t min = 0;
};
DayHourMin Format2TableDHM(double seconds);

// The midnight that begins the day of `time`, and the one that ends it, in the device's time zone.
int64_t NowDayTimeStart(int64_t time);
int64_t NowDayTimeEnd(int64_t time);

}  // namespace tavo::TimeUtil
