// What a new player sees of the world around the HUD: the icon rows at the top keep to their two rows as the day's
// activity windows come, and a role that hunts at a map's edge stays in sight. Each road is tapped as the player did
// and checked by what the screen shows; GM lines stand in for the hours of play between.
#include <algorithm>
#include <set>

#include "config/mainui_cfg.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "manager/config_manager.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class JourneySight : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "sight", .name = "s1.望远"}));
    DismissItemOffers();
  }
};

// At level 50 跨服BOSS joins the top rows, and then the treasure pavilion opens: its icon, and every other one of the
// rows, stands in one of the two rows, not alone in a third over the world. 官职, which made room, opens from the right
// menu.
TEST_F(JourneySight, TheTopIconsKeepToTwoRowsWhenTheTreasurePavilionOpens) {
  Gm("@level 50");
  Gm("@actopen 4");  // 藏宝阁
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Wait(1);
  ASSERT_TRUE(Visible("ActCanbaoge")) << "藏宝阁 shows";
  ASSERT_TRUE(Visible("CrossBoss#CrossBossInfo")) << "跨服BOSS shows";
  std::set<int> rows;
  std::string lowest;
  float lowest_y = 1e9f;
  for (const MainuiIconRow& row : Config(MainuiIcons)) {
    const NodePtr icon = row.area == "top1" ? Find(row.view_pos) : nullptr;
    if (!icon || !Visible(row.view_pos)) continue;
    const float y = icon->getWorldBoundingBox().Center().y;
    rows.insert(static_cast<int>(y));
    if (y < lowest_y) lowest_y = y, lowest = row.view_pos;
  }
  EXPECT_EQ(rows.size(), 2u) << lowest << " stands in a row of its own";
  Shot("sight_top_rows_with_the_pavilion");

  Tap("img_menu");
  Wait(0.3);
  Shot("sight_right_menu_with_the_office");
  Tap("DeifyMain");
  EXPECT_TRUE(RunUntil([] { return ViewDef("DeifyMain").IsOpen(); }, 3)) << "官职 from the right menu";
}

}  // namespace
}  // namespace tavo
