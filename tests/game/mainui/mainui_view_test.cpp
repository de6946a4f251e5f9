#include "game/mainui/mainui_view.h"
#include "base/event_system.h"
#include "base/time_util.h"
#include "config/mainui_cfg.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/widgets/x_image.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/cross_server/cross_server_data.h"
#include "game/explore/explore_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_joystick.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "host/user_default.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/scene_enums.h"
#include "sandbox/inventory.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class Hud : public PlayingTest {
 protected:
  static Tile RoleTile() { return Scene::Instance().GetMainRole().GetServerPos(); }
};

// Each corner group keeps to its corner, whatever the window's shape.
class HudWindow : public LoginTest, public testing::WithParamInterface<Size> {};
using HudScale = LoginTest;

TEST_P(HudWindow, LaysOutOverTheWorld) {
  const Size frame = GetParam();
  ASSERT_TRUE(Play({.launch = {.frame_size = frame}}));
  // With the buff panel open and a new piece offered above the chat strip.
  Gm("@attr " + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GUILD_ID)) + " 9");
  sandbox::GiveItem(server(), role(), 7001);  // 青铜战甲
  Wait(1);
  Tap("layout_buff");
  Wait(0.2);
  const Size screen = Director::getInstance().getWinSize();
  for (const char* corner :
       {"joystick", "label_map_name", "img_head_bg", "skill_cell0", "btn_key_equip", "lbl_skip", "buff_cell_1"}) {
    const NodePtr node = Find(corner);
    ASSERT_TRUE(node) << corner;
    const Vec2 centre = node->getWorldBoundingBox().Center();
    EXPECT_TRUE((Rect{0, 0, screen.width, screen.height}.Contains(centre))) << corner;
  }
  Shot(fmt::format("hud_{}x{}", frame.width, frame.height));
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudWindow, testing::Values(Size{1380, 768}, Size{1024, 768}, Size{1800, 768}));

// The HUD drops 112 into its place when a full-screen window leaves it: the buff panel, opened meanwhile, still lays
// the layer that closes it over the whole screen once the HUD rests.
TEST_F(Hud, TheBuffPanelOpenedWhileTheHudDropsClosesOnATapAnywhere) {
  Wait(0.5);
  MainuiCtrl::GetView().SetCovered(true);
  MainuiCtrl::GetView().SetCovered(false);
  Wait(0.1);
  ASSERT_GT(MainuiCtrl::GetView().StillToDrop().y, 10) << "dropping";
  Tap("layout_buff");
  Wait(1);
  ASSERT_EQ(MainuiCtrl::GetView().StillToDrop(), Vec2()) << "at rest";
  const NodePtr layer = Find("buff_close_layer");
  ASSERT_TRUE(layer);
  const Size screen = Director::getInstance().getWinSize();
  const Rect box = layer->getWorldBoundingBox();
  EXPECT_NEAR(box.x, 0, 1);
  EXPECT_NEAR(box.y, 0, 1);
  EXPECT_NEAR(box.Top(), screen.height, 1);
  Tap(Vec2(420, 764));
  const NodePtr panel = Find("layout_buff_panel");
  EXPECT_TRUE(!panel || !panel->isVisible()) << "a tap at the top of the screen closes it";
}

TEST_F(Hud, TheHeadShowsTheRolesLevelAndFightPower) {
  Wait(0.5);
  EXPECT_EQ(Find("label_mainrole_level")->getShownText(), "1");
  Gm("@level 12");
  EXPECT_EQ(Find("label_mainrole_level")->getShownText(), "12");
  Tap("layout_state");
  EXPECT_TRUE(Shows("和平模式"));
  Shot("hud_attack_modes");
  Tap("atk_mode_3");
  Wait(0.5);
  EXPECT_FALSE(Find("layout_atk_mode"));
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PK_MODE), GameEnum::ATTACK_MODE_ALL);
}

// The VIP level lies on the VIP button, clear of the attack-mode button beside it, at any grade; a tap on it is one
// on the button.
TEST_F(Hud, TheVipLevelLiesOnItsButton) {
  // The grades of the table: one digit, two digits, and the second series above 15.
  for (const int grade : {3, 12, 18}) {
    Gm("@vip " + std::to_string(grade));
    Wait(0.5);
    const Rect button = Find("btn_vip")->getWorldBoundingBox();
    const Rect mode = Find("layout_state")->getWorldBoundingBox();
    int images = 0;
    Find("rich_vip")->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      if (!dynamic_cast<XImage*>(&node)) return true;
      ++images;
      const Rect box = node.getWorldBoundingBox();
      EXPECT_TRUE(box.x >= button.x && box.Right() <= button.Right() && box.y >= button.y && box.Top() <= button.Top())
          << grade;
      EXPECT_LE(box.Right(), mode.x) << grade;
      return true;
    });
    const int shown = grade > 15 ? grade - 15 : grade;
    EXPECT_EQ(images, shown >= 10 ? 3 : 2) << "the mark and the digits of " << grade;
  }
  Tap("rich_vip");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ZsVip#Vip").IsOpen());
}

TEST_F(Hud, TheBagButtonsDotFollowsWhatTheBagCanUse) {
  Gm("@level 10");
  EXPECT_TRUE(Find("bag_point")) << "a new role has gifts to open";
  Gm("@clearbag");
  Wait(0.5);
  EXPECT_FALSE(Find("bag_point"));
  const ItemDataWrapper pill = sandbox::NewItem(server(), 6210);
  sandbox::PutStack(role(), pill);
  Wait(0.3);
  DismissItemOffers();
  EXPECT_TRUE(Find("bag_point")) << "a stack to use";
  Gm("@delitem 6210");
  Wait(0.3);
  EXPECT_FALSE(Find("bag_point"));
}

TEST_F(Hud, ALevelUpAndAFinishedTaskPopUp) {
  Wait(0.5);
  Gm("@level 4");
  Wait(0.2);
  EXPECT_TRUE(Find("level_up_show"));
  Wait(0.3);
  Shot("hud_level_up");
  Wait(2);
  EXPECT_FALSE(Find("level_up_show")) << "it goes by itself";

  MainuiCtrl::ShowTipText(1);
  Wait(0.5);
  EXPECT_TRUE(Find("task_finish_show"));
  Wait(2);
  EXPECT_FALSE(Find("task_finish_show"));
}

TEST_F(Hud, AScaleForThisRunIsKeptWhenTheSettingWindowCloses) {
  MainuiData::SetMainuiScale(0.8);
  EXPECT_FLOAT_EQ(MainuiCtrl::GetView().GetPartLayout(LAYOUT_PART::LEFT_TOP).getScale(), 0.8f);
  EXPECT_NE(UserDefault::getInstance().getStringForKey("MAINUI_SCALE_VAL"), "0.8") << "not kept yet";
  ViewDef("Setting").Open();
  Wait(1.5);
  Tap("btn_close_window");
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("MAINUI_SCALE_VAL"), "0.8");
}

// Out of range or unchanged, a scale is dropped without a word; the area skill is announced on every arming.
TEST_F(Hud, TheScaleAnnouncesOnlyAChangeInRangeAndTheAreaSkillEveryArming) {
  std::vector<double> scales;
  std::vector<int> armed;
  const Handle on_scale = GlobalEventSystem().Bind(MainUIEventType::UI_SCALE_CHANGE, [&](double s) { scales.push_back(s); });
  const Handle on_arm = GlobalEventSystem().Bind(OtherEventType::AREA_SKILL_ID_CHANGE, [&](int id) { armed.push_back(id); });
  const double start = MainuiData::GetMainuiScale();
  for (const double scale : {0.69, 1.01, start}) MainuiData::SetMainuiScale(scale);
  EXPECT_TRUE(scales.empty());
  EXPECT_EQ(MainuiData::GetMainuiScale(), start);
  const double other = start == 0.75 ? 0.8 : 0.75;
  MainuiData::SetMainuiScale(other);
  EXPECT_EQ(scales, std::vector<double>{other});

  MainuiData::SetAreaSkillRange(3);
  MainuiData::SetAreaSkillId(501);
  MainuiData::SetAreaSkillId(501);
  MainuiData::SetAreaSkillId(0);
  EXPECT_EQ(armed, (std::vector<int>{501, 501, 0}));
  EXPECT_EQ(MainuiData::GetAreaSkillRange(), 3) << "the range is only kept";
  MainuiData::SetAreaSkillRange(0);
}

// The setter's range holds for the kept scale too: one of 0 or below had hidden the HUD and the setting behind it.
TEST_F(HudScale, AKeptScaleOutsideTheSettersRangeIsNotUsed) {
  ASSERT_TRUE(Play());
  for (const char* kept : {"0", "-2", "7", "0.69"}) {
    SCOPED_TRACE(kept);
    UserDefault::getInstance().setStringForKey("MAINUI_SCALE_VAL", kept);
    const LogCapture log;
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(log.Contains(fmt::format("the kept HUD scale {} is not", kept)));
    EXPECT_EQ(MainuiData::GetMainuiScale(), 1);
    EXPECT_FLOAT_EQ(MainuiCtrl::GetView().GetPartLayout(LAYOUT_PART::LEFT_TOP).getScale(), 1);
  }
  UserDefault::getInstance().setStringForKey("MAINUI_SCALE_VAL", "0.8");
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(MainuiData::GetMainuiScale(), 0.8);
}

// The first data and controller stay the ones in use: a later one is gone first, and the HUD would then have none.
TEST_F(HudScale, ASecondDataOrControllerIsReportedAndTheFirstStays) {
  ASSERT_TRUE(Play());
  MainuiData* const data = MainuiData::Find();
  MainuiCtrl* const ctrl = MainuiCtrl::Find();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(ctrl, nullptr);
  {
    const ExpectedError twice("[MainuiData]:Attempt to create singleton twice!");
    MainuiData again;
    EXPECT_EQ(MainuiData::Find(), data);
  }
  {
    const ExpectedError twice("[MainuiCtrl]:Attempt to create singleton twice!");
    const ExpectedError its_data("[MainuiData]:Attempt to create singleton twice!");
    const ExpectedError its_window("[ViewManager]:Attempt to create MainUi twice!");
    MainuiCtrl again;
    EXPECT_EQ(MainuiCtrl::Find(), ctrl);
  }
  EXPECT_EQ(MainuiData::Find(), data);
  EXPECT_EQ(MainuiCtrl::Find(), ctrl);
  MainuiData::SetMainuiScale(0.8);
  EXPECT_EQ(MainuiData::GetMainuiScale(), 0.8);
  Wait(0.2);
  EXPECT_FLOAT_EQ(MainuiCtrl::GetView().GetPartLayout(LAYOUT_PART::LEFT_TOP).getScale(), 0.8f);
}

TEST_F(Hud, TheMapCornerNamesTheSceneAndFollowsTheRole) {
  Wait(0.5);
  EXPECT_FALSE(Scene::Instance().GetSceneName().empty());
  EXPECT_TRUE(Shows(Scene::Instance().GetSceneName()));
  const Tile before = RoleTile();
  const Vec2 from = {500, 300};
  Drag(from, from + Vec2(60, 0), 1.0);
  Wait(1);
  const Tile after = RoleTile();
  EXPECT_GT(after.x, before.x);
  EXPECT_TRUE(Shows(std::to_string(after.x) + "," + std::to_string(after.y)));

  Tap("map_normal");
  Wait(1);
  EXPECT_TRUE(ViewDef("MainMap").IsOpen());
}

TEST_F(Hud, TheJoystickStepsOutsideItsDeadZoneOnly) {
  Wait(0.5);
  const Tile start = RoleTile();
  MainuiJoystick::OnJoystickCallback(JoystickEvent::Update, {4, 4});
  Wait(0.5);
  EXPECT_EQ(RoleTile(), start) << "inside the dead zone";
  MainuiJoystick::OnJoystickCallback(JoystickEvent::Update, {0, -30});
  Wait(0.6);
  EXPECT_EQ(RoleTile().y, start.y - 1);
  MainuiJoystick::OnJoystickCallback(JoystickEvent::Ended, {0, -30});
  Wait(0.6);
  EXPECT_EQ(RoleTile().y, start.y - 1) << "a release stops the role";
}

// Each window written so far opens from the HUD by the control a player would tap; no icon leads to a window that is
// not written.
TEST_F(Hud, EveryWrittenWindowOpensFromTheHud) {
  Wait(0.5);
  MainUiIconbar& bar = *MainuiCtrl::GetView().FindPart<MainUiIconbar>();
  const auto written = [](const std::string& link) {
    ViewNode* node = FindViewDef(link);
    return node && node->Root().HasView();
  };
  for (const MainuiIconRow& row : Config(MainuiIcons)) {
    const MainUiIcon* icon = bar.GetIcon(row.view_pos);
    const bool area =
        std::ranges::any_of(Config(MainuiIcons), [&](const auto& child) { return child.area == row.view_pos; });
    if (!icon || row.area != "top1" || area) continue;
    const bool open = row.vis_cond.empty() || GameCondMgr::Instance().GetValue(row.vis_cond);
    EXPECT_EQ(icon->IsVisible(), open && written(row.view_pos)) << row.view_pos;
  }
  Tap("img_menu");
  Wait(0.3);
  for (const auto* table : {&MenuUiRightIcons, &MenuUiLeftIcons}) {
    for (const MainuiIconRow& row : Config(*table))
      EXPECT_EQ(Find(row.view_pos) != nullptr, written(row.view_pos)) << row.view_pos;
  }
  Tap("img_menu");
  Wait(0.3);

  struct Opener {
    std::vector<std::string> taps;
    std::string link;
  };
  const std::vector<Opener> openers = {
      {{"Role"}, "Role"},
      {{"Skill"}, "Skill"},
      {{"img_menu", "CardHandlebook"}, "CardHandlebook"},
      {{"img_menu", "RankingList"}, "RankingList"},
      {{"img_menu", "DeifyMain"}, "DeifyMain"},
      {{"btn_bag"}, "MainBagView"},
      {{"map_normal"}, "MainMap"},
      {{"img_menu", "Setting"}, "Setting"},
      {{"img_menu", "MainMap"}, "MainMap"},
      {{"img_menu", "MainBagView#Recycle"}, "MainBagView#Recycle"},
  };
  for (const Opener& opener : openers) {
    for (const std::string& tap : opener.taps) {
      Tap(tap);
      Wait(0.3);
    }
    Wait(0.7);
    EXPECT_TRUE(ViewDef(opener.link).IsOpen()) << opener.link;
    ViewDef(opener.link).Close();
    Wait(0.5);
    if (bar.IsRightMenuShown()) bar.OnFlushShow();
    Wait(0.3);
  }
}

// Guides and fly-in effects ask the HUD for its controls by these names.
TEST_F(Hud, AnswersTheGuidesForItsControls) {
  Wait(0.5);
  const auto ask = [](std::string_view name) { return ViewManager::Instance().GetUiNode("MainUi", name); };
  MainuiSmallParts& parts = *MainuiCtrl::GetView().FindPart<MainuiSmallParts>();
  EXPECT_EQ(ask("btn_Bag").node, parts.GetBagIcon());
  EXPECT_EQ(ask("shilian_icon").node, parts.GetExcIcon());
  EXPECT_EQ(ask("btn_card").node, parts.GetCardIcon());
  EXPECT_EQ(ask("MainuiTaskMain").node, parts.GetMainTaskRender());
  for (const char* name : {"btn_Bag", "red_icon", "MainuiTaskMain", "MainuiRoleBar", "MainuiRoleExp", "MainuiTaskBar",
                           "pk_state", "skill_cell0", "skill_cell1", "btn_card", "iconbar#Skill"}) {
    EXPECT_TRUE(ask(name).node) << name;
  }
  for (const char* name : {"iconbar", "skill_cell", "no_such_control", "iconbar#Shop#Mystical"}) {
    EXPECT_FALSE(ask(name).node) << name;
  }
  EXPECT_TRUE(ask("iconbar#Skill").is_next);
  MainuiCtrl::GetView().FindPart<MainUiIconbar>()->OnClickArrow();
  Wait(0.3);
  const UiNodeAnswer folded = ask("iconbar#Skill");
  EXPECT_TRUE(folded.node) << "the way to it";
  EXPECT_FALSE(folded.is_next) << "a tap there only unfolds the row";
}

// The task tracker lives in the small parts, not in a task part of the HUD: asked through the HUD, its main-task strip
// counts as not shown even while it is on screen, and it names no guide node.
TEST_F(Hud, TheTaskTrackerIsNoPartOfTheHudItself) {
  Wait(0.5);
  ASSERT_TRUE(MainuiCtrl::GetView().FindPart<MainuiSmallParts>()->GetMainTaskRender());
  EXPECT_EQ(MainuiCtrl::GetView().GetTask(), nullptr);
  EXPECT_FALSE(MainuiCtrl::IsMainTaskVis());
  EXPECT_EQ(MainuiCtrl::GetTaskGuideName("MainuiTaskMain"), nullptr);
  const size_t children = MainuiCtrl::GetView().GetRootLayout().TextLayout()->getChildrenCount();
  MainuiCtrl::GetView().TextShow();
  EXPECT_EQ(MainuiCtrl::GetView().GetRootLayout().TextLayout()->getChildrenCount(), children);
}

// Only a rise that lands on its level points the charge gift out, and once a run: the icon rows unfold for it.
TEST_F(Hud, TheChargeGiftLevelUnfoldsTheIconRowsOnce) {
  Wait(0.5);
  MainUiIconbar& bar = *MainuiCtrl::GetView().FindPart<MainUiIconbar>();
  const auto folded_then = [&](std::string_view level) {
    bar.HideIconBar();
    Wait(0.3);
    Gm("@level " + std::string(level));
    Wait(0.3);
    return !bar.IsArrowUp();
  };
  EXPECT_TRUE(folded_then("16")) << "past the level";
  EXPECT_TRUE(folded_then("14")) << "a fall";
  EXPECT_FALSE(folded_then("15")) << "on the level";
  EXPECT_FALSE(Find("ChargeGift_call_out")) << "no icon opens the charge gift yet";
  EXPECT_TRUE(folded_then("14"));
  EXPECT_TRUE(folded_then("15")) << "once a run";
}

// An experience gain shows from a million; a fall, or an attribute that has no digits of its own, shows nothing.
TEST_F(Hud, AttributeGainsFlyUpWhenTheyCount) {
  Wait(0.5);
  RoleData& role = RoleData::Instance();
  struct Case {
    OBJ_ATTR attr;
    int64_t by;
    bool shown;
  };
  for (const Case& gain : {Case{OBJ_ATTR::ACTOR_EXP_L, 999999, false}, Case{OBJ_ATTR::ACTOR_EXP_L, 1000000, true},
                           Case{OBJ_ATTR::ACTOR_YUANQI, 20, true}, Case{OBJ_ATTR::ACTOR_YUANQI, -5, false},
                           Case{OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN, 3, false}}) {
    role.SetAttr(gain.attr, role.GetAttr(gain.attr) + gain.by);
    Wait(0.2);
    EXPECT_EQ(Find("attr_up_show") != nullptr, gain.shown) << static_cast<int>(gain.attr) << " by " << gain.by;
    if (gain.by == 1000000) {
      Wait(0.6);
      Shot("hud_attr_gain");
    }
    Wait(1.2);
    EXPECT_FALSE(Find("attr_up_show")) << "it goes by itself";
  }
}

// A legendary item is announced; one more within the second shares the banner, which goes a second after the first.
TEST_F(Hud, LegendaryItemsShareOneBanner) {
  Wait(0.5);
  const double sent = NOW_TIME;
  Gm("@additem 6342 1 0");  // 龙魂晶石
  const double first = NOW_TIME;
  ASSERT_TRUE(Find("best_item_show"));
  EXPECT_TRUE(Shows("传说物品"));
  EXPECT_TRUE(Shows("龙魂晶石"));
  Shot("hud_legendary_item");
  Wait(0.4);
  Gm("@additem 6342 1 1");  // a stack of its own, since it is bound
  EXPECT_TRUE(Find("best_item_show"));
  ASSERT_TRUE(RunUntil([this] { return !Find("best_item_show"); }, 3));
  EXPECT_GE(NOW_TIME - sent, 1 - 0.05);
  EXPECT_LE(NOW_TIME - first, 1 + 0.05) << "the second did not put it off";
  Gm("@additem 10");
  EXPECT_FALSE(Find("best_item_show")) << "an ordinary item";
}

// The tokens count against the base that refills by itself; with no refill due there is no countdown.
TEST_F(Hud, OnACrossServerTheHeadCountsTheKillDevilTokens) {
  Wait(0.5);
  MainuiHeadBar& head = *MainuiCtrl::GetView().FindPart<MainuiHeadBar>();
  head.OnCrossKillDevilTokenChange();
  EXPECT_FALSE(Find("tumo_num_left")) << "nothing of it away from a cross server";

  IS_ON_CROSSSERVER = true;
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN, 2);
  head.OnCrossKillDevilTokenChange();
  Wait(0.1);
  EXPECT_TRUE(Shows("2/5"));
  EXPECT_EQ(Find("tumo_num_timer")->getShownText(), "");
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN, 4);
  head.OnCrossKillDevilTokenChange();
  EXPECT_TRUE(Shows("4/5"));

  // With a refill due, the token's tag, its count and the countdown stand in a row, each clear of the one before; the
  // tag is wide enough to name the token, so that the count says what it counts.
  CrossServerData::SetCrossTumoAddTime(static_cast<int64_t>(TimeCtrl::GetServerTime()));
  head.OnCrossKillDevilTokenChange();
  Wait(0.1);
  ASSERT_THAT(Find("tumo_num_timer")->getShownText(), testing::StartsWith("("));
  std::optional<Rect> tag;
  for (const auto& [path, box] : ShownPictureBoxes(Director::getInstance().getScene())) {
    if (path == "tumo") tag = box;
  }
  ASSERT_TRUE(tag) << "the token's tag";
  EXPECT_GE(tag->width, 48) << "room for the token's name";
  const Rect count = Find("tumo_num_left")->getWorldBoundingBox();
  const Rect timer = Find("tumo_num_timer")->getWorldBoundingBox();
  EXPECT_LE(tag->Right(), count.x);
  EXPECT_LE(count.Right(), timer.x);
  Shot("hud_cross_tokens");
  IS_ON_CROSSSERVER = false;
}

// The rare treasure's icon shows the time left of its period as soon as the wheel's record comes, and says that it
// counts to the period's end: in days and hours, as the wheel's page says it, while a day or more is left; on the last
// day it counts down a second at a time by the clock, and it goes blank as soon as a record says that the period is
// over.
TEST_F(Hud, TheRareTreasureIconCountsDownItsPeriod) {
  const auto left = [] {
    const auto now = static_cast<int64_t>(CountdownLabel::Now(CountdownClock::Device));
    const int64_t end_day = ExploreData::Instance().GetRareTreasureData().end_time;
    return static_cast<double>(ExploreData::RarePeriodLeft(now, end_day, OtherData::GetOpenServerDays()));
  };
  const auto shown_left = [&] { return TimeUtil::FormatSecond(left()) + "后结束"; };
  // What the screen shows under the icon: the texts of the icon's own layers.
  const auto caption = [] {
    MainUiIcon* icon = MainuiCtrl::GetView().FindPart<MainUiIconbar>()->GetIcon("Explore#RareTreasure");
    return icon ? ShownTexts(*icon->GetView().TextLayout()) : std::vector<std::string>{};
  };
  Wait(0.5);
  ASSERT_TRUE(Visible("Explore#RareTreasure"));
  const int today = OtherData::GetOpenServerDays();
  EXPECT_THAT(caption(), testing::Not(testing::Contains(testing::HasSubstr(":")))) << "no period before its record";

  Gm("@rareperiod " + std::to_string(today + 3));
  EXPECT_TRUE(RunUntil(
      [&] {
        return std::ranges::count(caption(), CountdownLabel::FormatLeft(left(), CountdownStyle::Words) + "后结束") == 1;
      },
      0.5))
      << "in days, as the page says it";
  EXPECT_THAT(caption(), testing::Not(testing::Contains(testing::HasSubstr(":"))));
  EXPECT_THAT(caption(), testing::Contains(testing::HasSubstr("天")));

  Gm("@rareperiod " + std::to_string(today + 1));
  EXPECT_TRUE(RunUntil([&] { return std::ranges::count(caption(), shown_left()) == 1; }, 0.5)) << "at once";
  const std::string first = shown_left();
  Shot("hud_rare_treasure_countdown");
  Wait(3);
  EXPECT_THAT(caption(), testing::Contains(shown_left())) << "a second at a time";
  EXPECT_THAT(caption(), testing::Not(testing::Contains(first)));

  Gm("@rareperiod " + std::to_string(today));
  EXPECT_TRUE(
      RunUntil([&] { return !std::ranges::count(caption(), first) && caption() == std::vector<std::string>{}; }, 0.5))
      << "over";
}

}  // namespace
}  // namespace tavo
