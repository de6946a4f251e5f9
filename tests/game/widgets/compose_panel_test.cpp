#include "game/widgets/compose_panel.h"

#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "game/common/common_consts.h"
#include "game/item/base_cell.h"
#include "gameui/layout_record.h"
#include "gameui/xui.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kAtonement = 6096;
constexpr int kBronzeSword = 2;
constexpr int kBetterSword = 3;

// The nodes of a battle pet's gear page: three cost cells with their labels, the product cell, the circle line and
// the button.
class ComposePage : public UiNodes {
 public:
  ComposePage() {
    stage_ = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
    for (int i = 1; i <= 3; ++i) {
      AddSpot("ph_cell_" + std::to_string(i), 200 + 120 * i, 400);
      AddName("con_" + std::to_string(i),
              stage_->addChild(XUI::CreateText({200.0f + 120 * i, 340}, {110, 24}, TextHAlignment::Center, "")));
    }
    AddSpot("ph_cell", 440, 200);
    AddName("rich_text", stage_->addChild(XUI::CreateRichText({440, 130}, {300, 30})));
    AddName("btn_common_compose", stage_->addChild(XUI::CreateButton({440, 70}, "btn_101")));
  }

 private:
  void AddSpot(const std::string& name, float x, float y) {
    AddPlaceholder(std::make_shared<LayoutRecord>(LayoutRecord{.name = name, .x = x, .y = y, .w = 80, .h = 80}), stage_,
                   10);
  }
  NodePtr stage_;
};

class ComposePanelTest : public PlayingTest {};

TEST_F(ComposePanelTest, TheWornPieceIsTheFirstCostAndTheTopDisablesTheButton) {
  Wait(0.5);
  ComposePage page;
  int composed = 0;
  ComposePanel panel;
  panel.Create(page, [&] { ++composed; });
  ASSERT_EQ(panel.CellCount(), 3);

  const EquipComposeRow step{.circle = 1, .consume = {{.id = kAtonement, .count = 2}}, .itemId = {{kBetterSword}}};
  const ItemDataWrapper worn{.item_id = kBronzeSword, .num = 1, .series = {77}};
  panel.Show(&worn, &step);
  ASSERT_EQ(panel.Costs().size(), 2u);
  EXPECT_TRUE(panel.Costs()[0].worn);
  EXPECT_EQ(page.FindNode<XText>("con_1")->getString(), "(1/1)");
  EXPECT_EQ(page.FindNode<XText>("con_2")->getString(), "(0/2)");
  EXPECT_EQ(page.FindNode<XText>("con_3")->getString(), "");
  EXPECT_EQ(page.FindNode<XButton>("btn_common_compose")->getTitleText(), "进 阶");
  EXPECT_FALSE(panel.CanCompose());
  EXPECT_THAT(Texts(), Has("需要转生: 1转"));
  Shot("compose_panel");

  Give(kAtonement, 2);
  panel.Show(&worn, &step);
  EXPECT_TRUE(panel.CanCompose());
  EXPECT_EQ(page.FindNode<XText>("con_2")->getString(), "(2/2)");
  const auto product = ComposeProduct(&worn, &step, 0);
  ASSERT_TRUE(product);
  EXPECT_EQ(product->item_id, kBetterSword);
  EXPECT_EQ(product->series, worn.series) << "a copy of the worn piece";

  panel.Show(nullptr, &step);  // an empty slot composes
  EXPECT_EQ(page.FindNode<XButton>("btn_common_compose")->getTitleText(), "合 成");
  EXPECT_EQ(panel.Costs().size(), 1u);

  panel.Show(&worn, nullptr);  // the top of the chain
  EXPECT_FALSE(panel.CanCompose());
  EXPECT_TRUE(panel.Costs().empty());
  EXPECT_FALSE(page.FindNode<XButton>("btn_common_compose")->isEnabled());
  EXPECT_THAT(Texts(), Has("已经最高级"));
  EXPECT_EQ(ComposeProduct(&worn, nullptr, 0)->item_id, kBronzeSword);
  EXPECT_FALSE(ComposeProduct(nullptr, nullptr, 0));
}

// A step that is there but not open yet says what it waits for, in either form; the top text is for the chain's end.
TEST_F(ComposePanelTest, AStepNotOpenYetSaysWhatItWaitsFor) {
  Wait(0.5);
  ComposePage page;
  const ItemDataWrapper worn{.item_id = kBronzeSword, .num = 1, .series = {77}};
  const EquipComposeRow high{.level = 60, .circle = 1, .consume = {{.id = kAtonement, .count = 2}}, .itemId = {{3}}};
  const EquipComposeRow later{.serverday = 99, .consume = {{.id = kAtonement, .count = 2}}, .itemId = {{3}}};
  struct Case {
    ComposeNeed form;
    const EquipComposeRow* row;
    std::vector<std::string> shown;
  } const kCases[] = {
      {ComposeNeed::Gated, &high, {"需要等级:", "60级"}}, {ComposeNeed::Gated, &later, {"需要开服:", "99天"}},
      {ComposeNeed::Gated, nullptr, {"等级已经最高"}},    {ComposeNeed::Circle, &later, {"需要开服:", "99天"}},
      {ComposeNeed::Circle, nullptr, {"已经最高级"}},
  };
  for (const Case& c : kCases) {
    ComposePanel panel;
    panel.Create(page, [] {},
                 {.button = "btn_common_compose",
                  .need_form = c.form,
                  .top_text = c.form == ComposeNeed::Gated ? "等级已经最高" : nullptr});
    panel.Show(&worn, c.row);
    for (const std::string& text : c.shown) EXPECT_THAT(Texts(), Has(text)) << c.shown.front();
    if (c.row) {
      EXPECT_THAT(Texts(), testing::Not(Has("最高"))) << "a step that is there is no top";
    }
    EXPECT_FALSE(page.FindNode<XButton>("btn_common_compose")->isEnabled());
  }
}

// A row that costs nothing but the worn piece is a broken row, not a free step.
TEST_F(ComposePanelTest, ARowOfNoCostCannotBeComposed) {
  Wait(0.5);
  ComposePage page;
  ComposePanel panel;
  panel.Create(page, [] {});
  const ItemDataWrapper worn{.item_id = kBronzeSword, .num = 1};
  const EquipComposeRow empty{.itemId = {{kBetterSword}}};
  panel.Show(&worn, &empty);
  EXPECT_FALSE(panel.CanCompose());
}

}  // namespace
}  // namespace tavo
