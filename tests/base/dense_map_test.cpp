/*
 * Pins down what erasing does to DenseMap: entries are walked in insertion order until an erase
 * fills the gap with the last entry. Order therefore breaks on erase, while lookup by key must
 * keep working for the entry that moved. Lookups are checked through find, contains and FindIn,
 * which gives a null pointer for an absent key.
 */
#include "base/dense_map.h"

#include <gmock/gmock.h>

#include <string>

#include "base/lookup.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(DenseMapTest, ErasingMovesTheLastEntryIntoTheGapAndKeepsEveryKeyFindable) {
  DenseMap<int, std::string> map;
  for (int key : {10, 20, 30, 40}) map[key] = std::to_string(key);
  map[20] += "!";
  EXPECT_THAT(map, ElementsAre(Pair(10, "10"), Pair(20, "20!"), Pair(30, "30"), Pair(40, "40")));

  EXPECT_TRUE(map.erase(20));
  EXPECT_FALSE(map.erase(20));
  // 40 was last, so it moves into the place of 20 and now stands before 30.
  EXPECT_THAT(map, ElementsAre(Pair(10, "10"), Pair(40, "40"), Pair(30, "30")));
  map.erase(map.find(30));  // The last one.
  EXPECT_EQ(*FindIn(map, 40), "40");
  EXPECT_EQ(FindIn(map, 30), nullptr);
  EXPECT_FALSE(map.contains(20));

  map[50] = "50";
  EXPECT_EQ(erase_if(map, [](const auto& entry) { return entry.first != 40; }), 2u);
  EXPECT_THAT(map, ElementsAre(Pair(40, "40")));
  EXPECT_EQ(map.find(40)->second, "40");
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(40), map.end());
}

TEST(DenseMapTest, ErasingEveryOtherOfAThousandLeavesTheRestFindable) {
  DenseMap<int, int> map;
  for (int key = 0; key < 1000; ++key) map[key] = -key;
  // Filling gaps must not let an entry slip past the predicate: exactly the 500 odd keys stay,
  // each with its own value.
  erase_if(map, [](const auto& entry) { return entry.first % 2 == 0; });
  ASSERT_EQ(map.size(), 500u);
  for (int key = 0; key < 1000; ++key) {
    const int* value = FindIn(map, key);
    EXPECT_EQ(value != nullptr, key % 2 == 1) << key;
    if (value) {
      EXPECT_EQ(*value, -key);
    }
  }
}

}  // namespace
}  // namespace tavo
