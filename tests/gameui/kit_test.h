// The fixture for tests of the widget kit: an empty stage, and a render that shows its row as text.
#pragma once

#include "core/render_unit.h"
#include "gameui/widgets/accordion.h"
#include "gameui/xui.h"
#include "tests/support/game_test.h"

namespace tavo {

// A plate of that size with the label "lbl_name".
LayoutPtr SampleRowLayout(Size size, std::string_view plate = "img9_row");
// "<prefix>0", "<prefix>1", ...
std::vector<std::string> Numbered(int count, std::string_view prefix = "行");

class SampleRow : public AccordionItemRender<std::string> {
 private:
  void OnFlush(const std::string& text) override { SetText("lbl_name", text); }
  void OnFlushEmpty() override { SetText("lbl_name", ""); }
  NodePtr CreateSelectEffect() override {
    return IsChild() ? AccordionItemRender::CreateSelectEffect() : BaseRender::CreateSelectEffect();
  }
};

class KitTest : public GameTest {
 protected:
  void SetUp() override;

  // The stage's points are the screen's.
  Placeholder Spot(Rect box) const {
    return {.x = box.Center().x, .y = box.Center().y, .w = box.width, .h = box.height, .parent = stage_};
  }

  NodePtr stage_;
};

}  // namespace tavo
