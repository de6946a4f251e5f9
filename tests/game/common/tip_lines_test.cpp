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
TEST_F(TipLinesTest, AListThatScrollsEndsItsViewBetweenTwoLines) {
  const auto holder = Add(XLayout::create(500, 500), {0, 0});
  TipLines lines;
  lines.Create(holder, {0, 0});
  lines.Label("物理攻击：640-3200");
  lines.Markup("1阶战神套装{color;ff2828;(0/10)}\n武器 衣服 头盔\n项链 手镯 戒指");
  const float label = TipLines::LINE_HEIGHT;
  const float all = lines.Show(1000);
  const float markup_line = (all - label) / 3;
  ASSERT_GT(markup_line, 10) << "three lines of their own";
  for (const float room : {label + markup_line * 1.5f, label + markup_line * 2.2f}) {
    const float shown = lines.Show(room);
    const float whole_lines = std::floor((room - label) / markup_line);
    EXPECT_NEAR(shown, label + whole_lines * markup_line, 1) << room;
  }
  EXPECT_EQ(lines.Show(label / 2), label / 2) << "a first line taller than the room is cut, as there is no other way";
}

}  // namespace
}  // namespace tavo
