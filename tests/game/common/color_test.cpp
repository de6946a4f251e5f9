/*
 * Checks conversions between colour texts, numbers and Color3B, and what the colour lists answer
 * for keys they do not hold.
 */
#include "game/common/color.h"

#include <gtest/gtest.h>

#include "tests/support/log_check.h"

namespace tavo {
namespace {

TEST(ColorTest, ConvertsBetweenForms) {
  EXPECT_EQ(Str2C3b("ff2828"), COLOR3B::RED);
  EXPECT_EQ(Str2C3b("FF2828"), COLOR3B::RED);
  // Digits are read in pairs: zz and 0z are not hex and become 255, while 00 stays 0.
  EXPECT_EQ(Str2C3b("zz0z00"), (Color3B{255, 255, 0}));
  EXPECT_EQ(Str2C3bEx("80ff2828"), COLOR3B::RED);
  EXPECT_EQ(C3b2Str({0, 255, 10}), "00ff0a");
  // 4278255360 is 0xFF00FF00.
  EXPECT_EQ(UInt2C3b(4278255360), COLOR3B::BRIGHT_GREEN);
}

TEST(ColorTest, ATextOfTheWrongLengthIsLoggedAndWhite) {
  ExpectedError error("Str2C3b");
  EXPECT_EQ(Str2C3b("#ff2828"), COLOR3B::WHITE);
  EXPECT_EQ(Str2C3bEx("ff2828"), COLOR3B::WHITE);
  EXPECT_EQ(error.count(), 2);
}

TEST(ColorTest, ListsFallBackForAKeyOutsideThem) {
  EXPECT_EQ(STRENGTH_COLOR[12], "1eff00");
  EXPECT_EQ(STRENGTH_COLOR[13], "36c4ff");
  EXPECT_EQ(STRENGTH_COLOR[48], "ff7f00");
  // 49 is past the last key and gets the entry of key 0.
  EXPECT_EQ(STRENGTH_COLOR[49], STRENGTH_COLOR[0]);
  EXPECT_EQ(SEX_COLOR[-1].symbol, "♀");
}

}  // namespace
}  // namespace tavo
