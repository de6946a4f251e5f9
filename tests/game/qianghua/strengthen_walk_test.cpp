#include "game/qianghua/strengthen_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavo {
namespace {

using Levels = std::array<std::optional<int>, StrengthenWalk::kSlots>;

// Runs the walk to its end and lists the slots it sent, with the level each was raised from.
std::vector<std::pair<int, int>> Walk(const Levels& levels, int top, int paid_steps = 1000) {
  StrengthenWalk walk(levels, top);
  std::vector<std::pair<int, int>> sent;
  int level_of_last = -1;
  while (const auto slot = walk.Next([&](int, int level) {
    level_of_last = level;
    return paid_steps-- > 0;
  })) {
    sent.emplace_back(*slot, level_of_last);
  }
  EXPECT_TRUE(walk.Ended());
  return sent;
}

TEST(StrengthenWalk, LiftsTheLowestSlotsFirstThenRaisesAllTogether) {
  Levels levels;
  levels.fill(5);
  levels[0] = 3;
  const auto sent = Walk(levels, 7);
  std::vector<std::pair<int, int>> expected = {{0, 3}, {0, 4}};
  for (int pass = 5; pass < 7; ++pass) {
    for (int slot = 0; slot < StrengthenWalk::kSlots; ++slot) expected.emplace_back(slot, pass);
  }
  EXPECT_EQ(sent, expected);
}

TEST(StrengthenWalk, EndsAtTheFirstCostItCannotPayOrAtTheTop) {
  Levels levels;
  levels.fill(2);
  EXPECT_EQ(Walk(levels, 5, 3).size(), 3U) << "a refused cost ends the walk for good";
  levels.fill(5);
  EXPECT_TRUE(Walk(levels, 5).empty()) << "every slot at the top: no request";
  // A slot the server has not sent never takes part.
  Levels partial;
  partial[3] = 4;
  EXPECT_EQ(Walk(partial, 5), (std::vector<std::pair<int, int>>{{3, 4}}));
}

}  // namespace
}  // namespace tavo
