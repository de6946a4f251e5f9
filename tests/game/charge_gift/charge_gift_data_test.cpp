#include "game/charge_gift/charge_gift_data.h"

#include <gtest/gtest.h>

#include "game/common/hud_icons.h"
#include "game/common/res_path.h"

namespace tavo {
namespace {

// The charge gift tells the HUD how its icon and the call-out at it look, while it is there and for its icon only.
TEST(ChargeGiftHud, TheIconAndItsCallOutFollowTheGradeWhileTheGiftIsThere) {
  EXPECT_FALSE(HudIcons::CallOutOf("ChargeGift")) << "no feature, no call-out";
  {
    ChargeGiftData gift;
    EXPECT_EQ(HudIcons::PictureOf("ChargeGift"), ResPath::GetMainUiImg("change_1"));
    const auto look = HudIcons::CallOutOf("ChargeGift");
    ASSERT_TRUE(look);
    EXPECT_EQ(look->painting, "guide_bg_3");
    EXPECT_EQ(look->effect, 99);
    EXPECT_FALSE(HudIcons::CallOutOf("OutOfPrint")) << "another icon";
  }
  EXPECT_FALSE(HudIcons::CallOutOf("ChargeGift")) << "gone with the gift";
  EXPECT_FALSE(HudIcons::PictureOf("ChargeGift"));
}

}  // namespace
}  // namespace tavo
