#include "game/common/hud_chat.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

std::string Markups() {
  std::string seen;
  for (const HudChat::StripLine& line : HudChat::StripLinesNow()) seen += line.markup + ";";
  return seen;
}

// The strip shows the lines of every feature that gives some, by place, and nothing of one that has gone.
TEST(HudChat, TheStripTakesTheLinesOfEveryGiverInPlaceOrder) {
  EXPECT_EQ(Markups(), "") << "no chat, no lines";
  Handle later = HudChat::StripLines().Add(20, [] { return std::vector<HudChat::StripLine>{{.markup = "c"}}; });
  Handle first = HudChat::StripLines().Add(10, [] {
    return std::vector<HudChat::StripLine>{{.markup = "a"}, {.markup = "b", .color = {1, 2, 3}}};
  });
  EXPECT_EQ(Markups(), "a;b;c;");
  EXPECT_EQ(HudChat::StripLinesNow()[1].color, (Color3B{1, 2, 3}));
  first.Cancel();
  EXPECT_EQ(Markups(), "c;");
}

}  // namespace
}  // namespace tavo
