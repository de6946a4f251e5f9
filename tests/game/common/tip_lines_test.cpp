#include "game/common/tip_lines.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavo
