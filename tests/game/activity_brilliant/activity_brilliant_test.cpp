/*
 * Feeds the client's activity code with server messages and checks what its store, queries,
 * controller and windows make of them. With Stage, a test closes the sandbox's samples, delivers a
 * list and then configurations, and adds data itself; the order matters, because a new list
 * forgets configurations and a tab needs both configuration and data. Tests that use Gm without
 * Stage let the sandbox answer instead. Requests are read with Take, which also removes them, so a
 * Take with an unused result clears the way for the next check.
 */
#include <functional>

#include "base/format.h"
#include "config/activity_samples_cfg.h"
#include "config/client_global_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/charge/act_charge_tier_render.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_threshold_page.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const KnownTables kTables{ActivitySamples};

// Keeps the order of sending, so that ElementsAre on the result also checks the order of the asks.
// In these tests type 2 asks for a configuration, 3 for data, and 4 is a claim, draw or buy.
std::vector<int> ActsOf(const std::vector<CSSendActivityBrillantReq>& requests, int type) {
  std::vector<int> acts;
  for (const auto& request : requests) {
    if (request.type == type) acts.push_back(request.act_id);
  }
  return acts;
}

// A missing node gives the same empty text as an empty label. A check for "" therefore means
// something only where the same label has also been seen with text.
std::string ShownText(const NodePtr& node) { return node ? node->getShownText() : std::string(); }

// Gives the tiers' own numbers in list order, which makes the sorting visible: {2, 3, 1} means
// that tier 1 was moved to the end.
std::vector<int> Indexes(const std::vector<ThresholdTier>& tiers) {
  std::vector<int> indexes;
  for (const ThresholdTier& tier : tiers) indexes.push_back(tier.index);
  return indexes;
}

// --- The controller

TEST_F(Activities, ConfigurationsAreAskedPacedFromTheEndOfTheListAndRequestsOnlyGoForKnownOpenActs) {
  // The paced asking is tested as on Android. PLATFORM is global and outlives the test body, so it
  // is set back to Windows once the queue has run dry.
  PLATFORM = Platform::Android;
  TestNet net;
  // The queue without 49 is 14, 25, 10, 28 and is worked from its end, one entry a second: 28 at 0
  // s, 10 at 1 s, 25 at 2 s and 14 at 3 s. The waits below look just after these moments.
  net.Deliver(List({{14, 3}, {49, 3}, {25, 3}, {10, 3}, {28, 3}}));
  EXPECT_THAT(ActsOf(net.Take<CSSendActivityBrillantReq>(), 2), ElementsAre(49, 28))
      << "49 at once, then the queue's last; 10 is no activity and gets none";
  EXPECT_TRUE(ActivityBrilliantCtrl::IsReqActCfg());
  Wait(0.5);
  EXPECT_THAT(ActsOf(net.Take<CSSendActivityBrillantReq>(), 2), IsEmpty());
  // Now 1.1 s have passed since the list, so the turn of 10 has come and gone. An entry that is
  // skipped still uses up its second, which is why 25 is not seen yet.
  Wait(0.6);
  EXPECT_THAT(ActsOf(net.Take<CSSendActivityBrillantReq>(), 2), IsEmpty()) << "10 took its second, unsent";
  Wait(1);
  EXPECT_THAT(ActsOf(net.Take<CSSendActivityBrillantReq>(), 2), ElementsAre(25));
  Wait(1);
  EXPECT_THAT(ActsOf(net.Take<CSSendActivityBrillantReq>(), 2), ElementsAre(14));
  // It turns false with the last ask sent; no configuration has been answered at this point.
  EXPECT_FALSE(ActivityBrilliantCtrl::IsReqActCfg());
  PLATFORM = Platform::Windows;

  // The fields that a sender does not write go as 0; the award column only for acts 32 and 42.
  net.Deliver(List({{32, 3}, {33, 4}}));
  // Drops the configuration requests that the new list has set off, as the count of two below is
  // to cover the operations alone.
  net.Take<CSSendActivityBrillantReq>();
  // The arguments are type, act, activity index, tag and award column. Acts 32 and 33 get the same
  // values, so the only differences in what is sent come from the act itself.
  ActivityBrilliantCtrl::ActivityReq(4, 32, 2, 3, 1);
  ActivityBrilliantCtrl::ActivityReq(4, 33, 2, 3, 1);
  ActivityBrilliantCtrl::ActivityReq(4, 14, 1);
  ActivityBrilliantCtrl::ActivityReq(4, 10, 1);
  const auto sent = net.Take<CSSendActivityBrillantReq>();
  ASSERT_EQ(sent.size(), 2u) << "14 is no longer open and 10 is no activity";
  // The caller gives no module: cmd_id is looked up in the open list, where 32 stands in module 3
  // and 33 in module 4.
  EXPECT_EQ(sent[0].cmd_id, 3);
  EXPECT_EQ(sent[0].activity_index, 2);
  EXPECT_EQ(sent[0].act_tag, 3);
  EXPECT_EQ(sent[0].award_index_1, 1);
  EXPECT_EQ(sent[1].cmd_id, 4);
  EXPECT_EQ(sent[1].award_index_1, 0);
  EXPECT_EQ(sent[1].op_type, 0);
}

TEST_F(Activities, TheCrossServerIconWaitsUntilNoConfigurationIsStillToBeAsked) {
  PLATFORM = Platform::Android;
  TestNet net;
  // 200 is the lowest cross-server number. It stands last and so is asked first, which leaves 28
  // and 14 waiting in the queue when its configuration arrives.
  net.Deliver(List({{14, 3}, {28, 3}, {200, 3}}));
  net.Deliver(Config(200, R"({act_name = "跨服消费", config = {}})"));
  // The cross-server activity is already known here, so the icon stays away because of the pending
  // asks and not for want of an activity.
  ASSERT_EQ(ActivityBrilliantData::GetCSActModelList().size(), 1u);
  EXPECT_TRUE(ActivityBrilliantCtrl::IsReqActCfg());
  EXPECT_FALSE(ActivityBrilliantData::IsShowCSActIcon()) << "two configurations are still to be asked";
  // The two entries left take one second each, at 1 s and 2 s, so 2.2 s empties the queue.
  Wait(2.2);
  ASSERT_FALSE(ActivityBrilliantCtrl::IsReqActCfg());
  // Act 28 is never answered in this test, and the icon shows all the same: it waits for the
  // asking to end, not for every answer.
  net.Deliver(Config(14, R"({act_name = "重复充值", config = {}})"));
  EXPECT_TRUE(ActivityBrilliantData::IsShowCSActIcon());
  // The HUD condition is not read straight after the message; it is given a second to catch up
  // with the store.
  Wait(1);
  EXPECT_TRUE(GameCondMgr::Instance().GetValue("CSActOpen")) << "and the HUD condition follows";
  PLATFORM = Platform::Windows;
}

// The frame puts up the title as the window opens, before the window's layout has loaded.
TEST_F(Activities, AWindowIsTitledByTheArtOfItsActivitiesFromItsFirstOpening) {
  TestNet net;
  Stage(net,
        {{14, R"({act_name = "重复充值", act_priority = 5, pkg_type = 2, pkg_bg = 2, config = {params = {100, 3}}})"}});
  // Without data the act has no tab, so the data has to come before the window opens.
  net.Deliver(Data(14, "{lingqu_num = 0}"));
  ViewDef("ActivityBrilliant2").Open();
  Wait(1);
  const std::vector<std::string> shown = ShownPictures(*HandleRenderUnit().GetUiNode());
  // The number in the picture's name is the pkg_bg of the configuration, here 2. Picture 0 would
  // be the art of a window for which no activity has given any.
  EXPECT_THAT(shown, Contains("word_brillant_activity_2"));
  EXPECT_THAT(shown, Not(Contains("word_brillant_activity_0")));
}

// A window opens on the page of an open activity it holds; only a window with none says so.
TEST_F(Activities, TheWindowsOpenOnTheirFirstOpenPageAndOnlyAnEmptyOneSaysNoneIsOpen) {
  // An act of nullopt stands for a window with nothing open in it.
  struct Case {
    int window;
    std::optional<int> act;
  };
  // Window 3 comes twice, first with act 93 and last with none, so the last case also shows that
  // the page opened earlier does not linger.
  const Case kCases[] = {{2, 5}, {3, 93}, {4, 53}, {5, 99}, {3, std::nullopt}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.window);
    // The acts of the case before, and the sandbox's samples, must go first, or the window could
    // open on one of them.
    Gm("@actclose 0 3");
    if (c.act) Gm("@actopen " + std::to_string(*c.act) + " 3");
    // There is no Stage here: the sandbox opens the act, and the list, the configuration and the
    // data have to arrive before the window is opened.
    Wait(2.5);
    ViewDef("ActivityBrilliant" + std::to_string(c.window)).Open();
    Wait(1.5);
    ActivityBrilliantView& window = Window(c.window);
    ASSERT_TRUE(window.IsOpen());
    const NodePtr none = window.FindNode("lbl_no_activity");
    ASSERT_TRUE(none);
    // Compares two optionals, so with no act the window must report none, rather than 0 or the act
    // it showed before.
    EXPECT_EQ(window.ShownAct(), c.act);
    EXPECT_EQ(none->isVisible(), !c.act) << "暂无开启的活动";
    if (c.act) {
      EXPECT_NE(window.PageOf(*c.act), nullptr);
    }
    ViewDef("ActivityBrilliant" + std::to_string(c.window)).Close();
    Wait(0.5);
  }
}

// The top panel speaks of the shown act alone: one "?" and one time left, whichever of the two shows them.
TEST_F(Activities, TheTopPanelLeavesToAPageTheTipAndTheTimeThatThePageShowsItself) {
  TestNet net;
  // Three days ahead leaves the time well above zero for the whole test, so an empty time label
  // cannot mean that the activity has run out.
  const int64_t end = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3 * 86400;
  // Neither configuration has a pkg_type, which puts both acts in window 1. In act_desc the part
  // before "#" is the description and the part after it the tip; act 18 has both, so its tip could
  // be shown by the page and by the top.
  Stage(net, {{14, Format(R"({act_name = "重复充值", act_priority = 2, act_desc = "每日充值#重复充值的说明",
                               end_time = %d, config = {params = {100, 3}}})",
                          end)},
              {18, Format(R"({act_name = "充值争霸", act_priority = 1, act_desc = "每日充值排名#争霸的说明",
                               end_time = %d, config = {}})",
                          end)}});
  net.Deliver(Data(14, "{}"));
  net.Deliver(Data(18, "{}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  ActivityBrilliantView& window = Window(1);
  // The label is looked up anew on each call, so no node is held across the changes of page.
  const auto top_time = [&window] { return ShownText(window.FindNode("lbl_activity_spare_time")); };
  const auto top_tip = [&window] {
    const NodePtr tip = window.FindNode("btn_act_tip");
    return tip && tip->isVisible();
  };

  window.SelectActByActId(14);
  Wait(0.2);
  ASSERT_EQ(window.ShownAct(), 14);
  EXPECT_THAT(top_time(), testing::HasSubstr("剩余时间")) << "a page without a time of its own";
  EXPECT_TRUE(top_tip()) << "nor a tip button";

  window.SelectActByActId(18);
  Wait(0.2);
  ASSERT_EQ(window.ShownAct(), 18);
  EXPECT_EQ(top_time(), "") << "the contest shows its time on the page";
  EXPECT_TRUE(top_tip()) << "the top's tip button shows beside the page's own, as the description has a second part";
  EXPECT_TRUE(ShownIn(*window.PageOf(18), "btn_tips"));
  Shot("activity_top_and_page_tips");
  // Longer than a second, so that a countdown ticking once a second has run at least once and
  // would have put the time back on the top panel.
  Wait(1.5);
  EXPECT_EQ(top_time(), "") << "a second later too";

  // Going back to act 14 brings the top's own tip button into use for the tap below.
  window.SelectActByActId(14);
  Wait(0.2);
  EXPECT_TRUE(top_tip());

  // The tip opens on the act's own explanation; the tip's title goes with it, and the tip shows no title.
  Tap("btn_act_tip");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("DescTip").IsOpen());
  // Points into the node tree, which owns the text; it may be used only while the tip stays open.
  const XRichText* text = nullptr;
  // A std::function, because the lambda calls itself by name and an auto variable cannot be used
  // in its own initializer. The walk goes through the whole tree without stopping, so with several
  // rich texts the last one visited is kept.
  const std::function<void(const Node&)> look = [&](const Node& node) {
    if (const auto* rich = dynamic_cast<const XRichText*>(&node)) text = rich;
    for (const NodePtr& child : node.getChildren()) look(*child);
  };
  const NodePtr tip = Find("layout_base_tip");
  ASSERT_TRUE(tip);
  // Starts one level above the found layout, so that texts lying beside it in the tip are visited
  // as well.
  look(*tip->getParent());
  ASSERT_TRUE(text);
  EXPECT_THAT(text->getShownText(), testing::HasSubstr("重复充值的说明"));
  EXPECT_THAT(text->getShownText(), testing::Not(testing::HasSubstr(Language::ActivityBrilliant::ActTip)));
}

// Follows one act through its life in the store: a configuration alone gives the window and its
// art, the data adds the tab, and a new list takes the configuration and the tab away again.
TEST_F(Activities, AConfigurationArrivesAsBraceTextAndItsDataGivesTheTab) {
  TestNet net;
  // pkg_type and pkg_bg are quoted here and plain numbers in other tests; both forms must give the
  // same window and art numbers.
  Stage(net, {{14, R"({act_name = "重复充值", act_priority = 5, pkg_type = "2", pkg_bg = "7",
                       act_desc = "每日充值#说明", config = {params = {100, 3}}})"}});
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(14);
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(ActivityBrilliantData::GetOperActViewIndex(14), 2);
  EXPECT_EQ(ActivityBrilliantData::GetActViewResId(2), 7);
  EXPECT_EQ(cfg->Description(), "每日充值");
  EXPECT_EQ(cfg->Tip(), "说明");
  EXPECT_THAT(ActivityBrilliantData::GetTabbarNameList(2), IsEmpty()) << "no tab before its data";
  net.Deliver(Data(14, "{lingqu_num = 1}"));
  // An ActTab holds the name, the act and the priority, all three from the configuration; the data
  // only decides whether the tab is there.
  EXPECT_THAT(ActivityBrilliantData::GetTabbarNameList(2), ElementsAre(ActTab{"重复充值", 14, 5}));
  EXPECT_TRUE(ActivityBrilliantData::IsMainuiActivityIconShow(2));
  EXPECT_EQ(ActivityBrilliantData::GetActData(14)["lingqu_num"].AsInt(), 1);

  // A window that does not exist puts the act in window 1; a new list forgets configurations and names.
  net.Deliver(Config(14, "{act_name = 'x', pkg_type = 7}"));
  EXPECT_EQ(ActivityBrilliantData::GetOperActViewIndex(14), 1);
  // Act 14 is in the new list as well, and its configuration is forgotten even so. Nothing is
  // carried over for acts that stay open.
  net.Deliver(List({{14, 3}}));
  EXPECT_EQ(ActivityBrilliantData::GetActCfgByIndex(14), nullptr);
  EXPECT_THAT(ActivityBrilliantData::GetTabbarNameList(1), IsEmpty());
}

// A window's art is that of its highest activity so far, the first of equal ones keeping it; days count from 0.
TEST_F(Activities, AWindowsArtIsItsHighestActivitysAndDaysCountFromTheStart) {
  TestNet net;
  // Read once, so that the begin time written into the configuration and the day count expected
  // below rest on the same moment.
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Stage(net, {{14, Format("{act_name = 'a', act_priority = 9, pkg_type = 2, pkg_bg = 4, beg_time = %d}", now - 100)},
              {107, "{act_name = 'b', act_priority = 5, pkg_type = 2, pkg_bg = 3}"}});
  EXPECT_EQ(ActivityBrilliantData::GetActViewResId(2), 4) << "priority 9 wins over 5 that came after";
  net.Deliver(Config(32, "{act_name = 'c', act_priority = 9, pkg_type = 2, pkg_bg = 6}"));
  EXPECT_EQ(ActivityBrilliantData::GetActViewResId(2), 4) << "an equal priority keeps the art";
  // No activity has been put in window 3, and the art number of such a window is 0.
  EXPECT_EQ(ActivityBrilliantData::GetActViewResId(3), 0);
  // Whole days are counted, rounded down: 100 s of 86400 s make day 0.
  EXPECT_EQ(ActivityBrilliantData::GetActPassDay(14), 0);
  // Act 107 has no beg_time, which reads as 0, so its days are counted from the start of Unix
  // time.
  EXPECT_EQ(ActivityBrilliantData::GetActPassDay(107), static_cast<int>(now / 86400)) << "begun at time 0";
  EXPECT_EQ(ActivityBrilliantData::GetActPassTime(25), 0) << "no configuration";

  ActivityBrilliantData& store = ActivityBrilliantData::Instance();
  store.SetTime(60, 3);
  // Replaces the time alone: 60 becomes 45, while the count of 3 set along with it must stay.
  store.SetTimeCD(45);
  EXPECT_EQ(ActivityBrilliantData::GetTime(), 45);
  EXPECT_EQ(ActivityBrilliantData::GetCanRedNum(), 3);
  EXPECT_THAT(ActivityBrilliantData::GetTaskDataList(), IsEmpty());
  EXPECT_EQ(ActivityBrilliantData::GetRemindNum(ActNum(ACT_ID::ACT_49)), 0) << "its task list is empty";
}

// The repeat charge's step and its tally are the server's, and either may be at the end of its range.
TEST_F(Activities, TheRepeatChargeReckonsAServersExtremeStepAndTally) {
  TestNet net;
  Stage(net, {{14, "{act_name = 'a', config = {params = {100, 5}}}"}});
  // The first step is 2^62. With 3 claims taken, the fourth needs 4 times 2^62, which is 2^64 and
  // would wrap to 0 in 64 bits, and a need of 0 would count as reached. The last pair puts the
  // tally at the top of a 32-bit int, where adding one for the next claim would overflow.
  for (const auto& [step, claimed] : std::vector<std::pair<std::string, std::string>>{
           {"4611686018427387904", "3"}, {"9223372036854775807", "4"}, {"100", "2147483647"}}) {
    SCOPED_TRACE(step + " " + claimed);
    net.Deliver(Config(14, "{act_name = 'a', config = {params = {" + step + ", 5}}}"));
    net.Deliver(Data(14, "{lingqu_num = " + claimed + "}"));
    const RepeatCharge state = ActChargeQueries::GetRepeatCharge();
    // A wrapped result would come out as 0 or below, so a positive need shows that the reckoning
    // was kept within its range.
    EXPECT_GT(state.Needed(), 0);
    EXPECT_FALSE(state.Reached());
    EXPECT_EQ(ActChargeQueries::RepeatChargeRemind(), 0);
  }
}

// Goes through input that cannot be used: broken brace text, a step of 0, messages for closed or
// unknown acts, and an unknown message type. Each time, what was stored before has to stay usable.
TEST_F(Activities, BadInputIsLoggedAndLosesNothingElse) {
  TestNet net;
  Stage(net, {{14, "{act_name = 'a', config = {params = {0, 5}}}"}, {107, "{act_name = 'b'}"}});
  // Gives act 14 its tab before the broken data arrives, so that the tab can be seen to survive
  // it.
  net.Deliver(Data(14, "{}"));
  {
    LogCapture log;
    // The braces are never closed, so the text cannot be read as a table. The message is logged
    // under the act's number and the stored configuration is not touched.
    net.Deliver(Config(107, "{act_name = {{{"));
    EXPECT_TRUE(log.Contains("activity 107 configuration"));
    net.Deliver(Data(14, "{lingqu_num = "));
    EXPECT_TRUE(log.Contains("activity 14 data"));
  }
  EXPECT_NE(ActivityBrilliantData::GetActCfgByIndex(107), nullptr) << "the configuration before stays";
  // The priority is 0 because the configuration gives none. Act 107 has a configuration but has
  // had no data, and so has no tab.
  EXPECT_THAT(ActivityBrilliantData::GetTabbarNameList(1), ElementsAre(ActTab{"a", 14, 0}));

  // A step of 0 counts no claim, and the page shows what it can.
  EXPECT_EQ(ActChargeQueries::RepeatChargeRemind(), 0);
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  // With a step of 0 there is no number of steps to divide the charge into; the page must still
  // open and show the charge.
  EXPECT_THAT(Texts(), Has("当前充值"));

  // Data of a closed act is dropped; a result for a page that is not open is logged; an unknown act is skipped.
  net.Deliver(SCActivityBrilliant{.type = 6, .act_id = 107, .cmd_id = 3});
  net.Deliver(Data(107, "{pay_money = 5}"));
  // A field that is not there reads as 0, so this shows that the 5 was not stored after the act
  // closed.
  EXPECT_EQ(ActivityBrilliantData::GetActData(107)["pay_money"].AsInt(), 0);
  ViewDef("ActivityBrilliant1").Close();
  Wait(0.5);
  LogCapture log;
  // The same result is sent twice. At first act 25 is not in the list and is skipped; after the
  // list names it, the result is meant for a known act whose page is not open, and that is logged.
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 25, .result = 0, .activity_index = 3});
  net.Deliver(List({{25, 3}}));
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 25, .result = 0, .activity_index = 3});
  EXPECT_TRUE(log.Contains("a result of activity 25, whose page is not open"));
  net.Deliver(SCActivityBrilliant{.type = 9, .act_id = 25});
  EXPECT_TRUE(log.Contains("no activity message of type 9"));
}

// The fault of the merged refreshes: each act's refresh and result reach their own page.
TEST_F(Activities, EachActsRefreshReachesItsOwnPageInOneFrame) {
  TestNet net;
  Stage(net, {{14, "{act_name = 'a', act_priority = 2, config = {params = {10000, 5}}}"},
              {107, "{act_name = 'b', act_priority = 1, config = {{paycount = 1000}, {paycount = 3000}}}"}});
  net.Deliver(Data(14, "{}"));
  net.Deliver(Data(107, "{}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  ActivityBrilliantView& window = Window(1);
  // Selecting 107 first builds its page, and selecting 14 then hides it. The test needs a page
  // that exists but is not shown, which the check of PageOf makes sure of.
  window.SelectActByActId(107);
  Wait(0.2);
  window.SelectActByActId(14);
  Wait(0.2);
  ASSERT_NE(window.PageOf(107), nullptr);
  ASSERT_EQ(window.ShownAct(), 14);

  // There is no Wait between the two messages, so both refreshes fall due in the same frame; a
  // single pending refresh would lose one of the acts.
  net.Deliver(Data(107, "{pay_money = 3000}"));
  net.Deliver(Data(14, "{lingqu_num = 2}"));
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("已领取：2/5次"));
  // The pages are swapped by hand. Selecting the tab might refresh the page, and the test would no
  // longer show that the refresh had reached it while it was hidden.
  window.PageOf(107)->SetVisible(true);
  window.PageOf(14)->SetVisible(false);
  // 3000 gold at 200 a money unit is 15, and the second tier asks for just that.
  EXPECT_THAT(Texts(), Has("（15/15元）")) << "the hidden page was refreshed as well";
}

// The fault of type 6 with act 0: every act of the module is cleaned up, and the red packets' poll ends.
TEST_F(Activities, ClosingAModuleCleansUpEachActAndEndsTheRedPacketPoll) {
  TestNet net;
  const int fhb = ActNum(ACT_ID::FHB);
  Stage(net, {{fhb, "{act_name = '红包', pkg_type = 2}"}, {14, "{act_name = 'a', pkg_type = 2}"}});
  net.Deliver(Data(14, "{}"));
  // Two packets are left, yet none is on offer for 30 s. The poll started here is what the closing
  // below has to end.
  net.Deliver(Data(fhb, "{surplus_times = 2, cooling_time = 30}"));
  EXPECT_EQ(ActivityBrilliantData::GetRobNum(), 0) << "cooling down";
  EXPECT_GT(ActivityBrilliantCtrl::GetCutDownTime(), 29);
  ViewDef("ActivityBrilliant2").Open();
  Wait(1.5);
  EXPECT_EQ(Window(2).Tabs().size(), 2u) << "the packets' page and act 14";

  // Act 0 stands for the whole module, so both staged acts, which are in module 3, are closed by
  // this one message.
  net.Deliver(SCActivityBrilliant{.type = 6, .act_id = 0, .cmd_id = 3});
  Wait(0.5);
  EXPECT_FALSE(ViewDef("ActivityBrilliant2").IsOpen()) << "nothing is open any more";
  // Outlasts the 30 s of cooling down. A poll still running would offer the packet within this
  // time.
  Wait(31);
  EXPECT_EQ(ActivityBrilliantData::GetRobNum(), 0) << "the closed packets are not offered again";

  // With no cool-down the packet is offered at once.
  Stage(net, {{fhb, "{act_name = '红包'}"}});
  // The act was staged again, so this also shows that the earlier closing does not keep a reopened
  // act from offering.
  net.Deliver(Data(fhb, "{surplus_times = 1, cooling_time = 0}"));
  EXPECT_EQ(ActivityBrilliantData::GetRobNum(), 1);
}

// A new open list closes every activity window and the pavilion; an act opened again is asked for again; the packet
// cooling down is offered when its time is over.
TEST_F(Activities, ANewListClosesTheWindowsAndAReopenedActIsAskedAgain) {
  TestNet net;
  const int fhb = ActNum(ACT_ID::FHB);
  Stage(net, {{4, "{act_name = '步步登高'}"}, {107, "{act_name = 'b', pkg_type = 11}"}, {fhb, "{act_name = '红包'}"}});
  net.Deliver(Data(107, "{}"));
  net.Deliver(Data(fhb, "{surplus_times = 2, cooling_time = 30}"));
  EXPECT_EQ(ActivityBrilliantData::GetRobNum(), 0) << "cooling down";
  // The waits of 29 s and 2 s enclose the end of the 30 s: nothing may be offered before it, and
  // the offer must be there after it.
  Wait(29);
  EXPECT_EQ(ActivityBrilliantData::GetRobNum(), 0);
  Wait(2);
  // surplus_times is 2, but the number offered is 1.
  EXPECT_EQ(ActivityBrilliantData::GetRobNum(), 1) << "offered once the 30 s are over";

  ViewDef("ActivityBrilliant11").Open();
  ViewDef("ActCanbaoge").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("ActivityBrilliant11").IsOpen());
  ASSERT_TRUE(ViewDef("ActCanbaoge").IsOpen());
  net.Take<CSSendActivityBrillantReq>();
  // The list names the same three acts as before. The windows close even so, since a new list
  // throws away the configurations that they were built from.
  net.Deliver(List({{4, 3}, {107, 3}, {fhb, 3}}));
  Wait(0.3);
  EXPECT_FALSE(ViewDef("ActivityBrilliant11").IsOpen());
  EXPECT_FALSE(ViewDef("ActCanbaoge").IsOpen());

  // Removes the asks that the list itself has caused, so that what is found next comes from the
  // reopening alone.
  net.Take<CSSendActivityBrillantReq>();
  // Type 5 opens a single act. Act 107 is still listed, so it must be asked for again without
  // being entered twice.
  net.Deliver(SCActivityBrilliant{.type = 5, .act_id = 107, .cmd_id = 3});
  EXPECT_THAT(ActsOf(net.Take<CSSendActivityBrillantReq>(), 2), ElementsAre(107)) << "asked again";
  EXPECT_EQ(ActivityBrilliantData::GetOpenList().size(), 3u) << "and listed once";

  // A refused operation asks for nothing; the last act to close closes window 11 as well.
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 107, .result = 1});
  EXPECT_THAT(net.Take<CSSendActivityBrillantReq>(), IsEmpty());
  // The list has dropped the configuration that put act 107 in window 11, so it is sent again
  // before the window is opened.
  net.Deliver(Config(107, "{act_name = 'b', pkg_type = 11}"));
  ViewDef("ActivityBrilliant11").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("ActivityBrilliant11").IsOpen());
  net.Deliver(SCActivityBrilliant{.type = 6, .act_id = 0, .cmd_id = 3});
  Wait(0.3);
  EXPECT_FALSE(ViewDef("ActivityBrilliant11").IsOpen());
}

// A change of gold asks the open activities that follow it for their data, in the order of their list.
TEST_F(Activities, AGoldChangeAsksTheActivitiesThatFollowItInTheirOrder) {
  TestNet net;
  // The staged order differs on purpose from the order expected below: the asks follow the fixed
  // list of followers, not the order in which the acts were opened.
  Stage(net, {{25, "{act_name = 'a'}"}, {86, "{act_name = 'b'}"}, {87, "{act_name = 'c'}"}, {27, "{act_name = 'd'}"},
              {101, "{act_name = 'e'}"}, {14, "{act_name = 'f'}"}});
  net.Take<CSSendActivityBrillantReq>();
  // Any change will do. Adding 7 to the present gold makes sure that the value really differs,
  // whatever the role has.
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_GOLD, RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD) + 7);
  EXPECT_THAT(ActsOf(net.Take<CSSendActivityBrillantReq>(), 3), ElementsAre(87, 86, 25, 27, 101))
      << "XF, XB, LKGIFT, XFZP, ZP; the repeat charge follows no gold";
}

// A rob that succeeded shows what it brought; a hunt's prizes fly one after another, each from its pool entry.
TEST_F(Activities, ARobbedPacketOpensItsTipAndAHuntsPrizesFlyInTurn) {
  TestNet net;
  const int fhb = ActNum(ACT_ID::FHB);
  const int sllb = ActNum(ACT_ID::SLLB);
  Stage(net, {{fhb, "{act_name = '红包'}"},
              {sllb, "{act_name = '寻宝', config = {awardPood = {{id = 5937}, {id = 5937}}}}"}});
  // A result of 0 means success. The fields go into act_result as brace text, in the same form as
  // the data.
  const auto result = [](int act_id, std::string fields) {
    return SCActivityBrilliant{.type = 4, .act_id = act_id, .result = 0, .act_result = std::move(fields)};
  };
  net.Deliver(result(fhb,
                     "{red_packet_type = 2, rob_red_packet_info = {rob_gold = 888, role_name = '<发包人>', "
                     "role_prof = 1, role_sex = 0, packet_record = '1#甲#1#1#20;'}}"));
  Wait(0.4);
  EXPECT_THAT(Texts(), Has("888"));
  // Angle brackets could be taken for markup in a rich text, so a name that contains them has to
  // be shown literally.
  EXPECT_THAT(Texts(), Has("<发包人>")) << "the sender's name stands as it is";
  EXPECT_EQ(ActivityBrilliantData::GetRobNum(), 0);

  // The list holds positions in the pool, not item ids. The pool has two entries, so 1, 2 and 1
  // find a prize, while 9 lies beyond its end and is passed over.
  net.Deliver(result(sllb, "{treasure_index = 2, treasure_item_num = 4, treasure_item_list = {1, 2, 1, 9}}"));
  EXPECT_THAT(ActDrawState::Find()->GetTreasureItemList(), ElementsAre(1, 2, 1, 9));
  size_t most = 0;
  // Samples 30 times over 1.5 s and keeps the highest count, as no single moment is sure to be the
  // right one. The three start at 0, 0.12 and 0.24 s and last 0.8 s each, so all are in the air
  // from 0.24 s to 0.8 s.
  for (int frame = 0; frame < 30; ++frame) {
    Wait(0.05);
    most = std::max(most, FindAll("act_fly_item").size());
  }
  EXPECT_EQ(most, 3u) << "0.12 s apart and 0.8 s each, the three known prizes are in the air together; 9 has none";
  Wait(1);
  EXPECT_THAT(FindAll("act_fly_item"), IsEmpty()) << "each is removed on landing";
  // Differs from the hunt in its treasure_index of 1. The check comes after 0.3 s, when a prize in
  // flight would still be seen.
  net.Deliver(result(sllb, "{treasure_index = 1, treasure_item_list = {1}}"));
  Wait(0.3);
  EXPECT_THAT(FindAll("act_fly_item"), IsEmpty()) << "only a hunt result flies";
}

// The red dot of a tab sits at its window's place inside its background's corner, where the tab list does not cut it
// off, and the tip button stands at its window's place on the top panel: both windows' roots are as large as the
// screen.
TEST_F(Activities, ATabsRedDotShowsInsideItsBackground) {
  // The sandbox's own activities are used here; the charge reaches a tier, without which no tab
  // would have a red dot.
  Gm("@charge 10000");
  for (const auto& [window, dot_at, tip_at] :
       {std::tuple(1, Vec2{210, 50}, Vec2{1150, 574}), std::tuple(11, Vec2{220, 65}, Vec2{1140, 571})}) {
    ViewDef(Format("ActivityBrilliant%d", window)).Open();
    Wait(2);
    const NodePtr tip = Window(window).FindNode("btn_act_tip");
    ASSERT_TRUE(tip) << window;
    EXPECT_EQ(tip->getPosition(), tip_at) << window;
    const NodePtr panel = Window(window).FindNode("layout_common_right_panel");
    ASSERT_TRUE(panel);
    // The expected place is given in the space of the tip's parent. It goes through world space
    // into the panel's own space, as the two nodes need not share a parent.
    const Vec2 tip_in_panel = panel->convertToNodeSpace(tip->getParent()->convertToWorldSpace(tip_at));
    EXPECT_TRUE(Rect(Vec2{}, panel->getContentSize()).Contains(tip_in_panel)) << window;
    int dots = 0;
    for (const NodePtr& dot : FindAll("remind_img")) {
      Node* background = dot->getParent();
      // The same name is used for red dots elsewhere on the screen; only those lying directly on a
      // tab's background are measured.
      if (!background || background->getName() != "img_bg") continue;
      ++dots;
      EXPECT_EQ(dot->getPosition(), dot_at) << window;
      // The dot's position and the background's lower left corner are both taken to world space,
      // so that they can be compared. It is the dot's position point that must lie inside, not its
      // whole picture.
      const Vec2 at = background->convertToWorldSpace(dot->getPosition());
      const Vec2 low = background->convertToWorldSpace({0, 0});
      const Size size = background->getContentSize();
      EXPECT_GT(at.x, low.x) << window;
      EXPECT_LT(at.x, low.x + size.width) << window;
      EXPECT_GT(at.y, low.y) << window;
      EXPECT_LT(at.y, low.y + size.height) << window;
      const NodePtr frame = background->findByName("img_tab_selected");
      ASSERT_TRUE(frame) << "the chosen tab's frame lies on its background";
      EXPECT_LT(frame->getLocalZOrder(), dot->getLocalZOrder()) << "and the dot over it";
    }
    // Without this the checks in the loop would pass unseen when no dot is found at all.
    EXPECT_GE(dots, 1) << "a reached tier dots the tab of window " << window;
    Shot(Format("activity_tab_dot_%d", window));
    ViewDef(Format("ActivityBrilliant%d", window)).Close();
    Wait(0.5);
  }
}

// Only stored data lays the card table: a deal ended on the client stays ended when data comes that is not to keep.
TEST_F(Activities, TheCardTableFollowsOnlyStoredData) {
  TestNet net;
  const int xyfp = ActNum(ACT_ID::XYFP);
  Stage(net, {{xyfp, "{act_name = '翻牌'}"}});
  net.Deliver(Data(xyfp, "{cards = {{1, 1}, {0, 1}}}"));
  // The table has to exist before it is looked into: the calls below dereference it, also when it
  // holds no cards.
  ASSERT_TRUE(ActDrawState::Find()->GetBrandDataList());
  EXPECT_EQ(ActDrawState::Find()->GetBrandDataList()->size(), 2u);
  // Counts the cards whose first number is not 0: one of {1, 1} and {0, 1} here, and two of the
  // three cards at the end.
  EXPECT_EQ(ActDrawState::Find()->HaveBrandNum(), 1);
  ActivityBrilliantCtrl::EndCurBrand();
  // Ending the deal empties the table but does not remove it, so there is still a list to read.
  EXPECT_TRUE(ActDrawState::Find()->GetBrandDataList()->empty());
  SCActivityBrilliant passing = Data(xyfp, "{cards = {{1, 1}, {2, 1}}}");
  // Marks the data as not to keep. Its two cards must not bring back the deal that has been ended.
  passing.is_go = 1;
  net.Deliver(passing);
  EXPECT_TRUE(ActDrawState::Find()->GetBrandDataList()->empty());
  net.Deliver(Data(xyfp, "{cards = {{1, 1}, {2, 1}, {0, 1}}}"));
  EXPECT_EQ(ActDrawState::Find()->GetBrandDataList()->size(), 3u);
  EXPECT_EQ(ActDrawState::Find()->HaveBrandNum(), 2);
}

TEST_F(Activities, OtherPowersAndTheGmShopsCountsAreKept) {
  EXPECT_EQ(ActivityBrilliantData::GetOtherPower(ActNum(ACT_ID::RXJJ)), 0);
  TestNet net;
  net.Deliver(SCOtherPower{.rexue_power = 12, .guard_equip_power = 7});
  // The rate is read from the client's table, so the test holds when the table changes. This
  // Config reads a table; the fixture's Config, which builds a message, takes an act and a text.
  const int64_t rate = Config(CLIENT_GAME_GLOBAL_CFG).power_rate;
  EXPECT_EQ(ActivityBrilliantData::GetOtherPower(ActNum(ACT_ID::RXJJ)), 12 * rate);
  EXPECT_EQ(ActivityBrilliantData::GetOtherPower(ActNum(ACT_ID::SHJJ)), 7 * rate);
  // Act 14 has no other power of its own and gives 0, though both powers have arrived by now.
  EXPECT_EQ(ActivityBrilliantData::GetOtherPower(14), 0);

  // Both calls pass goods 5. Type 1 only asks for the state of the shop and sends 0 for the goods,
  // while type 2 buys and sends the 5.
  ActivityBrilliantCtrl::ActivityGmShop(1, 5);
  ActivityBrilliantCtrl::ActivityGmShop(2, 5);
  const auto asked = net.Take<CS_139_229>();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].gm_type, 1);
  EXPECT_EQ(asked[1].gm_type, 2);
  EXPECT_EQ(asked[0].gm_id, 0) << "the goods go only with a purchase";
  EXPECT_EQ(asked[1].gm_id, 5);
  net.Deliver(SC_139_229{.gm_lv = 3, .shop_data = {{5, 2}}});
  EXPECT_EQ(ActivityBrilliantData::GetGmLevel(), 3);
  EXPECT_EQ(ActivityBrilliantData::GetGmShopBought(5), 2);
  // Goods that the server's list does not name count as not bought.
  EXPECT_EQ(ActivityBrilliantData::GetGmShopBought(6), 0);
}

TEST(ActivityRecords, RecordTextsComeNewestFirst) {
  const auto records = ActivityBrilliantData::GetRewardList("A#1#2;B#3#4;");
  // Records end with ";" and their fields are parted by "#". The ";" at the end of the text must
  // not add an empty third record.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "B");
  EXPECT_EQ(records[0].index, 3);
  EXPECT_EQ(records[0].num, 4);
  EXPECT_EQ(records[1].name, "A");
  EXPECT_TRUE(ActivityBrilliantData::GetRewardList("").empty());
  // The record "x" has a name only. Asking for a later field gives an empty text and does not read
  // past the end.
  EXPECT_EQ(ActivityBrilliantData::ParseRewardRecord("x")[0].Field(3), "") << "a missing field is empty";
}

// The numbers that the charge-tier rows know by number, and where the cross-server activities begin.
TEST(ActivityIds, FixedNumbersAndTheCrossServerBoundary) {
  EXPECT_FALSE(IsCrossServerAct(199));
  EXPECT_TRUE(IsCrossServerAct(200));
  // The numbers are written out so that a change to the enum shows up here; the tests also stage
  // several of these acts by plain number.
  for (const auto& [act, number] : std::vector<std::pair<ACT_ID, int>>{
           {ACT_ID::LC, 3}, {ACT_ID::LJ, 13}, {ACT_ID::CFCZ, 14}, {ACT_ID::QMXF, 28}, {ACT_ID::XFHK, 29},
           {ACT_ID::LXCZ2, 32}, {ACT_ID::LXCZ, 42}, {ACT_ID::ACT_49, 49}, {ACT_ID::ACT_107, 107}}) {
    EXPECT_EQ(ActNum(act), number);
  }
  // Act 10 is the one that gets neither a configuration ask nor a request in the controller's
  // test.
  EXPECT_TRUE(ActivityBrilliantData::IsNonuse(10));
  EXPECT_FALSE(ActivityBrilliantData::IsNonuse(14));
}

// --- The queries

TEST_F(Activities, ConsecutiveChargeTiersCountTheDayByTheServerAndEachBoxKeepsItsTiersState) {
  TestNet net;
  // Two days and a minute ago: 172860 s divided by 86400 s gives 2 whole days, so today is the
  // third day. The minute keeps the test clear of the change of day.
  const int64_t begun = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 2 * 86400 - 60;
  Stage(net, {{32, Format(R"({act_name = 'c', beg_time = %d, config = {
      daypaycfg = {{paycount = 300, awardlist = {{{id = 11, count = 1}}, {{id = 12, count = 1}}, {{id = 13, count = 1}}}},
                   {paycount = 100, awardlist = {{{id = 21, count = 1}}}}},
      listTbl = {{paycount = 600, awardlist = {{keepday = 1, award = {{id = 31, count = 1}}},
                                              {keepday = 3, award = {{id = 32, count = 1}}}}},
                 {paycount = 900, awardlist = {{keepday = 2, award = {{id = 41, count = 1}}}}}}}})",
                          begun)},
              {42, R"({act_name = 'd', config = {
      listTbl = {{paycount = 600, awardlist = {{keepday = 1, award = {}}, {keepday = 2, award = {}},
                                              {keepday = 3, award = {}}}}}}})"}});
  net.Deliver(
      Data(32, "{day_charge_sign = 1, day_charge_lq = 2, mine_list = {{day_num = 3, sign = 1}, {day_num = 0}}}"));
  net.Deliver(Data(42, "{mine_list = {{day_num = 2, sign = 1}}}"));

  const std::vector<ChargeDayTier> days = ActChargeQueries::GetChargeList(32);
  // The two daily words hold one bit a tier. day_charge_sign 1 sets bit 0, so tier 1 can be
  // claimed; day_charge_lq 2 sets bit 1, so tier 2 is already taken and goes last.
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].index, 1) << "unclaimed first";
  EXPECT_EQ(days[0].sign, 1);
  ASSERT_EQ(days[0].awards.size(), 1u);
  EXPECT_EQ(days[0].awards[0].id, 12) << "the third day shows entry 2";
  EXPECT_EQ(days[1].lq_sign, 1);
  EXPECT_EQ(days[1].awards[0].id, 21) << "without an entry of the day, entry 1";

  // A column stands for the position of an award within its tier, and the boxes in it are keyed by
  // tier. The first column so holds the 1-day award of tier 1 and the 2-day award of tier 2.
  const std::vector<ChargeAwardColumn> grid = ActChargeQueries::GetChargeAwardList(32);
  ASSERT_EQ(grid.size(), 2u);
  const ChargeAwardBox& reached = grid[0].boxes.at(1);
  const ChargeAwardBox& other = grid[0].boxes.at(2);
  // can_lq tells only that the days have been reached, 3 of the 1 needed. It stays true after the
  // claim, which sign shows on its own.
  EXPECT_TRUE(reached.can_lq);
  EXPECT_EQ(reached.sign, 1);
  EXPECT_FALSE(other.can_lq) << "tier 2 has charged on no day";
  EXPECT_EQ(other.sign, 0);
  EXPECT_TRUE(grid[1].boxes.at(1).can_lq);
  EXPECT_EQ(grid[1].boxes.at(1).sign, 0);
  // Tier 2 has a single award, so the second column has no box for it; a reader has to check
  // before using at.
  EXPECT_FALSE(grid[1].boxes.contains(2));
  EXPECT_TRUE(grid[1].is_last);

  // Day 1 is claimed; day 2 is reached and not claimed, and stays listed; day 3 is not reached.
  const auto [awards, most] = ActChargeQueries::GetChargeAwardList2(42);
  EXPECT_EQ(most, 3);
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0].index, 2);
  EXPECT_EQ(awards[0].tier, 1);
  EXPECT_EQ(awards[1].index, 3);
}

// The first day is day 0, shown by an entry 0 where the configuration gives one; a grid column is the award's
// position in its tier, also after an entry that is no record.
TEST_F(Activities, TheFirstDayShowsItsOwnEntryAndAGridColumnKeepsItsPosition) {
  TestNet net;
  // A minute ago is 0 whole days, which makes this the first day.
  const int64_t begun = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 60;
  Stage(net, {{32, Format(R"({act_name = 'c', beg_time = %d, config = {
      daypaycfg = {{paycount = 100, awardlist = {[0] = {{id = 10, count = 1}}, {{id = 11, count = 1}}}},
                   {paycount = 200, awardlist = {{{id = 21, count = 1}}}}},
      listTbl = {{paycount = 600, awardlist = {7, {keepday = 1, award = {{id = 31, count = 1}}}}}}}})",
                          begun)}});
  net.Deliver(Data(32, "{mine_list = {{day_num = 1, sign = 2}}}"));
  const std::vector<ChargeDayTier> days = ActChargeQueries::GetChargeList(32);
  ASSERT_EQ(days.size(), 2u);
  ASSERT_EQ(days[0].awards.size(), 1u);
  EXPECT_EQ(days[0].awards[0].id, 10) << "entry 0 on the first day";
  EXPECT_EQ(days[1].awards[0].id, 21) << "else entry 1";

  const std::vector<ChargeAwardColumn> grid = ActChargeQueries::GetChargeAwardList(32);
  ASSERT_EQ(grid.size(), 1u);
  // The number 7 takes position 1 in the award list without being an award. The real one keeps
  // position 2, and with it the mark at bit 1, which is why the sign of 2 reads as claimed.
  EXPECT_EQ(grid[0].index, 2);
  ASSERT_TRUE(grid[0].boxes.contains(1));
  EXPECT_EQ(grid[0].boxes.at(1).sign, 1) << "award 2 at bit 1";
  EXPECT_TRUE(grid[0].boxes.at(1).can_lq);
}

TEST_F(Activities, ThresholdTiersPutTheClaimedLastAndShowMoneyWithItsPoint) {
  TestNet net;
  Stage(net, {{107, "{act_name = 'b', config = {{paycount = 1000}, {paycount = 3000}, {paycount = 6000}}}"}});
  std::string flags = "{";
  // The array gives the 32 bits from the highest to the lowest, so entry 32 is the mark of tier 1.
  // The loop writes 31 zeros and a final 1: tier 1 alone is claimed.
  for (int entry = 1; entry <= 32; ++entry) flags += entry == 32 ? "1}" : "0, ";
  net.Deliver(Data(107, "{pay_money = 3550, sign = " + flags + "}"));
  const std::vector<ThresholdTier> tiers = ActChargeQueries::GetAct107List();
  EXPECT_THAT(Indexes(tiers), ElementsAre(2, 3, 1));
  EXPECT_EQ(tiers[2].sign, 1);
  EXPECT_TRUE(tiers[0].Reached());
  EXPECT_FALSE(tiers[1].Reached());
  // Tier 1 is reached but claimed, tier 2 is reached with 3000 of 3550, and tier 3 needs 6000, so
  // one claim is open.
  EXPECT_EQ(ActChargeQueries::Act107Remind(), 1);

  // 200 gold a money unit: 3000 gold is 15, and 3550 of 6000 is 17.75 of 30, drawn with its point.
  EXPECT_THAT(Act_107_View::TierText(3000, 3550),
              testing::AllOf(testing::HasSubstr("act_3_num_cz"), testing::HasSubstr("act_3_num_1"),
                             testing::HasSubstr("act_3_num_5"), testing::HasSubstr("1eff00;（15/15元）")));
  // The tier not reached is drawn in the other colour and shows the true charge. In a reached tier
  // the charge is cut to the tier's amount, as in 15/15 for 3550 gold.
  EXPECT_THAT(Act_107_View::TierText(6000, 3550), testing::HasSubstr("ff2828;（17.75/30元）"));

  // The 1 stands at entry 1, the far end from the mark of tier 1. The entry that tier 1 reads is
  // missing, and a missing entry means not claimed.
  net.Deliver(Data(107, "{pay_money = 3550, sign = {1}}"));
  EXPECT_THAT(Indexes(ActChargeQueries::GetAct107List()), ElementsAre(1, 2, 3)) << "a short array claims nothing";
}

TEST_F(Activities, TierRowsShowTheirAmountByKindAndCountWhatReachesThem) {
  TestNet net;
  Stage(net, {{3, "{act_name = 'lc', config = {{money = 300}, {money = 301}}}"},
              {28, "{act_name = 'xf', config = {{numbers = 6485, ntype = 7}, {money = 100}}}"},
              {29, "{act_name = 'hk'}"}});
  // The sign of 2 has bit 1 set, which claims tier 2 although 300 falls short of its 301. The
  // order of the rows goes by the mark, not by the amount.
  net.Deliver(Data(3, "{mine_num = 300, sign = 2}"));
  net.Deliver(Data(28, "{consum_gold = 6485}"));
  const std::vector<ChargeTierRow> charge = *ActChargeQueries::GetLeiJiCommonRewardList(3);
  ASSERT_EQ(charge.size(), 2u);
  EXPECT_EQ(charge[0].index, 1) << "the claimed tier 2 goes last";
  EXPECT_EQ(charge[1].sign, 1);
  const std::vector<ChargeTierRow> spent = *ActChargeQueries::GetLeiJiCommonRewardList(28);
  EXPECT_EQ(spent[0].money, 6485) << "a consumption tier's amount may be given as numbers";
  EXPECT_FALSE(ActChargeQueries::GetLeiJiCommonRewardList(30)) << "no configuration";

  struct Case {
    TierKind kind;
    ChargeTierRow row;
    bool reached;
    std::vector<std::string> pictures;  // in order
  };
  // 200 gold a money unit.
  const std::vector<Case> cases = {
      {TierKind::LeiChong, {.money = 300, .act_id = 3}, true, {"act_3_num_cz", "act_3_num_1", "act_3_num_y"}},
      {TierKind::LeiChong, {.money = 301, .act_id = 3}, false, {"act_3_num_1", "act_3_num_y"}},
      {TierKind::LeiChong, {.money = 6485, .act_id = 3}, false, {"act_3_num_3", "act_3_num_2", "act_3_num_y"}},
      {TierKind::XFLeiJi,
       {.money = 6485, .ntype = 7, .act_id = 28},
       true,
       {"act_3_num_xf", "act_3_num_6", "act_3_num_4", "act_3_num_8", "act_3_num_5", "act_3_num_zs"}},
      {TierKind::XFLeiJi, {.money = 6486, .ntype = 15, .act_id = 28}, false, {"act_3_num_yb"}},
      {TierKind::XFHuiKui, {.money = 0, .act_id = 29}, true, {"act_3_num_0", "act_3_num_yb"}},
      {TierKind::LeiJi, {.money = 1, .act_id = 13}, false, {"act_3_num_cz", "act_3_num_0"}},
  };
  for (const Case& c : cases) {
    // Reached includes equality: 300 meets 300 and 6485 meets 6485, while one more does not. Act
    // 29 has no data, which counts as 0 and still meets a tier of 0.
    EXPECT_EQ(ActChargeTierRender::IsReached(c.kind, c.row), c.reached) << c.row.money;
    const std::string marks = ActChargeTierRender::AmountMarks(c.row);
    size_t at = 0;
    for (const std::string& picture : c.pictures) {
      // Each search starts from the last find, so the pictures must come in the given order, with
      // others allowed between them. The dot ends the name, so that a longer name beginning the
      // same way does not match.
      at = marks.find(picture + ".", at);
      EXPECT_NE(at, std::string::npos) << picture << " in " << marks;
    }
  }
}

TEST_F(Activities, GradesBagsAndSingleChargesReadTheirMarks) {
  TestNet net;
  const int three = ActNum(ACT_ID::CSFS);
  const int single = ActNum(ACT_ID::DBCZ);
  Stage(net, {{three, R"({act_name = 'g', config = {
                 {paymoney = 600, award = {{{id = 1, count = 1}}, {}, {}}, freeAward = {{id = 2, count = 1}}},
                 {paymoney = 300, award = {{}, {}, {}}}}})"},
              {single, R"({act_name = 's', config = {{times = 2, money = {100, 500}}, {times = 1, money = {600, 900}},
                                                   {times = 1, money = {1000, 2000}}}})"},
              {28, "{act_name = 'x', config = {{money = 10}, {money = 20}, {money = 30}}}"}});
  // Two grades are configured and only one has progress. The list stays empty until there is
  // progress for both.
  net.Deliver(Data(three, "{charge_grad_list = {{charge_day = 3, sign = 2}}}"));
  EXPECT_THAT(ActChargeQueries::GetChargeThreeList(), IsEmpty()) << "grade 2 has no progress yet";
  net.Deliver(Data(three, "{cur_day = 1, charge_grad_list = {{charge_day = 3, sign = 2}, {charge_day = 2}}}"));
  const std::vector<ChargeGrade> grades = ActChargeQueries::GetChargeThreeList();
  ASSERT_EQ(grades.size(), 2u);
  // Three paid days and the free reward make four entries, the free one last.
  ASSERT_EQ(grades[0].grade_list.size(), 4u);
  EXPECT_EQ(grades[0].grade_list[0].sign, 1) << "day 1 at bit 1";
  // Day 2 can be claimed because three days have been charged and its bit 2 is clear in the sign
  // of 2.
  EXPECT_TRUE(grades[0].grade_list[1].Claimable());
  EXPECT_TRUE(grades[0].grade_list[3].free);
  EXPECT_TRUE(grades[0].grade_list[3].Claimable()) << "the free reward after three days";
  EXPECT_FALSE(grades[1].grade_list[3].Claimable());
  EXPECT_EQ(grades[0].grade_list[0].cur_day, 1);
  EXPECT_TRUE(ActChargeQueries::GetIndexIsReward(2));
  EXPECT_FALSE(ActChargeQueries::GetIndexIsReward(3));
  // 600 and 300 gold at 200 a money unit give 3 and 1.5; the half has to be kept in the tab's
  // name.
  EXPECT_THAT(ActChargeQueries::GetChargeTab(), ElementsAre("3元", "1.5元"));

  net.Deliver(Data(single, "{lingqu_times = {{index = 2}, {index = 1}}, sign_times = {{times = 1}, {times = 1}}}"));
  const auto rows = *ActChargeQueries::GetSinglechargeItemList();
  // The order is by state first: tier 1 with a claim open, then tier 3 with nothing to claim yet,
  // then tier 2 with its claims used up.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].index, 1) << "an open claim first";
  EXPECT_EQ(rows[0].sign, 1);
  EXPECT_EQ(rows[0].money_end, 500);
  EXPECT_EQ(rows[1].index, 3);
  EXPECT_EQ(rows[2].index, 2) << "every claim taken goes last";
  EXPECT_EQ(rows[2].is_lingqu, 1);

  // The marks of the rows are the bits of sign: 2 has bit 0 clear for tier 2 and bit 1 set for
  // tier 3. sign_2 belongs to the first tier, so its 1 must not show on tier 2.
  net.Deliver(Data(28, "{sign = 2, sign_2 = 1}"));
  const auto spent = *ActChargeQueries::GetXiaofeiSignList(28);
  ASSERT_EQ(spent.size(), 2u) << "the first tier has its own mark";
  EXPECT_EQ(spent[0].index, 2);
  EXPECT_EQ(spent[0].sign, 0);
  EXPECT_EQ(spent[1].sign, 1) << "tier 3 at bit 1";
  EXPECT_THAT(ActChargeQueries::GetAutoLingquList(spent), testing::SizeIs(1));
}

TEST_F(Activities, AContestsFirstPlaceHoldsItsRoleOnlyWhileTheValueEarnsIt) {
  TestNet net;
  const int contest = ActNum(ACT_ID::XFZF);
  Stage(net, {{contest, R"({act_name = 'c', config = {rankings = {{count = 5000}, {count = 1000}},
                                                     join_award = {{count = 100}, {count = 200}, {count = 300}}}})"}});
  net.Deliver(Data(contest, "{ranking_data = {{rank_num = 1, role_name = 'A', rank_count = 4000}}, get_tag = 4}"));
  const std::vector<ContestPlace> places = ActChargeQueries::GetContendAttr();
  ASSERT_EQ(places.size(), 2u);
  // The table of places shows the record even though 4000 is below the 5000 of the first place;
  // only GetFirstAttr holds the role back until the value earns it.
  ASSERT_TRUE(places[0].role_info);
  EXPECT_EQ((*places[0].role_info)["role_name"].AsString(), "A");
  EXPECT_FALSE(places[1].role_info);
  EXPECT_FALSE(ActChargeQueries::GetFirstAttr()->role_info) << "4000 does not earn the first place";
  const std::vector<ContestJoinRow> joins = ActChargeQueries::Get81Rewards();
  ASSERT_EQ(joins.size(), 3u);
  // Reward 2 is marked by bit 2, as 4 is 1 shifted by 2, so bit 0 is not the mark of the first
  // reward. The claimed reward is moved behind 1 and 3.
  EXPECT_EQ(joins.back().grade, 2) << "reward 2 at bit 2 is claimed";
  EXPECT_FALSE(ActChargeQueries::GetFirstArrtTop()) << "no configuration";
}

TEST_F(Activities, RankingsFillTheirPlacesAndRebatesReadTheirBandsAndWords) {
  TestNet net;
  const int rank = ActNum(ACT_ID::CZRANK);
  const int rebate = ActNum(ACT_ID::CZFL);
  const int cumulative = ActNum(ACT_ID::LCFL);
  Stage(net, {{rank, R"({act_name = 'r', config = {rankings = {{count = 100}, {count = 50}, {count = 10}},
                                                  join_award = {count = 5}}})"},
              {rebate, R"({act_name = 'f', config = {{minPayMoney = 100, maxPayMoney = 999, rebateRate = 500},
                                                    {minPayMoney = 1000, maxPayMoney = 5000, rebateRate = 1250}}})"},
              {cumulative, "{act_name = 'l', config = {pay = 10, listTbl = {{keepday = 1}}}}"}});
  EXPECT_THAT(ActChargeQueries::GetRankList(rank), IsEmpty()) << "no record yet";
  net.Deliver(Data(rank, "{rank_list = {{1, 'A', 300}}, is_lingqu = 1}"));
  const std::vector<ActRankRow> rows = ActChargeQueries::GetRankList(rank);
  // Three configured places and the join row make four, though the server sent only one record.
  // Free places are filled with placeholders.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "A");
  EXPECT_EQ(rows[0].value, 300);
  EXPECT_TRUE(rows[1].placeholder);
  EXPECT_EQ(rows[1].value, 50) << "a free place shows its count";
  EXPECT_EQ(rows[2].rank, 3);
  EXPECT_EQ(rows[2].value, 10);
  EXPECT_TRUE(rows[3].is_jion);
  EXPECT_EQ(rows[3].value, 1) << "the join reward is claimed";

  // The rate is in ten-thousandths: 200 times 500 / 10000 is 10, and 1001 times 1250 / 10000 is
  // 125.125, with the fraction kept. 50 lies below the first band and 6000 above the last, so both
  // give 0.
  for (const auto& [pay, gold] :
       std::vector<std::pair<double, double>>{{200, 10}, {1001, 125.125}, {6000, 0}, {50, 0}}) {
    EXPECT_DOUBLE_EQ(ActChargeQueries::GetChargeFanliGold(pay), gold) << pay;
  }

  EXPECT_EQ(ActChargeQueries::GetChargeOrder(), 1) << "no word yet";
  // 7 is binary 111: rewards 1 to 3 are claimed, and the next in order is 4.
  net.Deliver(Data(cumulative, "{charge_grade = 10, charge_day = 1, charge_count = 7}"));
  EXPECT_EQ(ActChargeQueries::GetChargeOrder(), 4);
  EXPECT_EQ(ActRemindRules::GetLCFLREMIND(), 0) << "reward 4 is not configured";
  net.Deliver(Data(cumulative, "{charge_grade = 10, charge_day = 1, charge_count = 0}"));
  // With no bit set the next reward is 1, which is configured. The grade of 10 meets its pay of 10
  // and the day count of 1 its keepday of 1.
  EXPECT_EQ(ActRemindRules::GetLCFLREMIND(), 1);
  // A ladder claimed to its end offers nothing again: the next reward lies beyond the 32.
  net.Deliver(Data(cumulative, "{charge_grade = 10, charge_day = 1, charge_count = 4294967295}"));
  // 4294967295 has all 32 bits set, so the order is one past the last bit. Reward 33 must be told
  // apart from reward 1, whose bit a wrapped shift could hit.
  EXPECT_EQ(ActChargeQueries::GetChargeOrder(), 33);
  EXPECT_EQ(ActRemindRules::GetLCFLREMIND(), 0);
}

// --- The pages against the sandbox

TEST_F(Activities, TheRepeatChargeClaimsOnceForEveryStepOfTodaysCharge) {
  // The sandbox's own activities are used from here on, so the claims are sent and answered as in
  // play.
  EXPECT_TRUE(ActivityBrilliantData::IsMainuiActivityIconShow(1));
  EXPECT_TRUE(GameCondMgr::Instance().GetValue("ActBrilliant1Open"));
  EXPECT_TRUE(Find("ActivityBrilliant1")) << "the HUD's icon of window 1";
  EXPECT_TRUE(Find("ActivityBrilliant11"));
  EXPECT_FALSE(Find("ActivityBrilliant2")) << "no tabs";
  Shot("activity_hud_icons");
  Tap("ActivityBrilliant1");
  // The charge is made after the icon is tapped, so the page has to take up the new amount: 20000
  // gold at 200 a money unit is 100元.
  Gm("@charge 20000");
  Wait(1.5);
  ASSERT_TRUE(ViewDef("ActivityBrilliant1").IsOpen());
  EXPECT_THAT(Texts(), Has("重复充值"));
  EXPECT_THAT(Texts(), Has("当前充值：100元"));
  EXPECT_THAT(Texts(), Has("已领取：0/5次"));
  // It says 1 although two claims are open: it marks that there is something to claim, not how
  // much.
  EXPECT_EQ(ActChargeQueries::RepeatChargeRemind(), 1);
  Shot("activity_repeat_charge");
  // Each tap claims one step. The wait lets the answer arrive, since the second claim depends on
  // the new tally.
  Tap("btn_charge_lingqu");
  Wait(1);
  Tap("btn_charge_lingqu");
  Wait(1);
  EXPECT_THAT(Texts(), Has("已领取：2/5次"));
  EXPECT_EQ(ActChargeQueries::RepeatChargeRemind(), 0);
  // Both steps are used up, so the page offers charging again in place of the claim.
  EXPECT_TRUE(Find("btn_chagre")->isVisible()) << "20000 gold covers two steps";
}

TEST_F(Activities, TheThresholdWindowOpensOnItsTabAndClaimsAReachedTier) {
  Gm("@charge 3550");
  Wait(0.5);
  // The part after "#" names the tab to open on, so no tab has to be tapped.
  ViewDef("ActivityBrilliant11#Act107").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("ActivityBrilliant11").IsOpen());
  EXPECT_EQ(Window(11).ShownAct(), 107);
  // The first tier shows 5 of 5, cut to its own amount, while the third shows the full 17.75 of
  // 3550 gold.
  EXPECT_THAT(Texts(), Has("（5/5元）"));
  EXPECT_THAT(Texts(), Has("（17.75/30元）"));
  Shot("activity_threshold");
  // Made only now, so that the requests sent while the window opened are not among those read
  // below. The claim still reaches the sandbox, whose answer sets the mark checked at the end.
  TestNet net;
  Tap("btn_1");  // the first row: the first tier, reached
  Wait(1);
  const auto sent = net.Take<CSSendActivityBrillantReq>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].type, 4);
  EXPECT_EQ(sent[0].act_id, 107);
  EXPECT_EQ(sent[0].activity_index, 1);
  EXPECT_EQ(ActivityBrilliantData::FlagOf(ActivityBrilliantData::GetActData(107)["sign"], 1), 1);
  EXPECT_EQ(Indexes(ActChargeQueries::GetAct107List()).back(), 1) << "the claimed tier goes last";
  // The row that moves up is the tier of 3000, which 3550 has reached, so its button must be
  // enabled and not keep the state of the claimed row.
  EXPECT_TRUE(Enabled("btn_1")) << "the new first row's button works";
}

}  // namespace
}  // namespace tavo
