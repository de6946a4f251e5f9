/*
 * Checks that 64-bit sums, differences and products, and casts to narrower types, stop at the
 * nearest end of the range instead of wrapping. Each table row gives two operands and the expected
 * result of all three operations.
 */
#include "base/saturate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavo {
namespace {

TEST(SaturateTest, StopsAtTheEndsOfTheRange) {
  struct Case {
    int64_t a, b, sum, difference, product;
  };
  // In the first row 1000 - kInt64Min would be kInt64Max + 1001, so the difference stops at
  // kInt64Max.
  const Case kCases[] = {
      {1000, kInt64Min, kInt64Min + 1000, kInt64Max, kInt64Min},
      {kInt64Max, 1, kInt64Max, kInt64Max - 1, kInt64Max},
      {kInt64Min, -1, kInt64Min, kInt64Min + 1, kInt64Max},
      {kInt64Min, kInt64Min, kInt64Min, 0, kInt64Max},
      {kInt64Max, kInt64Min, -1, kInt64Max, kInt64Min},
      {-3, 4, 1, -7, -12},
      {0, kInt64Min, kInt64Min, kInt64Max, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    EXPECT_EQ(SatAdd(c.a, c.b), c.sum);
    EXPECT_EQ(SatSub(c.a, c.b), c.difference);
    EXPECT_EQ(SatMul(c.a, c.b), c.product);
  }
  EXPECT_EQ(SatCast<int>(kInt64Max), INT32_MAX);
  EXPECT_EQ(SatCast<int>(kInt64Min), INT32_MIN);
  EXPECT_EQ(SatCast<uint32_t>(-1), 0u);
  EXPECT_EQ(SatCast<int16_t>(-5), -5);
  EXPECT_EQ(SatCast<int64_t>(UINT64_MAX), kInt64Max);
  // NaN lies at neither end of the range, so it becomes 0.
  EXPECT_EQ(SatCast<int>(std::nan("")), 0);
  EXPECT_EQ(SatCast<int>(1e300), INT32_MAX);
  EXPECT_EQ(SatCast<int>(-std::numeric_limits<double>::infinity()), INT32_MIN);
  EXPECT_EQ(SatCast<int>(-2.9), -2);
  // 2^63 is one more than kInt64Max, which a double cannot hold exactly, while -2^63 is kInt64Min
  // itself.
  EXPECT_EQ(SatCast<int64_t>(0x1p63), kInt64Max);
  EXPECT_EQ(SatCast<int64_t>(-0x1p63), kInt64Min);
  EXPECT_EQ(SatCast<int>(std::numeric_limits<float>::max()), INT32_MAX);
}

}  // namespace
}  // namespace tavo
