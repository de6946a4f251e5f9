// The tier states of reward lists and the level tables of growth pages.
#include <gmock/gmock.h>

#include "game/common/level_rows.h"
#include "game/common/tier_state.h"

namespace tavo {
namespace {

using enum TierState;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(TierState, ClaimedStaysClaimed) {
  EXPECT_EQ(TierStateOf(true, false), Claimable);
  EXPECT_EQ(TierStateOf(false, false), Unreached);
  EXPECT_EQ(TierStateOf(true, true), Claimed);
  EXPECT_EQ(TierStateOf(false, true), Claimed);  // the charge fell below a tier already taken
}

TEST(TierState, ListsOrderClaimableFirstThenByIndex) {
  struct Row {
    int index;
    TierState state;
  };
  struct Case {
    const char* what;
    std::vector<Row> rows;
    TierOrder order;
    std::vector<int> indexes;
  };
  const Case cases[] = {
      // Daily rebate: days 1 and 2 taken, 3 claimable, 4 not reached.
      {"rebate", {{1, Claimed}, {2, Claimed}, {3, Claimable}, {4, Unreached}}, TierOrder::ByState, {3, 4, 1, 2}},
      // Tiers of 1000, 3000 and 6000 gold with 3550 charged and tier 1 taken: tier 2, tier 3, tier 1.
      {"charge tiers", {{1, Claimed}, {2, Claimable}, {3, Unreached}}, TierOrder::ByState, {2, 3, 1}},
      // Unclaimed first: a tier not reached keeps its place by index among the claimable ones.
      {"unclaimed first",
       {{3, Claimable}, {1, Unreached}, {2, Claimed}, {4, Claimable}},
       TierOrder::UnclaimedFirst,
       {1, 3, 4, 2}},
      {"empty", {}, TierOrder::ByState, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Row> rows = c.rows;
    SortTiers(
        rows, [](const Row& row) { return row.state; }, [](const Row& row) { return row.index; }, c.order);
    std::vector<int> indexes;
    for (const Row& row : rows) indexes.push_back(row.index);
    EXPECT_THAT(indexes, ElementsAreArray(c.indexes));
  }
}

TEST(TierState, EqualRowsKeepTheirOrder) {
  struct Row {
    int index;
    char tag;
  };
  std::vector<Row> rows{{1, 'a'}, {1, 'b'}, {1, 'c'}};
  SortTiers(
      rows, [](const Row&) { return Claimable; }, [](const Row& row) { return row.index; });
  EXPECT_EQ(std::string({rows[0].tag, rows[1].tag, rows[2].tag}), "abc");
}

TEST(OpenDay, NoneAtMostOneOrAtMostToday) {
  const std::tuple<std::optional<int>, int, bool> cases[] = {
      {std::nullopt, 0, true}, {0, 0, true},   {1, 0, true},   {5, 4, false}, {5, 5, true},
      {8, 7, false},           {10, 9, false}, {10, 10, true},
  };
  for (const auto& [day, today, open] : cases) EXPECT_EQ(IsOpenDayReached(day, today), open) << day.value_or(-1);
}

struct CostRow {
  int cost = 0;
  std::optional<int> opensvrday;
};
struct PlainRow {
  int cost = 0;
  int opensvrday = 0;
};
struct UngatedRow {
  int cost = 0;
};

TEST(LevelRows, RowOfALevelAndTheNextBehindItsDay) {
  // A strengthen table: rows 1 to 3, row 3 from open day 5.
  const std::vector<CostRow> table{{10, {}}, {20, 1}, {30, 5}};
  struct Case {
    int today, level;
    std::optional<int> at, next;
    bool top;
  };
  const Case cases[] = {
      {1, 0, std::nullopt, 10, false},  // level 0 has no row, and row 1 is its next step
      {1, 1, 10, 20, false},
      {4, 2, 20, std::nullopt, true},  // the next row waits for day 5: the slot shows as at its top
      {5, 2, 20, 30, false},
      {9, 3, 30, std::nullopt, true},  // the last level
      {9, 4, std::nullopt, std::nullopt, true},
      {9, -1, std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.today << " level " << c.level);
    const LevelRows rows(table, c.today);
    const auto cost = [](const CostRow* row) { return row ? std::optional(row->cost) : std::nullopt; };
    EXPECT_EQ(cost(rows.At(c.level)), c.at);
    EXPECT_EQ(cost(rows.Next(c.level)), c.next);
    EXPECT_EQ(rows.IsTop(c.level), c.top);
    EXPECT_EQ(rows.Top(), 3);
  }
}

TEST(LevelRows, RowsWithAPlainDayOrNone) {
  const std::vector<PlainRow> plain{{1, 0}, {2, 8}};
  EXPECT_EQ(LevelRows(plain, 7).Next(1), nullptr);
  EXPECT_NE(LevelRows(plain, 8).Next(1), nullptr);
  const std::vector<UngatedRow> ungated{{1}, {2}};
  EXPECT_EQ(LevelRows(ungated, 0).Next(1)->cost, 2);
  EXPECT_THAT(std::vector<int>{LevelRows(ungated, 0).Open(2)->cost}, ElementsAre(2));
  const std::vector<CostRow> none;
  EXPECT_TRUE(LevelRows(none, 3).IsTop(0));
}

}  // namespace
}  // namespace tavo
