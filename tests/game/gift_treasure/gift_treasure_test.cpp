#include <algorithm>
#include <cmath>

#include "config/welfare_cfg.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/view_def.h"
#include "game/gift_treasure/gift_treasure_ctrl.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{KuiZengConfig};

class GiftTreasure : public PlayingTest {
 protected:
  static GiftTreasureData& Data() { return GiftTreasureData::Instance(); }
  bool DrawTouchable() {
    const auto button = std::dynamic_pointer_cast<XLayout>(Find("layout_btn_2"));
    return button && button->isTouchEnabled();
  }
};

TEST_F(GiftTreasure, ALongerListAnimatesToItsLastEntryAndTheDotNeedsADrawAndRoom) {
  TestNet net;
  // The sandbox's message at login was the first, with an empty list.
  net.Deliver(SCGiftTreasureDraw{.times = 2, .attr_list = {1, 2, 3}});
  EXPECT_EQ(Data().GetAddIndex(), 3);
  net.Deliver(SCGiftTreasureDraw{.times = 2, .attr_list = {1, 2, 3}});
  EXPECT_EQ(Data().GetAddIndex(), 0) << "as long as before";
  EXPECT_EQ(Data().GetRemindIndex(), 1);
  net.Deliver(SCGiftTreasureDraw{.times = 1, .attr_list = {1, 2, 3, 5}});
  EXPECT_EQ(Data().GetAddIndex(), 5);
  net.Deliver(SCGiftTreasureDraw{.times = 1, .attr_list = {1, 2, 3, 5}});
  EXPECT_EQ(Data().GetAddIndex(), 0) << "no longer";
  net.Deliver(SCGiftTreasureDraw{.times = 3, .attr_list = {1, 2, 3, 4, 5, 6}});
  EXPECT_EQ(Data().GetRemindIndex(), 0) << "six of six";
  EXPECT_FALSE(Data().CanDraw());
  net.Deliver(SCGiftTreasureDraw{.times = 0, .attr_list = {1}});
  EXPECT_FALSE(Data().CanDraw());
}

TEST_F(GiftTreasure, ADrawRollsToItsEntryAndAnIdOutsideThePoolFreesTheButton) {
  Gm("@charge 3000");
  Wait(0.5);
  ViewDef("GiftTreasure").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("GiftTreasure").IsOpen());
  EXPECT_TRUE(DrawTouchable());
  TestNet net;
  Tap("layout_btn_2");
  EXPECT_EQ(net.Take<CSGiftTreasureDrawReq>().size(), 1u);
  Wait(1);
  EXPECT_FALSE(Visible("ph_drawn_list/item_1")) << "the entry drawn shows once the roll stops on it";
  Wait(7);
  EXPECT_TRUE(Visible("ph_drawn_list/item_1"));
  ASSERT_TRUE(Data().GetAttrList());
  EXPECT_EQ(Data().GetAttrList()->size(), 1u);
  EXPECT_TRUE(DrawTouchable()) << "two draws are left";
  Shot("gift_treasure");

  server().SetSilent(true);
  Tap("layout_btn_2");
  EXPECT_FALSE(DrawTouchable()) << "greyed while the draw is out";
  net.Deliver(SCGiftTreasureDraw{.times = 1, .attr_list = {static_cast<uint16_t>(Data().GetAttrList()->front()), 99}});
  server().SetSilent(false);
  Wait(0.5);
  EXPECT_TRUE(DrawTouchable()) << "no pool row has entry 99: the window refreshes at once";
}

// Closed early in a move, the reel's rows stand where that move ends: the row that came back on top has gone down into
// the area, and none is left above it.
TEST_F(GiftTreasure, AWindowClosedMidRollLeavesEachRowWhereItsMoveEnds) {
  Gm("@charge 3000");
  Wait(0.5);
  ViewDef("GiftTreasure").Open();
  Wait(1.5);
  const NodePtr roll = Find("layout_roll");
  ASSERT_TRUE(roll);
  const float height = roll->getContentSize().height;
  const float row = height / 5;
  const auto highest = [&] {
    float y = -row;
    for (const NodePtr& child : roll->getChildren()) y = std::max(y, child->getPosition().y);
    return y;
  };
  Tap("layout_btn_2");
  // The first frames of a move: the row on top has gone less than half a row down from above the area.
  ASSERT_TRUE(RunUntil([&] { return highest() > height - row * 0.4f; }, 3));
  ViewDef("GiftTreasure").Close();
  Wait(0.2);
  EXPECT_NEAR(highest(), height - row, 0.5) << "the top slot, where the row coming down ends";
  for (const NodePtr& child : roll->getChildren()) {
    const float slots = child->getPosition().y / row;
    EXPECT_NEAR(slots, std::round(slots), 0.01) << "on a slot";
  }
}

// On an open day with a set of its own the reel shows that set in its first rows, and the rows past it stand empty:
// neither a label nor an icon names an attribute there.
TEST_F(GiftTreasure, TheDaysOwnSetFillsItsRowsAndLeavesTheOthersEmpty) {
  Gm("@openday 2");
  Wait(0.5);
  const size_t own = GiftTreasureData::ShownSet(2).size();
  ASSERT_TRUE(own > 0 && own < 5) << "the table's set of day 2, which leaves rows of the reel without an entry";
  ASSERT_TRUE(
      std::ranges::all_of(GiftTreasureData::ShownSet(2), [](const auto* entry) { return entry->openday == 2; }));
  ViewDef("GiftTreasure").Open();
  Wait(1.5);
  const NodePtr roll = Find("layout_roll");
  ASSERT_TRUE(roll);
  std::vector<NodePtr> rows = roll->getChildren();
  std::ranges::sort(rows, std::ranges::greater{}, [](const NodePtr& row) { return row->getPosition().y; });
  ASSERT_GE(rows.size(), own + 1);
  const auto child = [](const NodePtr& row, const std::string& name) -> NodePtr {
    for (const NodePtr& node : row->getChildren())
      if (node->getName() == name) return node;
    return nullptr;
  };
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto label = std::dynamic_pointer_cast<XText>(child(rows[k], "lbl_attr"));
    const NodePtr icon = child(rows[k], "img_attr");
    ASSERT_TRUE(label && icon) << "row " << k + 1;
    EXPECT_EQ(label->getString().empty(), k >= own) << "row " << k + 1;
    EXPECT_EQ(icon->isVisible(), k < own) << "row " << k + 1;
  }
}

}  // namespace
}  // namespace tavo
