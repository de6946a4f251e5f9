// A started client whose own screens are hidden, for tests that put their nodes on the screen themselves.
#pragma once

#include "core/render_unit.h"
#include "gameui/xui.h"
#include "tests/support/game_test.h"

namespace tavo {

class BlankScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Wait(0.5);
    for (const NodePtr& screen : HandleRenderUnit().GetUiNode()->getChildren()) screen->setVisible(false);
    const Size size = HandleRenderUnit().GetSize();
    stage_ = HandleRenderUnit().AddUi(XUI::CreateLayout(size.Center(), size), -10);
    stage_->setBackGroundColor(Rgb(0x38302a));
  }

  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> node, Vec2 at) {
    node->setPosition(at);
    return stage_->addChild(std::move(node));
  }

  std::shared_ptr<XLayout> stage_;
};

}  // namespace tavo
