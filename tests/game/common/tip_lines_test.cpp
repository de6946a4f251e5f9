#include "game/common/tip_lines.h"

#include <gtest/gtest.h>

#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_scroll_view.h"
#include "tests/support/test_engine.h"

#include <cmath>
#include <string>
#include <vector>

namespace tavo {
namespace {

TEST(TipLinesJoinRows, RowsStandUnderTheirHeadWithOrWithoutNames) {
  const std::vector<AttrRow> two{{.type_str = "攻击", .value_str = "10-20"}, {.type_str = "防御", .value_str = "5"}};
  const std::vector<AttrRow> none;
  struct Case {
    std::vector<AttrRow> rows;
    bool with_names;
    std::string head;
    std::string joined;
  };
  const Case cases[] = {
      {two, true, "", "攻击：10-20\n防御：5"},
      {two, false, "", "+10-20\n+5"},
      {two, true, "强化+3", "强化+3\n攻击：10-20\n防御：5"},
      {two, false, "精炼+2", "精炼+2\n+10-20\n+5"},
      {none, true, "强化+3", "强化+3"},
      {none, true, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TipLines::JoinRows(c.rows, c.with_names, c.head), c.joined) << c.head << " " << c.with_names;
  }
}

class TipLinesTest : public testing::Test, protected TestEngine {
 protected:
  TipLinesTest() : TestEngine({1380, 768}) {}
};

// A list taller than its room ends its view under the last line that shows whole: each line of a markup counts.
// The list shows the smaller of the room it is given and its lines' height, and scrolls through the rest.
TEST_F(TipLinesTest, AListShowsTheSmallerOfItsRoomAndItsLines) {
  const auto holder = Add(XLayout::create(500, 500), {0, 0});
  TipLines lines;
  lines.Create(holder, {0, 0});
  lines.Label("物理攻击：640-3200");
  lines.Markup("1阶战神套装{color;ff2828;(0/10)}\n武器 衣服 头盔\n项链 手镯 戒指");
  const float all = lines.Show(1000);
  EXPECT_FLOAT_EQ(all, lines.TotalHeight());
  for (const float room : {TipLines::LINE_HEIGHT * 1.5f, all - 1, all, all + 50}) {
    EXPECT_FLOAT_EQ(lines.Show(room), std::min(room, all)) << room;
  }
  EXPECT_EQ(lines.Show(-5), 0);
}

}  // namespace
}  // namespace tavo
