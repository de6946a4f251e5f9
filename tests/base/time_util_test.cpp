/*
 * Checks that a duration in seconds is cut down to whole days, hours and minutes, with negatives
 * read as zero: 18061 seconds give 5 hours and 1 minute, and the last second is dropped.
 */
#include "base/time_util.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(TimeUtilDhm, SplitsADurationIntoDaysHoursAndMinutes) {
  struct Case {
    double seconds;
    int64_t day, hour, min;
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{59.9, 0, 0, 0}, Case{1800, 0, 0, 30}, Case{3600 * 5 + 61, 0, 5, 1},
                        Case{86400 * 10 + 3600 * 23 + 60 * 59 + 59, 10, 23, 59}, Case{-100, 0, 0, 0}}) {
    const TimeUtil::DayHourMin dhm = TimeUtil::Format2TableDHM(c.seconds);
    EXPECT_EQ(dhm.day, c.day) << c.seconds;
    EXPECT_EQ(dhm.hour, c.hour) << c.seconds;
    EXPECT_EQ(dhm.min, c.min) << c.seconds;
  }
}

}  // namespace
}  // namespace tavo
