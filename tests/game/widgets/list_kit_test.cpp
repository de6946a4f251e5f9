#include "game/widgets/list_kit.h"

#include "core/render_unit.h"
#include "engine/key_code.h"
#include "engine/widgets/x_edit_box.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "gameui/layout_record.h"
#include "gameui/view/num_keypad.h"
#include "gameui/xui.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;

TEST(ListKitTest, RowsAlternateAndADigitBoxKeepsOnlyDigits) {
  EXPECT_EQ(StripeColor(1), COLOR3B::GRAY);
  EXPECT_EQ(StripeColor(2), COLOR3B::WHITE);
  struct Case {
    const char* typed;
    const char* kept;
    bool cut;
    int64_t value;
  };
  const Case cases[] = {
      {"1a2b3", "123", false, 123}, {"", "0", false, 0},   {"abc", "0", false, 0},
      {"000", "0", false, 0},       {"-5", "5", false, 5}, {"1234567890", "123456789", true, 123456789},
      {"９9元", "9", false, 9},  // a full-width digit is no digit
  };
  for (const Case& c : cases) {
    const DigitText kept = CleanDigits(c.typed);
    EXPECT_EQ(kept.text, c.kept) << c.typed;
    EXPECT_EQ(kept.cut, c.cut) << c.typed;
    EXPECT_EQ(kept.Value(), c.value) << c.typed;
  }
}

// The nodes of a purchase panel.
class CountPage : public UiNodes {
 public:
  CountPage() {
    const NodePtr stage = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
    AddName("btn_minus", stage->addChild(XUI::CreateButton({500, 300}, "btn_101")));
    AddName("btn_plus", stage->addChild(XUI::CreateButton({800, 300}, "btn_101")));
    AddName("img9_buy_num_bg", stage->addChild(XUI::CreateLayout({650, 300}, {120, 40})));
    AddName("lbl_num", stage->addChild(XUI::CreateText({650, 300}, {120, 40}, TextHAlignment::Center, "")));
  }
};

class CountPickerTest : public GameTest {};

TEST_F(CountPickerTest, TheCountStaysWithinOneAndTheMost) {
  CountPage page;
  std::vector<int64_t> heard;
  CountPicker picker;
  picker.Create(page, {}, [&](int64_t count) { heard.push_back(count); }, {.below_one = "数量不能少于1"});
  picker.SetMost(3);
  struct Step {
    int64_t by;
    int64_t count;
  };
  for (const Step step : {Step{-1, 1}, {1, 2}, {1, 3}, {1, 3}, {-1, 2}}) {
    picker.Change(step.by);
    EXPECT_EQ(picker.Count(), step.count) << step.by;
  }
  EXPECT_EQ(page.FindNode<XText>("lbl_num")->getString(), "2");
  EXPECT_THAT(heard, ElementsAre(1, 2, 3, 2));  // a refused step says nothing
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("已达到最大数量"));
  EXPECT_THAT(Texts(), Has("数量不能少于1"));

  picker.SetMost(0);  // nothing affordable: the count still shows 1
  EXPECT_EQ(picker.Count(), 1);
  picker.SetMost(50);
  Wait(1);
  Tap("img9_buy_num_bg");
  Wait(0.5);
  ASSERT_TRUE(picker.Keypad().IsOpen());
  picker.SetCount(99);  // what the pad's OK gives stays within the most
  EXPECT_EQ(picker.Count(), 50);
}

TEST_F(CountPickerTest, ADigitBoxCleansWhatWasTyped) {
  const NodePtr stage = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_MAX);
  std::vector<int64_t> heard;
  DigitBox box;
  box.Create(
      {.x = 400, .y = 300, .w = 200, .h = 40, .parent = stage}, "common/img9_edit_bg",
      [&](int64_t value) { heard.push_back(value); }, 4);
  Wait(0.5);
  Tap(*box.Box());
  Type("12x345");
  Key(KeyCode::Enter);
  Wait(0.3);
  EXPECT_EQ(box.Box()->getText(), "1234");
  EXPECT_EQ(box.Value(), 1234);
  EXPECT_THAT(heard, ElementsAre(1234));
  EXPECT_THAT(Texts(), Has("最多输入4位数字"));
}

}  // namespace
}  // namespace tavo
