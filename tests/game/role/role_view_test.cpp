#include "engine/widgets/x_image.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class RoleWindow : public PlayingTest {
 protected:
  void OpenPage(ViewNode& page) {
    page.Open();
    Wait(1.5);
  }
  static bool IsOpen(std::string_view key) {
    return ViewDef(std::string("Role#RoleInfoList#") + std::string(key)).IsOpen();
  }
  std::string SwitchImage() { return dynamic_cast<XImage&>(*Find("img_1")).getTexturePath(); }
  void TapSwitch() {
    Tap("layout_1");
    Wait(0.5);
  }
};

TEST_F(RoleWindow, InfoPageShowsStatusAndAttributes) {
  OpenPage(ViewDef("Role"));
  EXPECT_TRUE(IsOpen("Intro"));
  EXPECT_THAT(Texts(), Has("1级"));
  EXPECT_THAT(Texts(), Has(Language::Role::NoGuild));
  EXPECT_THAT(Texts(), Has("500/500"));
  EXPECT_TRUE(Find("img_down") && !Find("img_up")) << "32 rows do not fit: the list starts at its top";
  Shot("role_info");

  Tap("btn_tip");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("红名玩家"));
}

TEST_F(RoleWindow, ChangesRefreshTheirRowsAndLinesWaitForAFullRefresh) {
  OpenPage(ViewDef("Role"));
  Gm("@attr 39 7");    // the PK value
  Gm("@attr 24 321");  // the hit rate, row 6
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("321"));
  EXPECT_THAT(Texts(), Has("PK 值：0")) << "the status lines wait";
  sandbox::GiveItem(server(), role(), 7207);  // a bag change refreshes the whole page
  Wait(1);
  ASSERT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PK_VALUE), 7);
  EXPECT_THAT(Texts(), Has("PK 值：7"));
}

TEST_F(RoleWindow, SwitchFollowsTheOpenServerDay) {
  Gm("@openday 2");
  OpenPage(ViewDef("Role"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_3"));
  TapSwitch();
  EXPECT_TRUE(IsOpen("Chuanshi"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_5"));
  Shot("role_chuanshi");
  TapSwitch();
  EXPECT_TRUE(IsOpen("Intro"));

  Gm("@openday 4");
  TapSwitch();
  TapSwitch();
  EXPECT_TRUE(IsOpen("LuxuryEquip"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_4"));
  EXPECT_TRUE(Find("luxury_29") && Find("luxury_31")) << "the eleven luxury slots";
  Shot("role_luxury");
  TapSwitch();
  EXPECT_TRUE(IsOpen("Intro"));

  Gm("@openday 5");
  TapSwitch();
  EXPECT_TRUE(IsOpen("Chuanshi"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_4"));
  EXPECT_FALSE(Find("ph_list/item_1/ph_cell")) << "the page list stands in the strip's place";
  Shot("role_page_list");
  Tap("ph_list/item_4");
  Wait(0.5);
  EXPECT_TRUE(IsOpen("MagicEquip"));
  TapSwitch();
  EXPECT_TRUE(IsOpen("Intro"));
}

}  // namespace
}  // namespace tavo
