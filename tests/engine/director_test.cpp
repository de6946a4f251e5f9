#include "engine/director.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(WindowSize, AWindowLargerThanTheScreenIsScaledDownWholeAndKeepsItsShape) {
  struct Case {
    Size room;
    Size expected;
  };
  const Case cases[] = {
      {{1920, 1040}, {1380, 768}},  // room to spare: the frame as it is
      {{1380, 768}, {1380, 768}},   // just fits
      {{1280, 720}, {1280, 712}},   // the width is short
      {{1366, 700}, {1257, 700}},   // the height is short
      {{800, 600}, {800, 445}},     // both, the width more
      {{0, 0}, {1380, 768}},        // no room known: left alone
  };
  for (const Case& c : cases) {
    const Size fitted = FitWithin({1380, 768}, c.room);
    EXPECT_EQ(fitted.width, c.expected.width) << c.room.width << "x" << c.room.height;
    EXPECT_EQ(fitted.height, c.expected.height) << c.room.width << "x" << c.room.height;
  }
}

}  // namespace
}  // namespace tavo
