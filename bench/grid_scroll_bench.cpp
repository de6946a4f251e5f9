#include "bench/figure.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "tools/drive/driver.h"

namespace tavo::bench {
namespace {

class NumberCell : public Render<int> {
 public:
  NumberCell() {
    SetContentSize({80, 80});
    GetView()->addChild(XUI::CreateImageView({40, 40}, ResPath::GetCommon("cell_100")));
    label_ = GetView()->addChild(XUI::CreateText({40, 40}, {80, 24}, TextHAlignment::Center, ""));
  }

 private:
  void OnFlush(const int& number) override { label_->setString(std::to_string(number)); }

  std::shared_ptr<XText> label_;
};

// Both sizes sweep the same distance to and fro at the middle of their data, so they recycle equally often.
class ScrollingGrid {
 public:
  ScrollingGrid(Driver& driver, int entries) : driver_(driver) {
    grid_.Create({.x = 400, .y = 300, .w = 360, .h = 400, .parent = HandleRenderUnit().GetUiNode()},
                 {.line_count = 4, .line_dis = 90});
    std::vector<int> numbers;
    for (int i = 0; i < entries; ++i) numbers.push_back(i % 100);
    grid_.SetDataList(numbers);
    grid_.GetView()->setVisible(false);
  }

  void Frame() {
    const auto view = grid_.GetView();
    const float sweep = static_cast<float>(std::abs(++frame_ % 40 - 20) * 45);
    view->setVisible(true);
    view->jumpToPosition({0, sweep - view->getInnerContainerSize().height / 2 - 250});
    driver_.Frame();
    Director::getInstance().draw();
    view->setVisible(false);
  }

 private:
  Driver& driver_;
  GridScroll2<NumberCell> grid_;
  int frame_ = 0;
};

}  // namespace

// A whole frame, drawing included, of a recycling grid that scrolls through 10,000 entries, over one with 100.
FIGURE(grid_scroll_growth, "x") {
  Driver driver;
  driver.Boot();
  driver.Wait(1);
  for (const NodePtr& node : HandleRenderUnit().GetUiNode()->getChildren()) node->setVisible(false);
  ScrollingGrid large(driver, 10000);
  ScrollingGrid small(driver, 100);
  return TimeRatio([&] { large.Frame(); }, [&] { small.Frame(); });
}

}  // namespace tavo::bench
