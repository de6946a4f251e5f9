// What the tests of the growth pages share: opening a page of the role window and reading its red dots.
#pragma once

#include "game/common/view_def.h"
#include "tests/support/playing_test.h"

namespace tavo {

class GrowthPageTest : public PlayingTest {
 protected:
  void OpenPage(const std::string& link) {
    ViewDef(link).Open();
    Wait(1.5);
    ASSERT_TRUE(ViewDef(link).IsOpen()) << link;
  }
  bool HasRedDot(const std::string& target) const {
    const NodePtr dot = Find(target + "/remind_img");
    return dot && dot->isVisible();
  }
};

}  // namespace tavo
