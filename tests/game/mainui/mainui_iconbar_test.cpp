#include "game/mainui/mainui_iconbar.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"
#include "base/time_util.h"
#include "config/mainui_cfg.h"
#include "core/render_unit.h"
#include "engine/bitmap.h"
#include "engine/director.h"
#include "engine/widgets/x_text.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class IconBar : public PlayingTest {
 protected:
  static MainUiIconbar& Bar() { return *MainuiCtrl::GetView().FindPart<MainUiIconbar>(); }
};

TEST_F(IconBar, OpensTheWindowsThatAreWrittenAndHidesTheOthers) {
  Wait(0.5);
  EXPECT_TRUE(Find("Skill"));
  EXPECT_FALSE(Find("Escort")) << "its window is not written yet";
  EXPECT_TRUE(Find("MainuiChildWelfare")) << "an area shows once one of its windows is written, here the refining";
  Shot("icon_bar");
  Tap("Skill");
  Wait(1);
  EXPECT_TRUE(ViewDef("Skill").IsOpen());
  ViewDef("Skill").Close();
  Wait(0.5);
  Tap("Shop#Prop");
  Wait(1);
  EXPECT_TRUE(ViewDef("Shop#Prop").IsOpen());
  ViewDef("Shop").Close();
  Wait(0.5);
  for (const char* link : {"Role", "Equipment#StrengthMain"}) {
    Tap(link);
    Wait(1);
    EXPECT_TRUE(ViewDef(link).IsOpen()) << link;
    ViewDef(link).Close();
    Wait(0.5);
  }
  ViewDef("Equipment").Close();
  Wait(0.5);
  EXPECT_FALSE(Find("DeifyMain")) << "the office is in the right menu";
  Tap("img_menu");
  Wait(0.3);
  Tap("DeifyMain");
  Wait(1);
  EXPECT_TRUE(ViewDef("DeifyMain").IsOpen());
}

TEST_F(IconBar, TheRecyclePageOpensFromTheRightMenu) {
  Wait(0.5);
  Tap("img_menu");
  Wait(0.3);
  Tap("MainBagView#Recycle");
  Wait(1);
  EXPECT_TRUE(ViewDef("MainBagView#Recycle").IsOpen());
}

TEST_F(IconBar, TheRightMenuTakesThePlaceOfTheSkillWheel) {
  Wait(0.5);
  Tap("img_menu");
  Wait(0.3);
  EXPECT_TRUE(Bar().IsRightMenuShown());
  EXPECT_FALSE(Find("skill_cell0"));
  Shot("icon_bar_right_menu");
  Tap("Setting");
  Wait(1);
  EXPECT_TRUE(ViewDef("Setting").IsOpen());
  ViewDef("Setting").Close();
  Wait(0.5);
  Tap("img_menu");
  Wait(0.3);
  EXPECT_TRUE(Find("skill_cell0"));
}

TEST_F(IconBar, RowsShownAgainSoonAfterFoldingStayVisible) {
  Wait(0.5);
  Bar().HideIconBar();
  Wait(0.05);
  Bar().ShowIconBar();
  Wait(0.3);
  EXPECT_TRUE(Bar().IsArrowUp());
  EXPECT_TRUE(Bar().GetTopContainer().isVisible()) << "the hide's timer was cancelled";

  Bar().HideIconBar();
  Wait(0.05);
  Bar().HideAndShowIconBar();
  Wait(0.3);
  EXPECT_TRUE(Bar().GetTopContainer().isVisible());
}

TEST_F(IconBar, RowsFoldedByThePlayerStayFoldedUnderATargetsHead) {
  Wait(0.5);
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
  Wait(0.3);
  EXPECT_FALSE(Bar().IsArrowUp());
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::nullopt);
  Wait(0.3);
  EXPECT_TRUE(Bar().IsArrowUp()) << "they come back";

  Tap("img_arrow");
  Wait(0.3);
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::nullopt);
  Wait(0.3);
  EXPECT_FALSE(Bar().IsArrowUp()) << "the player folded them";
}

// Only two world taps close together close the menu; a tap on a HUD control is no world tap.
TEST_F(IconBar, ADoubleTapOnTheWorldClosesTheRightMenu) {
  Wait(0.5);
  Tap("img_menu");
  Wait(0.3);
  const auto world_tap = [this] {
    const Vec2 world = {600, 420};
    Touch(TouchPhase::Began, world);
    Touch(TouchPhase::Ended, world);
  };
  world_tap();
  Wait(0.4);
  world_tap();
  EXPECT_TRUE(Bar().IsRightMenuShown()) << "0.4 s apart";
  Wait(0.25);
  world_tap();
  EXPECT_FALSE(Bar().IsRightMenuShown()) << "0.25 s apart";
  Wait(0.3);
  EXPECT_TRUE(Find("skill_cell0"));
}

TEST_F(IconBar, RedDotsWaitUntilTheRoleOutgrowsTheNewcomerLevels) {
  Gm("@level " + std::to_string(RemindLimitAll));
  Wait(0.5);
  GlobalEventSystem().Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("SkillView"), 2);
  EXPECT_EQ(Bar().GetIcon("Skill")->GetRemindNum(), 0);
  Gm("@level " + std::to_string(RemindLimitAll + 1));
  GlobalEventSystem().Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("SkillView"), 2);
  EXPECT_EQ(Bar().GetIcon("Skill")->GetRemindNum(), 2);
}

// The welfare area's panel stands over a backdrop of black at 120 of 255 across the whole screen, the HUD too, and a
// tap on the backdrop closes it.
TEST_F(IconBar, TheWelfareAreaDimsTheScreenBehindItUntilATapOutside) {
  Wait(0.5);
  const Vec2 outside = {1000, 468};  // the town's ground right of the panel, from the top left
  const Color4B before = Director::getInstance().capture().at(outside.x, outside.y);
  Tap("MainuiChildWelfare");
  Wait(1);
  ASSERT_TRUE(ViewDef("MainuiChildWelfare").IsOpen());
  EXPECT_TRUE(Find("MainuiChildWelfare/Welfare#DailyRignIn"));
  const Color4B dimmed = Director::getInstance().capture().at(outside.x, outside.y);
  for (const auto& [was, now] : {std::pair(before.r, dimmed.r), {before.g, dimmed.g}, {before.b, dimmed.b}}) {
    EXPECT_NEAR(now, was * (255 - 120) / 255.0, 2) << "was " << int(was);
  }
  Tap(Vec2(outside.x, HandleRenderUnit().GetHeight() - outside.y));
  Wait(0.5);
  EXPECT_FALSE(ViewDef("MainuiChildWelfare").IsOpen());
  EXPECT_FALSE(Find("MainuiChildWelfare/Welfare#DailyRignIn"));
}

// With four activity windows open beside the icons that always show, the top rows keep to their two rows of eight: a
// third row would lie on the right-hand buttons.
TEST_F(IconBar, FourActivityWindowsFitTheTwoTopRows) {
  Gm("@actopen 5");
  Gm("@actopen 93");
  Wait(1);
  int shown_windows = 0;
  for (const char* window : {"ActivityBrilliant1", "ActivityBrilliant2", "ActivityBrilliant3", "ActivityBrilliant11"}) {
    const MainUiIcon* icon = Bar().GetIcon(window);
    shown_windows += icon && icon->IsVisible();
  }
  ASSERT_EQ(shown_windows, 4);
  const float buttons_top = Find("btn_task_auto")->getWorldBoundingBox().Top();
  for (const char* link : {"ActivityBrilliant1", "ActivityBrilliant2", "ActivityBrilliant3", "ActivityBrilliant11",
                           "Role", "Explore#RareTreasure", "MainuiChildWelfare"}) {
    const MainUiIcon* icon = Bar().GetIcon(link);
    ASSERT_TRUE(icon) << link;
    EXPECT_GT(icon->GetNode()->getWorldBoundingBox().y, buttons_top) << link << " lies in a third row";
  }
  // The boss icon leads the second row, and its red dot stands on its top right corner, as every icon's does.
  const Rect boss = Bar().GetIcon("NewlyBossView#Wild#WildBoss")->GetNode()->getWorldBoundingBox();
  EXPECT_LE(boss.Top() + 10, HandleRenderUnit().GetHeight());
  RoleData::Instance().SetAttr(OBJ_ATTR::CREATURE_LEVEL, RemindLimitAll + 1);
  Bar().RemindGroupChange("BossView", 1);
  const NodePtr dot = Find("NewlyBossView#Wild#WildBoss/remind_flag");
  ASSERT_TRUE(dot);
  EXPECT_TRUE(boss.Contains(dot->getWorldBoundingBox().Center())) << "not over the row, beside the icon";
  Shot("icon_bar_four_windows");
}

// At level 60, where the cross boss's icon joins the second row, the first charge's icon ends the first row, whatever
// windows of the day the second holds, rather than standing alone under them, over the world.
TEST_F(IconBar, TheFirstChargeEndsTheFirstTopRow) {
  Gm("@level 60");
  Gm("@actopen 4");  // the treasure pavilion, a third window of the day
  Wait(1);
  const MainUiIcon* cross_boss = Bar().GetIcon("CrossBoss#CrossBossInfo");
  ASSERT_TRUE(cross_boss && cross_boss->IsVisible());
  const NodePtr first_charge = Find("ChargeFirst");
  ASSERT_TRUE(first_charge);
  const Rect role = Bar().GetIcon("Role")->GetNode()->getWorldBoundingBox();
  const Rect welfare = Bar().GetIcon("MainuiChildWelfare")->GetNode()->getWorldBoundingBox();
  EXPECT_NEAR(first_charge->getWorldBoundingBox().Center().y, role.Center().y, 1) << "in the first row";
  EXPECT_LT(first_charge->getWorldBoundingBox().Center().x, welfare.Center().x) << "at its end";
  Shot("icon_bar_level_60");
}

// With so many activity windows open that the top rows run into a third, that row starts left of what stands under
// the right end of the rows: the task and bag buttons and the lucky-drop line under the pet's icon.
TEST_F(IconBar, AThirdTopRowStartsLeftOfTheButtonsBelowTheRows) {
  for (const char* act : {"5", "93", "97", "99", "105"}) Gm(std::string("@actopen ") + act);
  Wait(1);
  std::vector<std::pair<std::string, Rect>> icons;
  for (const MainuiIconRow& row : Config(MainuiIcons)) {
    const MainUiIcon* icon = row.area == "top1" ? Bar().GetIcon(row.view_pos) : nullptr;
    if (icon && icon->IsVisible()) icons.emplace_back(row.view_pos, icon->GetNode()->getWorldBoundingBox());
  }
  const float buttons_top = Find("btn_task_auto")->getWorldBoundingBox().Top();
  ASSERT_TRUE(std::ranges::any_of(icons, [&](const auto& icon) { return icon.second.y < buttons_top; }))
      << "the windows fill the two rows";
  // The line's box is wider than its words.
  const auto drawn = [](const Node& node) {
    const auto* text = dynamic_cast<const XText*>(&node);
    if (!text) return node.getWorldBoundingBox();
    const Rect glyphs = text->getTextRect();
    const Vec2 low = node.convertToWorldSpace(glyphs.Origin());
    const Vec2 high = node.convertToWorldSpace({glyphs.Right(), glyphs.Top()});
    return Rect{low, {high.x - low.x, high.y - low.y}};
  };
  for (const char* below : {"btn_task_auto", "btn_bag", "lbl_luck_line"}) {
    const NodePtr node = Find(below);
    ASSERT_TRUE(node) << below;
    for (const auto& [link, box] : icons) EXPECT_FALSE(box.Intersects(drawn(*node))) << link << " lies on " << below;
  }
  Shot("icon_bar_third_row");
}

// The investment icon counts down the server's day in green; no other icon has a text under it.
TEST_F(IconBar, TheInvestmentIconCountsDownTheDay) {
  Wait(0.5);
  Date date = ToDate(static_cast<int64_t>(TimeCtrl::GetServerTime()));
  date.hour = 24;
  date.min = date.sec = 0;
  const double left = static_cast<double>(ToTime(date)) - TimeCtrl::GetServerTime();
  const std::string text = MainUiIconbar::GetIconBottomContent("ZsVip#Invest");
  EXPECT_EQ(text, "{color;1eff00;" + TimeUtil::FormatSecond(left) + "}");
  EXPECT_EQ(MainUiIconbar::GetIconBottomContent("Skill"), "");
}

using IconBarSlots = LoginTest;

// Icons with a fixed slot hold it; the others fill the free slots in their order, one column of five at a time.
TEST_F(IconBarSlots, FixedSlotsStayAndTheOthersFillTheRestInOrder) {
  LaunchIntoReconnect();
  const std::string file = "config/client/MenuUiRightIcons.json";
  std::string rows = *UtilEx::readText(file);
  rows = ReplaceAll(rows, R"("view_pos": "Setting", "order": 1})",
                    R"("view_pos": "Setting", "order": 1, "fixed_order": 2})");
  rows = ReplaceAll(rows, R"("view_pos": "MainMap", "order": 2})",
                    R"("view_pos": "MainMap", "order": 30, "fixed_order": 1})");
  UtilEx::writeText(UtilEx::getDataPath() + "main/data/" + file, rows);
  ASSERT_TRUE(RunUntilPlaying());
  Tap("img_menu");
  Wait(0.5);
  // Slot s stands in column (s - 1) / 5 from the right, at place (s - 1) % 5 from the top.
  const auto slot_at = [](int slot) { return Vec2(-18.f - (slot - 1) / 5 * 90, -10.f - (slot - 1) % 5 * 90); };
  ASSERT_TRUE(Find("MainMap") && Find("Setting"));
  EXPECT_EQ(Find("MainMap")->getPosition(), slot_at(1));
  EXPECT_EQ(Find("Setting")->getPosition(), slot_at(2));
  std::vector<Vec2> others;
  for (const MainuiIconRow& row : Config(MenuUiRightIcons)) {
    if (row.fixed_order > 0) continue;
    if (const NodePtr icon = Find(row.view_pos); icon && icon->isVisible()) others.push_back(icon->getPosition());
  }
  ASSERT_GE(others.size(), 3u);
  for (size_t i = 0; i < others.size(); ++i) EXPECT_EQ(others[i], slot_at(static_cast<int>(i) + 3)) << i;
}

// A row without a window opens a page of the channel: it shows by its condition alone, as a channel may have the page.
TEST_F(IconBarSlots, AChannelPageIconShowsAndATapWithoutTheChannelsPageOnlyLogsOnTheDesktop) {
  LaunchIntoReconnect();
  const std::string file = "config/client/MenuUiRightIcons.json";
  std::string rows = *UtilEx::readText(file);
  rows = ReplaceAll(rows, R"("view_pos": "Setting", "order": 1},)",
                    R"("view_pos": "Setting", "order": 1},
  {"res": "discount", "index": 1, "order": 13},)");
  UtilEx::writeText(UtilEx::getDataPath() + "main/data/" + file, rows);
  ASSERT_TRUE(RunUntilPlaying());
  Tap("img_menu");
  Wait(0.5);
  const NodePtr page = Find("icon_discount");
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isVisible());
  const Platform was = PLATFORM;
  PLATFORM = Platform::Windows;
  {
    const LogCapture log;
    Tap("icon_discount");
    Wait(0.3);
    EXPECT_TRUE(log.Contains("渠道需求 超级折扣 仅用渠道APP可以打开."));
  }
  PLATFORM = Platform::Android;
  {
    const LogCapture log;
    Tap("icon_discount");
    Wait(0.3);
    EXPECT_FALSE(log.Contains("渠道需求"));
  }
  PLATFORM = was;
}

}  // namespace
}  // namespace tavo
