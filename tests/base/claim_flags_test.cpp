#include "base/claim_flags.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tavo {
namespace {

using enum ClaimFlags::First;

TEST(ClaimFlags, UnknownIsNotZero) {
  ClaimFlags flags;
  EXPECT_FALSE(flags.Known());
  EXPECT_FALSE(flags.Has(1));
  EXPECT_EQ(flags.Count(10), 0);
  EXPECT_EQ(flags.FirstUnclaimed(10), std::nullopt);  // before the first message nothing is open either
  EXPECT_FALSE(flags.AllSet(10));
  flags.Set(0);
  EXPECT_TRUE(flags.Known());
  EXPECT_EQ(flags.FirstUnclaimed(10), 1);
  flags.Reset();
  EXPECT_EQ(flags.FirstUnclaimed(10), std::nullopt);
}

TEST(ClaimFlags, EntriesCountCasesOfTheirUsers) {
  struct Case {
    const char* what;
    ClaimFlags flags;
    uint64_t word;
    int entries;
    std::vector<int> set;  // the entries that read as set
    int count;
    std::optional<int> first_unclaimed;
  };
  const Case cases[] = {
      // The welfare wheel: prize k is bit k - 1; three won of ten, the fourth draw is next.
      {"wheel 0b111", ClaimFlags(), 0b111, 10, {1, 2, 3}, 3, 4},
      {"wheel all won", ClaimFlags(), 0x3ff, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, std::nullopt},
      // Sweep flags: 5 is stages 1 and 3.
      {"sweep 5", ClaimFlags(), 5, 33, {1, 3}, 2, 2},
      // Daily recharge: row k is bit k, bit 0 unused; the 32nd row has no flag and is never open.
      {"recharge bit k", ClaimFlags(32, Bit1), 0b1011, 4, {1, 3}, 2, 2},
      {"recharge 31 set", ClaimFlags(32, Bit1), 0xffff'fffe, 32, {}, 31, std::nullopt},
      // A 64-bit word: gift 40 of the luxury gifts.
      {"luxury 64", ClaimFlags(64), uint64_t{1} << 39, 64, {40}, 1, 1},
      // A 32-bit word drops what lies above it.
      {"32 of 64 bits", ClaimFlags(), uint64_t{1} << 40 | 1, 33, {1}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClaimFlags flags = c.flags;
    flags.Set(c.word);
    for (int k : c.set) EXPECT_TRUE(flags.Has(k)) << k;
    EXPECT_EQ(flags.Count(c.entries), c.count);
    EXPECT_EQ(flags.FirstUnclaimed(c.entries), c.first_unclaimed);
    EXPECT_FALSE(flags.Has(0));
    EXPECT_FALSE(flags.Has(flags.Size() + 1));
  }
}

TEST(ClaimFlags, ExpandedMostSignificantFirst) {
  ClaimFlags flags;
  EXPECT_TRUE(flags.Expanded().empty());
  flags.Set(0b101);
  const std::vector<int> list = flags.Expanded();
  ASSERT_EQ(list.size(), 32u);
  // Entry k at position 33 - k, counted from 1.
  EXPECT_EQ(list[33 - 1 - 1], 1);
  EXPECT_EQ(list[33 - 2 - 1], 0);
  EXPECT_EQ(list[33 - 3 - 1], 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), 1), 2);
  EXPECT_EQ(ClaimFlags(64).Expanded().size(), 0u);
}

TEST(ClaimFlags, BitsOfWordsThatAreNotOneEntryABit) {
  // The luxury gift: row r paid at bit 8(r - 1), its day d taken at bit 8(r - 1) + d.
  ClaimFlags sign(64);
  sign.Set(uint64_t{1} << 8 | uint64_t{1} << 11);
  const auto paid = [&](int row) { return sign.Bit(8 * (row - 1)); };
  const auto taken = [&](int row, int day) { return sign.Bit(8 * (row - 1) + day); };
  EXPECT_FALSE(paid(1));
  EXPECT_TRUE(paid(2));
  EXPECT_TRUE(taken(2, 3));
  EXPECT_FALSE(taken(2, 2));
  EXPECT_FALSE(sign.Bit(64));
  EXPECT_FALSE(sign.Bit(-1));
}

}  // namespace
}  // namespace tavo
