// The fixture of the boss hall's page tests: a role in the world, and the ways to open a page and read its nodes.
#pragma once

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_text.h"
#include "game/common/view_def.h"
#include "tests/support/playing_test.h"

namespace tavo {

class BossPageTest : public PlayingTest {
 protected:
  void Open(const std::string& link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  std::string TextOf(std::string_view name) { return std::static_pointer_cast<XText>(Find(name))->getString(); }
  std::string TitleOf(std::string_view name) { return std::static_pointer_cast<XButton>(Find(name))->getTitleText(); }
  Color3B ColorOf(std::string_view name) { return Find(name)->getColor(); }
};

}  // namespace tavo
