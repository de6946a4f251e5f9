/*
 * Checks a window's column of tabs: which tabs are visible, which page a choice opens and when a
 * tab shows a dot. The fixture declares a small window, Wel, with a page that needs level 50, a
 * page in a reminder group and one that has no view. The tests open the window over probe views,
 * build the tabs on a scroll view, then change levels or reminder counts and wait before they read
 * the result.
 */
#include "game/widgets/side_tabs.h"

#include "core/render_unit.h"
#include "game/common/common_consts.h"
#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "gameui/xui.h"
#include "platform/platform.h"
#include "tests/support/test_views.h"

namespace tavo {
namespace {

using testing::ElementsAre;

TEST(ChooseTabTest, TheAskedTabElseTheFirstAllowedElseNone) {
  struct Case {
    std::vector<bool> allowed;
    std::optional<int> asked;
    std::optional<int> chosen;
  };
  const Case cases[] = {
      {{true, true, true}, 2, 2},
      {{true, false, true}, 1, 0},    // the asked one is refused
      {{false, false, true}, {}, 2},  // nothing asked
      {{true, true}, 5, 0},           // asked beyond the tabs
      {{false, false}, 1, {}},        // none: the window closes
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    // The callback indexes allowed without a check, so ChooseTab must not ask it about a tab
    // beyond the count, such as the 5 of the fourth case.
    EXPECT_EQ(ChooseTab(static_cast<int>(c.allowed.size()), c.asked, [&](int i) { return c.allowed[i]; }), c.chosen);
  }
}

class SideTabsTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Declare(R"({
      "views": {"Wel": {"default_child": "Sign"},
                "Wel#Sign": {"name": "签到", "v_open_cond": "Grown"}, "Wel#Online": {"name": "在线奖励"},
                "Wel#Gift": {"name": "礼包", "remind_group_name": "GiftGroup"}, "Wel#Unwritten": {"name": "未写"}},
      "conditions": {"Grown": {"RoleLevel": 50, "Tip": "50级开启"}},
      "reminders": {"GiftA": {"groups": ["GiftGroup"]}}})");
    // Level 10 is short of the 50 that Grown asks, so Sign starts out refused. The event comes
    // after the declarations and the level, and whatever it sets off finds both.
    SetLevel(10);
    GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    Wait(2);
  }
  // Keeps the pages of Wel alone: the window's own link has no # and drops out, as does anything
  // else the game has open.
  static std::vector<std::string> OpenPages() {
    std::vector<std::string> links = ViewManager::Instance().GetOpenLinks();
    std::erase_if(links, [](const std::string& link) { return !link.starts_with("Wel#"); });
    return links;
  }
};

TEST_F(SideTabsTest, ConditionsHideTabsAndTheWindowOpensTheFirstAllowed) {
  // A probe stands in for a written view. Wel#Unwritten gets none, which is why its tab must stay
  // hidden.
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Wel"));
  Probe<SubView> sign({{"probe", 2}}, ViewDef("Wel#Sign"));
  Probe<SubView> online({{"probe", 3}}, ViewDef("Wel#Online"));
  Probe<SubView> gift({{"probe", 2}}, ViewDef("Wel#Gift"));
  ViewDef("Wel").Open();
  Wait(1);

  const auto column =
      HandleRenderUnit().AddUi(XUI::CreateScrollView({130, 360}, {200, 500}), COMMON_CONSTS::ZORDER_MAX);
  SideTabs tabs;
  tabs.Create(column, {&ViewDef("Wel#Sign"), &ViewDef("Wel#Online"), &ViewDef("Wel#Gift"), &ViewDef("Wel#Unwritten")});
  EXPECT_FALSE(tabs.Bar().GetToggle(0)->isVisible()) << "below level 50";
  EXPECT_FALSE(tabs.Bar().GetToggle(3)->isVisible()) << "a page not written yet";
  // Select returns the tab it really chose: Sign at 0 is refused, so the first allowed one, Online
  // at 1, opens.
  EXPECT_EQ(tabs.Select("Sign"), 1);
  Wait(0.5);
  EXPECT_THAT(OpenPages(), ElementsAre("Wel#Online"));

  EXPECT_EQ(tabs.Select("Gift"), 2);
  Wait(0.5);
  // The match is on the whole list, so it also proves that Online closed when Gift opened.
  EXPECT_THAT(OpenPages(), ElementsAre("Wel#Gift"));
  tabs.SetRemind(1, true);
  Shot("side_tabs");

  SetLevel(60);
  Wait(0.8);  // the condition is checked again, and says so
  EXPECT_TRUE(tabs.Bar().GetToggle(0)->isVisible());
  EXPECT_EQ(tabs.Select("Sign"), 0);
  Wait(0.5);
  EXPECT_THAT(OpenPages(), ElementsAre("Wel#Sign"));

  // The open page's condition fails: it closes and the first allowed opens.
  SetLevel(10);
  Wait(1);
  EXPECT_THAT(OpenPages(), ElementsAre("Wel#Online"));
  // The selection has moved with the page, without a call of Select.
  EXPECT_EQ(tabs.Selected(), 1);
}

// A tab that counts a group follows the group's changes; a cross server shows no dots.
TEST_F(SideTabsTest, AGroupsTabFollowsItsCountAndACrossServerShowsNone) {
  // Adds to what SetUp declared: Wel and Wel#Online are still used from there.
  Declare(R"({"views": {"Wel#Pack": {"name": "礼包", "remind_group_name": "WelGifts"}},
              "reminders": {"WelGiftA": {"groups": ["WelGifts"]}}})");
  SetLevel(60);
  // The check reads count by reference, so count is declared first and outlives the handle.
  // Changing it is not enough on its own: DoRemind has the reminder counted again.
  int count = 0;
  const Handle check = RemindManager::Instance().RegisterCheckRemind("WelGiftA", [&count] { return count; });
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Wel"));
  Probe<SubView> online({{"probe", 3}}, ViewDef("Wel#Online"));
  Probe<SubView> pack({{"probe", 2}}, ViewDef("Wel#Pack"));
  ViewDef("Wel").Open();
  Wait(1);
  const auto column =
      HandleRenderUnit().AddUi(XUI::CreateScrollView({130, 360}, {200, 500}), COMMON_CONSTS::ZORDER_MAX);
  SideTabs tabs;
  tabs.Create(column, {&ViewDef("Wel#Online"), &ViewDef("Wel#Pack")});
  // A tab without the node and a tab with a hidden one both count as showing no dot.
  const auto dot_shown = [&tabs] {
    const NodePtr dot = tabs.Bar().GetToggle(1)->findByName("remind_img");
    return dot && dot->isVisible();
  };
  EXPECT_FALSE(dot_shown());
  count = 1;
  RemindManager::Instance().DoRemind("WelGiftA");
  Wait(0.5);
  EXPECT_TRUE(dot_shown());
  // The count is still 1, so the flag alone hides the dot. It is global and has to go back to
  // false for the tests that follow; the check in between is an EXPECT, which does not return
  // early and skip that.
  IS_ON_CROSSSERVER = true;
  tabs.FlushRedDots();
  EXPECT_FALSE(dot_shown());
  IS_ON_CROSSSERVER = false;
}

TEST_F(SideTabsTest, TheChosenTabIsScrolledIntoSight) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Wel"));
  Probe<SubView> online({{"probe", 3}}, ViewDef("Wel#Online"));
  Probe<SubView> gift({{"probe", 2}}, ViewDef("Wel#Gift"));
  ViewDef("Wel").Open();
  Wait(1);
  // Room for one tab and a half.
  const auto column =
      HandleRenderUnit().AddUi(XUI::CreateScrollView({130, 360}, {200, 100}), COMMON_CONSTS::ZORDER_MAX);
  SideTabs tabs;
  tabs.Create(column, {&ViewDef("Wel#Online"), &ViewDef("Wel#Gift")});
  // In sight means wholly inside the column, with half a unit for rounding. World boxes are
  // compared because scrolling moves the container and leaves the tabs' own positions as they
  // were.
  const auto in_sight = [&](int position) {
    const Rect tab = tabs.Bar().GetToggle(position)->getWorldBoundingBox();
    const Rect view = column->getWorldBoundingBox();
    return tab.y >= view.y - 0.5f && tab.Top() <= view.Top() + 0.5f;
  };
  // Without this the check after Select could pass with nothing scrolled.
  ASSERT_FALSE(in_sight(1));
  EXPECT_EQ(tabs.Select("Gift"), 1);
  EXPECT_TRUE(in_sight(1));
  EXPECT_EQ(tabs.Select("Online"), 0);
  EXPECT_TRUE(in_sight(0));
}

TEST_F(SideTabsTest, AGroupsDotFollowsItsMembersUnlessTheWindowKeepsNone) {
  Probe<BaseView> window({{"probe", 1}}, ViewDef("Wel"));
  Probe<SubView> online({{"probe", 3}}, ViewDef("Wel#Online"));
  Probe<SubView> gift({{"probe", 2}}, ViewDef("Wel#Gift"));
  ViewDef("Wel").Open();
  Wait(1);
  int count = 0;
  const Handle check = RemindManager::Instance().RegisterCheckRemind("GiftA", [&count] { return count; });
  const auto column = [] {
    return HandleRenderUnit().AddUi(XUI::CreateScrollView({130, 360}, {200, 500}), COMMON_CONSTS::ZORDER_MAX);
  };
  SideTabs tabs;
  tabs.Create(column(), {&ViewDef("Wel#Online"), &ViewDef("Wel#Gift")});
  // A second bar over the same pages differs in red_dots alone, so its missing dot comes from that
  // option and not from the reminder.
  SideTabs quiet;
  quiet.Create(column(), {&ViewDef("Wel#Online"), &ViewDef("Wel#Gift")}, {.red_dots = false});
  // Looks at the second tab, Gift, the one of the two whose page has a reminder group.
  const auto dot = [](SideTabs& bar) {
    for (const NodePtr& child : bar.Bar().GetToggle(1)->getChildren()) {
      if (child->getName() == "remind_img") return child->isVisible();
    }
    return false;
  };
  EXPECT_FALSE(dot(tabs));
  count = 1;
  RemindManager::Instance().DoRemind("GiftA");
  Wait(0.5);
  EXPECT_TRUE(dot(tabs)) << "the group's count rose with its member's";
  EXPECT_FALSE(dot(quiet));
  count = 0;
  RemindManager::Instance().DoRemind("GiftA");
  Wait(0.5);
  EXPECT_FALSE(dot(tabs));
}

}  // namespace
}  // namespace tavo
