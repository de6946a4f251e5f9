// What a new player sees of the world around the HUD: the icon rows at the top keep to their two rows as the day's
// activity windows come, and a role that hunts at a map's edge stays in sight. Each road is tapped as the player did
// and checked by what the screen shows; GM lines stand in for the hours of play between.
#include <algorithm>
#include <set>

#include "config/mainui_cfg.h"
#include "core/render_unit.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneySight : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "sight", .name = "s1.望远"}));
    DismissItemOffers();
  }
  // The boxes of the icons that the top rows show.
  std::vector<std::pair<std::string, Rect>> TopIcons() const {
    std::vector<std::pair<std::string, Rect>> icons;
    for (const MainuiIconRow& row : Config(MainuiIcons)) {
      const NodePtr icon = row.area == "top1" ? Find(row.view_pos) : nullptr;
      if (icon && Visible(row.view_pos)) icons.emplace_back(row.view_pos, icon->getWorldBoundingBox());
    }
    return icons;
  }
  // The role's body on the screen, from its feet up.
  static Rect RoleBody() {
    const MainRole& role = Scene::Instance().GetMainRole();
    const Vec2 feet = HandleRenderUnit().WorldToScreen(role.GetRealPos());
    return {{feet.x - 30, feet.y}, {60, role.GetModel().GetHeight()}};
  }
  // A step by the joystick, held for that long.
  void Walk(Vec2 direction, double seconds) {
    const NodePtr stick = Find("joystick");
    ASSERT_TRUE(stick);
    const Vec2 centre = stick->getWorldBoundingBox().Center();
    Touch(TouchPhase::Began, centre);
    Touch(TouchPhase::Moved, centre + direction * 60);
    Wait(seconds);
    Touch(TouchPhase::Ended, centre + direction * 60);
    Wait(0.5);
  }
};

// At level 60 跨服BOSS joins the top rows, and then the treasure pavilion opens: its icon, and every other one of the
// rows, stands in one of the two rows, not alone in a third over the world. 官职, which made room, opens from the right
// menu.
TEST_F(JourneySight, TheTopIconsKeepToTwoRowsWhenTheTreasurePavilionOpens) {
  Gm("@level 60");
  Gm("@actopen 4");  // 步步登高
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Wait(1);
  ASSERT_TRUE(Visible("ActCanbaoge")) << "步步登高 shows";
  ASSERT_TRUE(Visible("CrossBoss#CrossBossInfo")) << "跨服BOSS shows";
  const auto icons = TopIcons();
  std::set<int> rows;
  for (const auto& [link, box] : icons) rows.insert(static_cast<int>(box.Center().y));
  const auto lowest = std::ranges::min_element(icons, {}, [](const auto& icon) { return icon.second.Center().y; });
  ASSERT_NE(lowest, icons.end());
  EXPECT_EQ(rows.size(), 2u) << lowest->first << " stands in a row of its own";
  Shot("sight_top_rows_with_the_pavilion");

  Tap("img_menu");
  Wait(0.3);
  Shot("sight_right_menu_with_the_office");
  Tap("DeifyMain");
  EXPECT_TRUE(RunUntil([] { return ViewDef("DeifyMain").IsOpen(); }, 3)) << "官职 from the right menu";
}

// The player hunts in the northern glades of 青竹林 and of 落霞谷 and walks north by the joystick until the role can go
// no further: the role, with its name, stands below the icon rows, where the player still sees it.
TEST_F(JourneySight, ARoleAtAFieldsTopBorderStaysInSightBelowTheIconRows) {
  struct Field {
    int scene;
    Tile glade;  // the highest hunting ground
  };
  for (const Field& field : {Field{1, {76, 80}}, Field{1, {29, 80}}, Field{3, {96, 88}}, Field{3, {30, 90}}}) {
    SCOPED_TRACE(field.scene * 1000 + field.glade.x);
    Gm("@teleport " + std::to_string(field.scene) + " " + std::to_string(field.glade.x) + " " +
       std::to_string(field.glade.y));
    ASSERT_TRUE(RunUntil([&] { return DescribeRole()["scene"].AsInt() == field.scene; }, 10));
    Wait(1);
    ViewManager::Instance().CloseAllView();
    Walk({0, 1}, 8);
    const Rect body = RoleBody();
    ASSERT_GT(body.height, 50);
    for (const auto& [link, box] : TopIcons()) EXPECT_FALSE(box.Intersects(body)) << "the role stands under " << link;
    const Rect name = Scene::Instance().GetMainRole().GetModel().GetLabelBox();
    EXPECT_FALSE(name.IsEmpty()) << "the role's name shows";
    for (const auto& [link, box] : TopIcons()) EXPECT_FALSE(box.Intersects(name)) << "its name stands under " << link;
    Shot("sight_top_border_" + std::to_string(field.scene) + "_" + std::to_string(field.glade.x));
  }
}

// 角色 → 守护 for a new role, whose first guard type is not open yet: the page shows that type's painting and name
// beside its source panel, where its left half was an empty box.
TEST_F(JourneySight, TheGuardPageOfANewRoleShowsItsFirstType) {
  Tap("Role");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role#RoleInfoList").IsOpen(); }, 3));
  Wait(0.5);
  Tap("守护");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role#GuardEquip").IsOpen(); }, 3));
  Wait(1);
  const NodePtr page = Find("layout_guard_equip");
  ASSERT_TRUE(page);
  const std::vector<std::string> pictures = ShownPictures(*page);
  EXPECT_THAT(pictures, testing::Contains(testing::HasSubstr("guard_equip_bg_1")));
  EXPECT_THAT(pictures, testing::Contains(testing::HasSubstr("guard_equip_type_1")));
  Shot("sight_guard_page");
}

}  // namespace
}  // namespace tavo
