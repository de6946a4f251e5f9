// A new role's HUD in the windows a desktop player may choose: the usual 1380 x 768 screen, the 16:9 ones of 1280 x 720
// and 1920 x 1080 (1365 x 768 design pixels), a 4:3 window of 1024 x 768, whose screen is 1195 x 896 design pixels, and
// one of 800 x 600, under 768 pixels tall, whose screen is 1024 x 768. The icons of the top rows and of the left menu,
// and the attack mode and buff buttons of the head bar, each keep a place of their own.
#include <fmt/format.h>

#include <cctype>
#include <vector>

#include "game/common/view_manager.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

struct Box {
  std::string name;
  float x, y, width, height;
  bool Overlaps(const Box& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
};

class JourneyWindow : public LoginTest, public testing::WithParamInterface<Size> {
 protected:
  // The HUD's icons, whose boxes of 90 x 90 stand 82 or 85 apart around a picture of about 70, and the head bar's two
  // small buttons.
  std::vector<Box> HudButtons() const {
    std::vector<Box> boxes;
    const Value nodes = DescribeNodes();
    for (const Value& node : nodes.Items()) {
      const std::string name = node["name"].AsString();
      const float width = static_cast<float>(node["width"].AsDouble());
      const float height = static_cast<float>(node["height"].AsDouble());
      const float x = static_cast<float>(node["x"].AsDouble()), y = static_cast<float>(node["y"].AsDouble());
      // A taller or a narrower screen draws the HUD's parts smaller.
      const bool icon = width == height && width > 60 && width < 91;
      const float margin = width / 9;
      // An icon is named by the view it opens.
      const bool opens_a_view = !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
      if (icon && opens_a_view && name != "MainuiRoleBar")
        boxes.push_back({name, x + margin, y + margin, width - 2 * margin, height - 2 * margin});
      if (name == "layout_buff" || name == "layout_state") boxes.push_back({name, x, y, width, height});
    }
    return boxes;
  }
};

TEST_P(JourneyWindow, TheHudsIconsAndTheHeadBarsButtonsKeepApart) {
  ASSERT_TRUE(Play({.launch = {.frame_size = GetParam()}, .account = "small", .name = "s1.小窗"}));
  DismissItemOffers();
  Gm("@level 60");  // where 跨服BOSS joins the top rows
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Wait(1);
  const std::vector<Box> boxes = HudButtons();
  EXPECT_TRUE(std::ranges::any_of(boxes, [](const Box& box) { return box.name == "ChargeFirst"; })) << "首充";
  EXPECT_TRUE(std::ranges::any_of(boxes, [](const Box& box) { return box.name == "layout_buff"; }));
  EXPECT_GE(boxes.size(), 18u) << "the top rows, the left menu and the head bar's two";
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].name << " and " << boxes[j].name;
    }
  }
  Shot(fmt::format("window_hud_{}x{}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Sizes, JourneyWindow,
                         testing::Values(Size{1380, 768}, Size{1024, 768}, Size{800, 600}, Size{1280, 720},
                                         Size{1920, 1080}));

}  // namespace
}  // namespace tavo
