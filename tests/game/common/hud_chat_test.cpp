/*
 * Checks which registered maker supplies the HUD's chat strip. Makers return strips whose width
 * tells them apart, and MadeBy asks for a strip and reads that width back.
 */
#include "game/common/hud_chat.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

class FakeStrip : public HudChat::Strip {
 public:
  explicit FakeStrip(float width) : width(width) {}
  std::shared_ptr<XListView> GetView() const override { return nullptr; }
  void Refresh() override {}
  bool TakesTap(Vec2) const override { return false; }
  float width;
};

// Gives -1 when no strip is made. The cast holds only while every registered maker returns a
// FakeStrip.
float MadeBy(Size size) {
  const auto strip = HudChat::CreateStrip(size);
  return strip ? static_cast<const FakeStrip&>(*strip).width : -1;
}

// The strip takes its list from the first feature, by place, that makes one, and has none while no feature does.
TEST(HudChat, TheStripTakesTheListOfTheFirstMakerInPlaceOrder) {
  EXPECT_EQ(MadeBy({400, 70}), -1) << "no chat, no list";
  Handle later = HudChat::Makers().Add(
      20, [](Size size) -> std::unique_ptr<HudChat::Strip> { return std::make_unique<FakeStrip>(size.width + 1); });
  // Place 10 is asked before place 20 although it was added later; its null passes the request on,
  // so the answer is 400 + 1.
  Handle first = HudChat::Makers().Add(10, [](Size) -> std::unique_ptr<HudChat::Strip> { return nullptr; });
  EXPECT_EQ(MadeBy({400, 70}), 401) << "one that makes none gives way to the next";
  Handle best = HudChat::Makers().Add(
      5, [](Size size) -> std::unique_ptr<HudChat::Strip> { return std::make_unique<FakeStrip>(size.width); });
  EXPECT_EQ(MadeBy({400, 70}), 400);
  best.Cancel();
  EXPECT_EQ(MadeBy({400, 70}), 401);
}

}  // namespace
}  // namespace tavo
