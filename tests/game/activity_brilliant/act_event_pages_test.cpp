// The event pages of the activity windows: the growth competitions, the charge ranking, the red packets, the daily
// login and sign-in, the notices, the contest showcase and the link and teleport pages.
#include <limits>
#include <tuple>

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/event/act_gmhd_view.h"
#include "game/activity_brilliant/event/act_link_views.h"
#include "game/activity_brilliant/event/jing_ji_views.h"
#include "game/activity_brilliant/event/login_views.h"
#include "game/activity_brilliant/event/notice_views.h"
#include "game/activity_brilliant/event/send_red_packet_view.h"
#include "game/common/res_path.h"
#include "game/tip/red_packet_tip.h"
#include "game/time/time_ctrl.h"
#include "gameui/xui.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/log_check.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// Only direct children are searched, and the first one named remind_img decides by its own visible
// flag. A null node, a node without a dot and a hidden dot all give false, so
// EXPECT_FALSE(Dot(...)) does not prove that the node exists.
bool Dot(const NodePtr& node) {
  if (!node) return false;
  for (const NodePtr& child : node->getChildren()) {
    if (child->getName() == "remind_img") return child->isVisible();
  }
  return false;
}

// The name is tried as a button, then as a plain text, then as a rich text, and the first widget
// found gives the text. When nothing matches the result is an empty string, so comparing with ""
// cannot tell a missing widget from an empty one.
std::string TextOf(const BaseRender& row, std::string_view name) {
  if (const auto button = row.FindNode<XButton>(name)) return button->getTitleText();
  if (const auto text = row.FindNode<XText>(name)) return text->getString();
  if (const auto rich = row.FindNode<XRichText>(name)) return rich->getShownText();
  return "";
}
// The same lookup for a whole page instead of one row; the order of the tries must stay equal in
// both so that a name reads alike in either.
std::string TextOf(const ActBaseView& page, std::string_view name) {
  if (const auto button = page.FindNode<XButton>(name)) return button->getTitleText();
  if (const auto text = page.FindNode<XText>(name)) return text->getString();
  if (const auto rich = page.FindNode<XRichText>(name)) return rich->getShownText();
  return "";
}

// Begin and end times in the staged configurations are offsets from this clock, for example two
// days back as Now() - 2 * 86400, so the tests do not depend on the date they run on.
int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }

// Adds nothing to the fixture; it gives the tests that need a running game a suite name of their
// own, while the pure text tests below use plain TEST.
class EventPages : public Activities {};

// --- The growth competitions

TEST(JingJiTexts, ShortNumbersRequirementsAndProgress) {
  // The values sit on both sides of each unit's edge. The quotient is cut, not rounded: 156000 /
  // 10000 = 15.6 gives 15万, and 99999999 stays 9999万 instead of becoming 1亿.
  const std::vector<std::pair<int64_t, std::string>> numbers = {
      {9999, "9999"}, {10000, "1万"}, {156000, "15万"}, {99999999, "9999万"}, {100000000, "1亿"}, {250000000, "2亿"}};
  for (const auto& [value, text] : numbers) EXPECT_EQ(JingJi::ShortNumber(value), text) << value;

  // Circle 2 and level 80: the second pattern first, inside the first.
  const Value gear = *Value::ParseTable("{value1 = 80, value2 = 2, count = 3}");
  EXPECT_EQ(JingJi::RequirementText(ActNum(ACT_ID::DJJJ), gear), "2转80级");
  // Naming the circle word explicitly must give the same text as leaving the argument out.
  EXPECT_EQ(JingJi::RequirementText(ActNum(ACT_ID::DJJJ), gear, "转"), "2转80级");
  // Circle 3, level 10 falls short of it: each value is compared on its own.
  const CompetitionRow row{
      .cfg = gear, .index = 1, .act_id = ActNum(ACT_ID::DJJJ), .condition_1 = 10, .condition_2 = 3, .receive_count = 1};
  // condition_2 = 3 meets value2 = 2, but condition_1 = 10 is below value1 = 80. A higher circle
  // does not make up for the missing levels, so the gear is not reached.
  EXPECT_FALSE(row.Reached());
  // The pair shown is the current circle and the needed one, 3 and 2, even though it is the level
  // that holds the gear back.
  EXPECT_EQ(JingJi::Progress(row), (std::pair<std::string, std::string>("3", "2"))) << "the circle pair";
  // A count of 3 less 1 claim already made on the server leaves 2.
  EXPECT_EQ(JingJi::ClaimsLeft(row), 2);
  // A tally from the server at either end of an int, against a gear's count.
  for (const auto& [count, tally, left] : std::vector<std::tuple<const char*, int, int>>{
           {"{count = 0}", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
           {"{count = -5}", std::numeric_limits<int>::max(), std::numeric_limits<int>::min()},
           {"{count = 2147483647}", -1, std::numeric_limits<int>::max()}}) {
    // The true differences do not fit an int: 0 - (-2147483648) = 2147483648, -5 - 2147483647 =
    // -2147483652 and 2147483647 - (-1) = 2147483648. ClaimsLeft has to stop at the nearest end of
    // the range, since plain int subtraction would overflow, which is undefined.
    const CompetitionRow extreme{.cfg = *Value::ParseTable(count), .receive_count = tally};
    EXPECT_EQ(JingJi::ClaimsLeft(extreme), left) << count << " " << tally;
  }
  // A gear with a single value goes through the short number form, so 156000 appears as 15万 behind
  // the competition's own wording.
  const Value stones = *Value::ParseTable("{value = 156000}");
  EXPECT_EQ(JingJi::RequirementText(ActNum(ACT_ID::JBJJ), stones), "魂石总等级15万");
}

TEST_F(EventPages, TheCollectionSkipsCompetitionsWithoutGearsAndRefusesTheirTabs) {
  TestNet net;
  // Two gears written as table text, to be placed inside a competition's config; each has its own
  // requirement and five claims on the server.
  const std::string gears = "std_awards = {{value = 1, count = 5, awards = {" + ItemAward(5937, 1) +
                            "}}, {value = 2, count = 5, awards = {" + ItemAward(338, 1) + "}}}";
  // Tab 1 (wings) has no gears, tab 3 (office) has.
  Stage(net, {{5, "{act_name = '翅膀', pkg_type = 2, config = {}}"},
              {75, "{act_name = '官职', pkg_type = 2, config = {" + gears + "}}"}});
  net.Deliver(Data(5, "{sign = 0}"));
  // sign is a bit mask with gear 1 in the lowest bit: 2 is binary 10, so gear 2 is claimed and
  // gear 1 is not.
  net.Deliver(Data(75, "{sign = 2, receive_count_list = {1, 1}}"));
  // The page is asked for under activity 5, which has no gears, so ShowIndexView has to move on to
  // the first competition that has some.
  auto& page = Show<JingJiCollView>(2, 5);
  page.ShowIndexView();
  // CurrentIndex counts tabs from 1, while GetToggle and GetCurSelectIndex count from 0. Tab 3 is
  // therefore toggle 2 in the checks that follow.
  EXPECT_EQ(page.CurrentIndex(), 3);
  EXPECT_EQ(page.CurrentAct(), 75);
  // The tabs of competitions without gears stand out as closed: greyed and dimmed.
  EXPECT_TRUE(page.Tabs().GetToggle(0)->isGrey());
  EXPECT_LT(page.Tabs().GetToggle(0)->getOpacity(), 128);
  EXPECT_FALSE(page.Tabs().GetToggle(2)->isGrey());
  EXPECT_EQ(page.Tabs().GetToggle(2)->getOpacity(), 255);
  EXPECT_EQ(page.Gears().GetCount(), 2);
  EXPECT_FALSE(ShownIn(page, "not_open"));
  // The seven tabs fit the strip: none is cut by its edge.
  const NodePtr strip = page.FindNode("tabbar_scroll");
  // The strip is read through this pointer just below, so a missing node has to end the test here
  // instead of crashing it.
  ASSERT_TRUE(strip);
  const auto last = page.Tabs().GetToggle(6);
  ASSERT_TRUE(last);
  EXPECT_LE(last->getPositionX() + last->getContentSize().width, strip->getContentSize().width);
  // Claimed gears sink below the others.
  EXPECT_EQ(page.Gears().GetDataList()[0].index, 1);
  EXPECT_EQ(page.Gears().GetDataList()[1].sign, 1);
  page.SelectTabbarCallback(1);
  EXPECT_EQ(page.CurrentAct(), 75) << "an empty competition is never shown by a tap";
  // The strip's selection has to stay where it was as well, or the marked tab and the gears shown
  // would belong to different competitions.
  EXPECT_EQ(page.Tabs().GetCurSelectIndex(), 2);

  // A record of the office competition redraws the page of the tab, which is built under the wings.
  net.Deliver(Data(75, "{sign = 3, receive_count_list = {1, 1}}"));
  Wait(0.2);
  // sign = 3 is binary 11, so both gears are claimed now and even the first row reads 1. Before
  // this record the first row was the unclaimed gear.
  EXPECT_EQ(page.Gears().GetDataList()[0].sign, 1);

  // A reached gear lights its tab, claimed or not marked at all, but not once it is claimed.
  Gm("@level 90");  // red dots show from this level on
  // A requirement of 0 is met by every role, so the dots below depend only on what each record
  // says about claims.
  const std::string free_gear = "std_awards = {{value = 0, count = 5, awards = {" + ItemAward(5937, 1) + "}}}";
  Stage(net, {{5, "{act_name = '翅膀', pkg_type = 2, config = {" + free_gear + "}}"},
              {75, "{act_name = '官职', pkg_type = 2, config = {" + free_gear + "}}"}});
  net.Deliver(Data(5, "{receive_count_list = {0}}"));
  // With one gear, sign = 1 marks all there is to claim, so this competition must stay dark while
  // the one above lights.
  net.Deliver(Data(75, "{sign = 1, receive_count_list = {1}}"));
  auto& dots = Show<JingJiCollView>(2, 5);
  dots.ShowIndexView();
  EXPECT_TRUE(Dot(dots.Tabs().GetToggle(0))) << "a record without sign";
  EXPECT_FALSE(Dot(dots.Tabs().GetToggle(2))) << "the only gear is claimed";

  // No competition with gears: nothing is chosen and the word shows.
  Stage(net, {{5, "{act_name = '翅膀', pkg_type = 2, config = {}}"},
              {75, "{act_name = '官职', pkg_type = 2, config = {}}"}});
  net.Deliver(Data(5, "{}"));
  net.Deliver(Data(75, "{}"));
  auto& empty = Show<JingJiCollView>(2, 5);
  empty.ShowIndexView();
  // Tabs count from 1, so 0 stands for no choice at all.
  EXPECT_EQ(empty.CurrentIndex(), 0);
  EXPECT_EQ(empty.Gears().GetCount(), 0);
  EXPECT_TRUE(ShownIn(empty, "not_open"));
}

// The competitions' one tab carries the first competition's id, but lights for a claim in any of them.
TEST_F(EventPages, TheCompetitionsTabLightsForAClaimInAnyCompetition) {
  TestNet net;
  Gm("@level 90");  // red dots show from this level on
  const std::string free_gear = "std_awards = {{value = 0, count = 5, awards = {" + ItemAward(5937, 1) + "}}}";
  Stage(net, {{5, "{act_name = '翅膀', pkg_type = 2, config = {" + free_gear + "}}"},
              {75, "{act_name = '官职', pkg_type = 2, config = {" + free_gear + "}}"}});
  // Activity 5 has nothing left to claim and activity 75 has an open gear. Only in this
  // arrangement can a tab that looked at its own id alone be told from one that looks at the whole
  // group.
  net.Deliver(Data(5, "{sign = 1, receive_count_list = {1}}"));
  net.Deliver(Data(75, "{receive_count_list = {0}}"));
  Wait(0.2);
  const std::vector<ActTab> tabs = ActivityBrilliantData::GetTabbarNameList(2);
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs[0].name, "成长竞技");
  ASSERT_EQ(tabs[0].act_id, 5) << "the first competition, whose only gear is claimed";
  // The count for the single activity stays 0; the tab's count has to come from the other
  // competitions of the group.
  EXPECT_EQ(ActivityBrilliantData::GetRemindNum(5), 0);
  EXPECT_GT(ActivityBrilliantData::GetTabRemindNum(tabs[0]), 0) << "the office competition's gear waits";
  ViewDef("ActivityBrilliant2").Open();
  Wait(1.5);
  // The walk goes through the whole node tree. A lambda cannot name itself, so it is passed in as
  // its own second argument to recurse.
  const auto tab_dot = [](const NodePtr& node, const auto& self) -> bool {
    // The whole subtree under the selected image is left out, so a dot somewhere inside it cannot
    // satisfy the check.
    if (node->getName() == "img_tab_selected") return false;
    // Only a visible dot hanging directly on an img_bg node counts; dots on other nodes of the
    // window are walked past.
    if (node->getName() == "img_bg" && Dot(node)) return true;
    return std::ranges::any_of(node->getChildren(), [&self](const NodePtr& child) { return self(child, self); });
  };
  EXPECT_TRUE(tab_dot(Window(2).GetRootNode(), tab_dot)) << "the window's tab shows the dot";
  // The office tab's dot stands at (110, 35) on it, and the tab is drawn over the next, which the dot reaches into.
  auto* page = dynamic_cast<JingJiCollView*>(Window(2).PageOf(5));
  ASSERT_TRUE(page);
  const auto office = page->Tabs().GetToggle(2), next = page->Tabs().GetToggle(3);
  ASSERT_TRUE(office && next);
  NodePtr dot;
  // Dot() answers only yes or no, and the checks below need the node itself for its position, so
  // it is looked up again here.
  for (const NodePtr& child : office->getChildren()) {
    if (child->getName() == "remind_img") dot = child;
  }
  ASSERT_TRUE(dot && dot->isVisible());
  EXPECT_EQ(dot->getPosition(), Vec2(110, 35));
  EXPECT_GT(office->getLocalZOrder(), next->getLocalZOrder());
  Shot("act_competition_tabs");
}

TEST_F(EventPages, TheSinglePageTellsClaimsLeftAndShowsTheFirstPlaceAsPlainText) {
  TestNet net;
  Gm("@level 90");
  // Three gears for the three button states at level 90: the first has a single claim on the
  // server, the second has five, and the third asks for level 200.
  Stage(net, {{8,
               "{act_name = '等级', pkg_type = 2, config = {std_awards = {"
               "{value1 = 60, value2 = 0, count = 1, awards = {" +
                   ItemAward(5937, 1) +
                   "}},"
                   "{value1 = 70, value2 = 0, count = 5, awards = {" +
                   ItemAward(338, 1) +
                   "}},"
                   "{value1 = 200, value2 = 0, count = 5, awards = {" +
                   ItemAward(338, 1) +
                   "}}},"
                   "rank_awards = {{value1 = 80, value2 = 2, awards = {" +
                   ItemAward(352, 1) + "}}}}}"}});
  // The first gear's one claim is gone (1 of 1) and the second has 0 of 5 used. The third has no
  // entry in receive_count_list and still has to get a row. mine_rank = 0 means not ranked, and
  // the first player's name is made to look like markup.
  net.Deliver(
      Data(8, "{sign = 0, receive_count_list = {1, 0}, mine_rank = 0, rank_list = {{1, '{color;ff0000;Eve}', 5}}}"));
  auto& page = Show<JingJiView>(2, 8);
  ASSERT_EQ(page.Gears().GetDataList().size(), 3u);
  Wait(0.3);
  auto* used_up = page.Gears().GetItemAt(0);
  auto* open = page.Gears().GetItemAt(1);
  auto* far = page.Gears().GetItemAt(2);
  ASSERT_TRUE(used_up && open && far);
  EXPECT_EQ(TextOf(*used_up, "btn_get"), "已领完");
  // A used up gear keeps its button as a notice, but it must neither react nor carry a dot,
  // although the role meets the requirement.
  EXPECT_FALSE(used_up->template FindNode<XButton>("btn_get")->isEnabled());
  EXPECT_FALSE(Dot(used_up->FindNode("btn_get")));
  EXPECT_TRUE(open->template FindNode<XButton>("btn_get")->isEnabled());
  EXPECT_TRUE(Dot(open->FindNode("btn_get")));
  {
    // The dot lies on the button, where the row's edge does not clip it.
    const NodePtr button = open->FindNode("btn_get");
    const NodePtr dot = button->findByName<Node>("remind_img");
    ASSERT_TRUE(dot);
    // The dot's position is relative to the button, so staying within the button's content size
    // keeps it inside the row.
    EXPECT_LE(dot->getPosition().x, button->getContentSize().width);
    EXPECT_LE(dot->getPosition().y, button->getContentSize().height);
    EXPECT_EQ(GearAwardRender::GearDotPlace({200, 80}), Vec2(158, 60)) << "a button as large as the place";
  }
  EXPECT_EQ(TextOf(*far, "btn_get"), "未达成");
  // The braces come back unchanged, which shows that the name was added as plain text; read as
  // markup it would have been shown as Eve in red.
  EXPECT_EQ(TextOf(page, "rich_role_name"), "{color;ff0000;Eve}") << "a name is shown as it stands";
  // The condition comes from the first entry of rank_awards, value2 = 2 circles and value1 = 80
  // levels, in the same wording as a gear's requirement.
  EXPECT_EQ(TextOf(page, "lbl_2"), "（入榜条件：2转80级）");
  EXPECT_THAT(TextOf(page, "rich_my_ranking"), testing::HasSubstr("未上榜"));
  Tap(*open->FindNode("btn_get"));
  const auto claims = ActRequests(net, 8);
  ASSERT_EQ(claims.size(), 1u);
  // Gears are numbered from 1 in the request, so the second row asks for 2.
  EXPECT_EQ(claims[0].activity_index, 2);

  // A record without `sign`: no claim button and no stamp on any row.
  net.Deliver(Data(8, "{receive_count_list = {0, 0}}"));
  Wait(0.3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(page.Gears().GetItemAt(k)->FindNode("btn_get")->isVisible()) << k;
    EXPECT_FALSE(page.Gears().GetItemAt(k)->FindNode("img_stamp")->isVisible()) << k;
  }
}

// --- The charge ranking

TEST(GmhdTexts, MoneyUnitsAndPlaces) {
  // The second argument is the rate the amount is divided by. 50000 / 10 is whole and gets no
  // decimals, while 995 / 10 keeps its one as 99.5.
  EXPECT_EQ(GMHDrRankRender::MoneyText(50000, 10), "5000");
  EXPECT_EQ(GMHDrRankRender::MoneyText(995, 10), "99.5");
  EXPECT_EQ(GMHDrRankRender::MoneyText(995, 0), "0") << "no rate divides nothing";
  // cz_money decides the wording: at 0 the line states the amount needed for the place, 50000 / 10
  // = 5000, and otherwise what the holder has charged, 995 / 10 = 99.5.
  EXPECT_EQ(GMHDrRankRender::ChargeText({.cz_money = 0, .money = 50000}, 10), "上榜需求：5000元");
  EXPECT_EQ(GMHDrRankRender::ChargeText({.cz_money = 995, .money = 50000}, 10), "已充值：99.5元");
  // A set drops equal entries, so a size of 4 proves that the first four colours all differ from
  // one another.
  std::set<std::tuple<uint8_t, uint8_t, uint8_t>> colours;
  for (int k = 0; k < 4; ++k) {
    const Color3B c = GMHDrRankRender::RankColor(k);
    colours.insert({c.r, c.g, c.b});
  }
  EXPECT_EQ(colours.size(), 4u);
  // Places past the last colour of their own share colour 3; index 7 must neither fail nor start
  // the colours over.
  EXPECT_EQ(GMHDrRankRender::RankColor(7), GMHDrRankRender::RankColor(3));
}

TEST_F(EventPages, TheChargeRankingShowsHoldersVacanciesAndTheServerReward) {
  TestNet net;
  // Two places are configured, the second with an empty award, and no first_eff_id is given, so
  // the page has to fall back on its default effect.
  Stage(net, {{30, "{act_name = '充值排行', act_desc = 'x', end_time = " + std::to_string(Now() + 3600) +
                       ", config = {rankings = {{count = 5000, award = {" + ItemAward(352, 1) +
                       "}}, {count = 1000, award = {}}}, global_mail = {awards = {" + ItemAward(5937, 2) + "}}}}"}});
  // There is one holder for two places. The list still needs two rows, because its length comes
  // from the configured rankings and not from the players.
  net.Deliver(Data(30, "{rank_list = {{1, 'Ann', 1000}}}"));
  auto& page = Show<ActGMHDView>(1, 30);
  Wait(0.3);
  EXPECT_EQ(page.FirstEffect().Effect(), ActGMHDView::kDefaultFirstEffect);
  // The reward for the whole server is read from global_mail.awards, apart from the awards of the
  // single places.
  EXPECT_EQ(page.ServerReward().GetList().GetCount(), 1);
  ASSERT_EQ(page.Ranking().GetCount(), 2);
  EXPECT_THAT(TextOf(*page.Ranking().GetItemAt(0), "lbl_rank"), testing::HasSubstr("Ann"));
  EXPECT_THAT(TextOf(*page.Ranking().GetItemAt(1), "lbl_rank"), testing::HasSubstr("虚位以待"));
  EXPECT_THAT(TextOf(*page.Ranking().GetItemAt(1), "lbl_cz_money"), testing::HasSubstr("上榜需求"));
}

// --- The red packets

TEST_F(EventPages, RedPacketsChooseTheirTypeListTheNewestFirstAndCoolDown) {
  TestNet net;
  // The third type has no costScore on purpose; it has to read as a cost of 0.
  Stage(net, {{24,
               "{act_name = '红包', config = {redPackList = {{name = '小', costScore = 10}, {name = '中', "
               "costScore = 20}, {name = '大'}}}}"}});
  // Entries are parted by semicolons and fields by number signs. The fourth field picks the
  // packet's type, so 2 gives 中, and the fifth is the amount robbed, 35. The entry at the end is
  // the newest.
  net.Deliver(Data(24,
                   "{red_packet_integral = 35, surplus_times = 1, cooling_time = 0, "
                   "red_packet_record = '1#A#1#2#0;2#{B}#2#0#35'}"));
  auto& page = Show<SendRedPacketView>(1, 24);
  Wait(0.3);
  EXPECT_EQ(TextOf(page, "lbl_jifen"), "当前积分：35");
  const NodePtr third = page.FindNode("box_type_3");
  ASSERT_TRUE(third);
  // The boxes of the types stand 120 apart, one place for each configured type.
  EXPECT_FLOAT_EQ(third->getPosition().x - page.FindNode("box_type_2")->getPosition().x, 120);
  Tap(*third);
  Wait(0.3);
  EXPECT_EQ(page.SelectedType(), 3);
  EXPECT_TRUE(ShownIn(page, "img_tick_3"));
  EXPECT_FALSE(ShownIn(page, "img_tick_1"));
  EXPECT_EQ(TextOf(page, "lbl_send_text"), "发送消耗：0积分") << "a type without a cost";
  Tap("btn_send");
  const auto sent = ActRequests(net, 24);
  ASSERT_EQ(sent.size(), 1u);
  // The request for sending uses index 1 whichever type is chosen; the type itself travels in
  // act_tag.
  EXPECT_EQ(sent[0].activity_index, 1);
  EXPECT_EQ(sent[0].act_tag, 3);
  // Newest first: B robbed 35 diamonds, then A sent a packet of type 2; B's name is shown as it stands.
  ASSERT_EQ(page.Records().GetCount(), 2);
  EXPECT_EQ(TextOf(*page.Records().GetItemAt(0), "rich_record"), "{B}抢到了35钻石");
  EXPECT_EQ(TextOf(*page.Records().GetItemAt(1), "rich_record"), "A发出了中");
  EXPECT_FALSE(ShownIn(page, "rich_next_send_time"));
  EXPECT_FALSE(page.CoolingTimerRuns());

  // From here on the record carries a cooling time, which has to start the countdown and show its
  // line. With 0 above, both were absent.
  net.Deliver(Data(24, "{red_packet_integral = 35, surplus_times = 1, cooling_time = 30}"));
  Wait(0.2);
  EXPECT_TRUE(page.CoolingTimerRuns());
  EXPECT_TRUE(ShownIn(page, "rich_next_send_time"));
  EXPECT_EQ(page.SelectedType(), 3) << "the choice survives refreshes";
  ViewDef("ActivityBrilliant1").Close();
  Wait(0.2);
  // Closing the window has to stop the countdown, or its timer would go on ticking for a page
  // nobody sees.
  EXPECT_FALSE(page.CoolingTimerRuns());
  auto& again = Show<SendRedPacketView>(1, 24);
  net.Deliver(Data(24, "{red_packet_integral = 35, surplus_times = 1, cooling_time = 30}"));
  Wait(0.2);
  // A page opened again starts its own countdown from the next record; the stopped timer of the
  // earlier opening must not keep it from running.
  EXPECT_TRUE(again.CoolingTimerRuns());
}

// The sandbox's notice names the siege's days and hour as the daily activities' list shows them.
TEST_F(EventPages, TheSandboxsNoticeNamesTheSiegeDaysOfTheCalendar) {
  Gm("@actopen 120 3");
  Wait(1.5);
  const std::string notice = ActivityBrilliantData::GetActData(120)["hggg_record"].AsString();
  EXPECT_NE(notice.find("此后每周二、四、六 20:00开启"), std::string::npos) << notice;
}

// The sandbox's rules: a packet costs its points, a rob cools down and robs each packet once, and a gear grants as
// many claims as it has on the server.
TEST_F(EventPages, TheSandboxChargesPacketsCoolsRobsAndCountsGearClaims) {
  Gm("@actopen 24 3");
  Gm("@actopen 5 3");
  Wait(1.5);
  // 150 points pay for one packet of type 1, which costs 100, but not for one of type 2, which
  // costs 500. One purse thus covers both the refusal and the purchase.
  Gm("@actredscore 150");
  Wait(0.3);
  auto& page = Show<SendRedPacketView>(1, 24);
  Wait(0.3);
  page.SelectType(2);  // 500 points: too dear
  Tap("btn_send");
  Wait(0.5);
  // A refused packet must leave the points untouched.
  EXPECT_EQ(TextOf(page, "lbl_jifen"), "当前积分：150");
  page.SelectType(1);
  Tap("btn_send");
  Wait(0.5);
  // 150 - 100 = 50, and the single record below shows that only the second try sent a packet.
  EXPECT_EQ(TextOf(page, "lbl_jifen"), "当前积分：50");
  ASSERT_EQ(page.Records().GetCount(), 1);
  // The rob, as the HUD's invitation sends it: the own packet is not the sender's to rob.
  ActivityBrilliantCtrl::GetRedReward();
  Wait(0.5);
  EXPECT_EQ(page.Records().GetCount(), 1) << "a sender does not rob its own packet";
  // A rob that found nothing must not start the cooldown, or the player would wait for no gain.
  EXPECT_FALSE(page.CoolingTimerRuns());
  // Another's: it cools down, and the packet is not robbed twice.
  Gm("@bots");
  Gm("@bot s1.紫烟 actredpacket 1");
  Wait(0.5);
  ASSERT_EQ(page.Records().GetCount(), 2);
  // Both purses are read before the rob, because what it pays is not fixed and only the difference
  // can be checked.
  const int64_t diamonds = role().Get(OBJ_ATTR::ACTOR_GOLD), bind_gold = role().Get(OBJ_ATTR::ACTOR_BIND_GOLD);
  ActivityBrilliantCtrl::GetRedReward();
  Wait(0.5);
  // The tip tells what the rob paid, and the purse holds it: diamonds, as the record's line names them.
  const std::vector<RedPacketRecord> records =
      RedPacketTip::GetRedPacketRecord(ActivityBrilliantData::GetActData(ACT_ID::FHB)["red_packet_record"].AsString());
  ASSERT_FALSE(records.empty());
  // The record keeps the amount as text, so it is turned into a number to compare with what the
  // purse gained. The front entry is the newest, which is the rob just made.
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD) - diamonds, std::stoll(records.front().gold));
  // The bound currency has to stay as it was; a payment into the wrong purse would otherwise go
  // unnoticed.
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BIND_GOLD), bind_gold);
  EXPECT_THAT(Texts(), Has(records.front().gold + "钻石"));
  // A lower bound is enough here, since part of the cooldown has already run off while the test
  // waited.
  EXPECT_GT(ActivityBrilliantCtrl::GetCutDownTime(), 50);
  EXPECT_TRUE(ShownIn(page, "rich_next_send_time"));
  EXPECT_TRUE(page.CoolingTimerRuns());
  ASSERT_EQ(page.Records().GetCount(), 3);
  // The cooldown is cleared first, so that the refusal below can only come from the packets
  // themselves and not from the waiting time.
  Gm("@actredcool 0");
  Wait(0.5);
  ActivityBrilliantCtrl::GetRedReward();
  Wait(0.5);
  EXPECT_EQ(page.Records().GetCount(), 3) << "a packet already robbed gives nothing";
  EXPECT_FALSE(ShownIn(page, "rich_next_send_time"));
  ViewDef("ActivityBrilliant1").Close();

  // Wing gear 1 is open to all; its claim takes one of the server's claims, once.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CBJJ, 1);
  Wait(0.5);
  // The same claim is sent a second time on purpose: the receive_count of 1 checked below shows
  // that it took nothing more from the server's claims.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CBJJ, 1);
  Wait(0.5);
  const std::vector<CompetitionRow> rows = ActEventQueries::GetJingJiGearList(ActNum(ACT_ID::CBJJ), false);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].sign, 1);
  EXPECT_EQ(rows[0].receive_count, 1);
  EXPECT_EQ(ActEventQueries::GetJingJiRankingList(ActNum(ACT_ID::CBJJ)).Items().size(), 4u)
      << "the server's four scripted players, each with a wing";

  // The notice gives today's own gift, once.
  Gm("@actopen 26 3");
  Wait(1.5);
  // The activity was opened a moment ago, so today is its day 1, and that gift is still unclaimed.
  EXPECT_FALSE(ActEventQueries::GetNoticeActRecSign(1));
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::GG, 1);
  Wait(0.5);
  EXPECT_TRUE(ActEventQueries::GetNoticeActRecSign(1));
}

// --- The logins

TEST_F(EventPages, TheDailyLoginClaimsTodayOnlyAndPointsTheArrowsAtIt) {
  TestNet net;
  // Four days of awards; the checks below rely on this number as the last day the page can show.
  const std::string days = "award = {{" + ItemAward(5937, 1) + "}, {" + ItemAward(338, 1) + "}, {" + ItemAward(345, 1) +
                           "}, {" + ItemAward(352, 1) + "}}";
  // Begun two days ago: today is day 3, day 1 was missed.
  const int64_t begun = Now() - 2 * 86400;
  Stage(net, {{22, Format("{act_name = '登录', beg_time = %d, config = {%s}}", begun, days)}});
  // sign = 2 is binary 10: day 2 is claimed, day 1 was let pass, and day 3 can still be claimed.
  net.Deliver(Data(22, "{sign = 2}"));
  auto& page = Show<DengLuView>(1, 22);
  Wait(0.3);
  // The day is taken from the page and only bounded from below. The shown day is capped at 4,
  // because there is no award beyond it.
  const int today = page.ActivityDay();
  ASSERT_GE(today, 3);
  EXPECT_EQ(page.ShownDay(), std::min(today, 4));
  // A page turn is animated, so each step waits for the grid to settle before the next one; a turn
  // asked for during the animation could be lost.
  page.PageBack();
  while (page.Grid().IsChangePage()) Wait(0.1);
  page.PageBack();
  while (page.Grid().IsChangePage()) Wait(0.1);
  // Goes back as far as day 1 from whichever day the page opened on. The limit of five steps lets
  // the check below fail if the grid does not follow.
  for (int k = 0; k < 5 && page.ShownDay() > 1; ++k) {
    page.PageBack();
    while (page.Grid().IsChangePage()) Wait(0.1);
  }
  EXPECT_EQ(page.ShownDay(), 1);
  EXPECT_EQ(TextOf(page, "btn_get"), "领取奖励");
  EXPECT_FALSE(ButtonOn(page, "btn_get")) << "a missed day";
  EXPECT_FALSE(ButtonOn(page, "btn_left"));
  // Seen from day 1, today's open claim lies to the right, so only the right arrow may carry a
  // dot.
  EXPECT_TRUE(Dot(page.FindNode("btn_right")));
  EXPECT_FALSE(Dot(page.FindNode("btn_left")));

  // After the last day the page opens on it, no longer today.
  Stage(net, {{22, Format("{act_name = '登录', beg_time = %d, config = {%s}}", Now() - 6 * 86400, days)}});
  // Nothing is claimed, yet no button may be usable: missed days cannot be claimed afterwards.
  net.Deliver(Data(22, "{sign = 0}"));
  auto& late = Show<DengLuView>(1, 22);
  Wait(0.3);
  EXPECT_EQ(late.ShownDay(), 4);
  EXPECT_TRUE(ShownIn(late, "btn_get"));
  EXPECT_FALSE(ButtonOn(late, "btn_get"));

  // A record that marks no day offers no claim: today reads as taken and no arrow points at it.
  Stage(net, {{22, Format("{act_name = '登录', beg_time = %d, config = {%s}}", begun, days)}});
  // Unlike sign = 0, which means that nothing is claimed yet, a record without the field must not
  // offer today's gift.
  net.Deliver(Data(22, "{}"));
  auto& unmarked = Show<DengLuView>(1, 22);
  Wait(0.3);
  EXPECT_EQ(unmarked.ShownDay(), unmarked.ActivityDay());
  EXPECT_EQ(TextOf(unmarked, "btn_get"), "已领取");
  EXPECT_FALSE(ButtonOn(unmarked, "btn_get"));
  EXPECT_FALSE(Dot(unmarked.FindNode("btn_get")));
}

TEST_F(EventPages, TheSignInOpensOnTheFirstUnclaimedDayAndClaimsAnyReachedDay) {
  TestNet net;
  std::string days;
  // Day d gives d pieces of the same item; the comma goes before every entry but the first, so
  // that the table text stays valid.
  for (int d = 1; d <= 7; ++d) days += (d > 1 ? ", {" : "{") + ItemAward(5937, d) + "}";
  Stage(net, {{23, "{act_name = '签到', config = {award = {" + days + "}}}"}});
  // lq_sign = 5 is binary 101, so days 1 and 3 are claimed. With dl_day = 2 logins, day 2 is the
  // first one that is reached and unclaimed.
  net.Deliver(Data(23, "{dl_day = 2, lq_sign = 5}"));
  auto& page = Show<SignGiveView>(1, 23);
  Wait(0.3);
  EXPECT_EQ(page.SelectedDay(), 2);
  EXPECT_EQ(std::ranges::count(ShownPictures(*HandleRenderUnit().GetUiNode()), "act94_bg_3"), 1)
      << "the day it opens on is marked, though it was chosen before its tile was built";
  EXPECT_TRUE(ButtonOn(page, "btn_lq_reward"));
  // Day 4's bit is not set, but 4 is more than the 2 logins, so the button is there and switched
  // off. A claimed day hides it altogether.
  page.SelectDay(4);
  EXPECT_TRUE(ShownIn(page, "btn_lq_reward"));
  EXPECT_FALSE(ButtonOn(page, "btn_lq_reward")) << "not logged in on 4 days";
  EXPECT_EQ(page.Items().GetList().GetCount(), 1);
  page.SelectDay(1);
  EXPECT_FALSE(ShownIn(page, "btn_lq_reward")) << "claimed";
  EXPECT_TRUE(ShownIn(page, "img_is_lq"));
  page.SelectDay(2);
  Tap("btn_lq_reward");
  const auto claims = ActRequests(net, 23);
  ASSERT_EQ(claims.size(), 1u);
  // Days count from 1 in the request. Unlike the daily login, an earlier day could be claimed here
  // too, since only the number of logins matters.
  EXPECT_EQ(claims[0].activity_index, 2);

  // 127 is binary 1111111, all seven days claimed. With no unclaimed day left the page goes to the
  // last one reached, and it moves there while open.
  net.Deliver(Data(23, "{dl_day = 7, lq_sign = 127}"));
  Wait(0.3);
  EXPECT_EQ(page.SelectedDay(), 7);
  EXPECT_TRUE(ShownIn(page, "img_is_lq"));
  EXPECT_FALSE(ShownIn(page, "btn_lq_reward"));
}

// --- The notices

TEST(NoticeTexts, DatesAndDayPictures) {
  // tm_mon counts from 0, so 4 is May and 5 is June. Noon keeps both times well away from a change
  // of day when mktime reads them as local time.
  std::tm beg{.tm_hour = 12, .tm_mday = 3, .tm_mon = 4, .tm_year = 126};
  std::tm end{.tm_hour = 12, .tm_mday = 10, .tm_mon = 5, .tm_year = 126};
  EXPECT_EQ(Notice::DateRange(std::mktime(&beg), std::mktime(&end)), "5月3日-6月10日");
  const std::string markup = Notice::DayMarkup(12);
  // Day 12 is drawn as one picture for each digit between an opening and a closing picture. Only
  // the digits are given a size, 21 by 29.
  EXPECT_EQ(markup, Format("{image;%s;}{image;%s;21,29;}{image;%s;21,29;}{image;%s;}",
                           ResPath::GetActivityNewImg("img_41_bg_1"), ResPath::GetCommon("num_6_1"),
                           ResPath::GetCommon("num_6_2"), ResPath::GetActivityNewImg("img_41_bg_2")));
}

TEST_F(EventPages, TheNoticeFollowsTodaysFlagAndShowsItsTextDatesAndGift) {
  TestNet net;
  // The capture has to exist before the page is built, because the message about the missing text
  // is logged during that step.
  LogCapture log;
  // Day 3 of the notice, and no text.
  const int64_t begun = Now() - 2 * 86400 - 60;
  // Day 1 has one item, day 2 none and day 3 two, so the number of items shown tells which day's
  // gift the page took.
  Stage(net, {{26, Format("{act_name = '公告', beg_time = %d, end_time = %d, config = {awards = {"
                          "{award = {%s}}, {}, {award = {%s, %s}}}}}",
                          begun, Now() + 86400, ItemAward(5937, 1).c_str(), ItemAward(338, 1).c_str(),
                          ItemAward(345, 1).c_str())}});
  // sign = 5 is binary 101: days 1 and 3 are claimed, so today's gift counts as taken.
  net.Deliver(Data(26, "{sign = 5}"));
  auto& page = Show<GongGaoView>(1, 26);
  Wait(0.3);
  // A missing text is logged but must not keep the rest of the page, its dates and its gift, from
  // being drawn.
  EXPECT_TRUE(page.Built());
  EXPECT_TRUE(log.Contains("has no text"));
  EXPECT_EQ(GongGaoView::Today(), 3);
  EXPECT_EQ(TextOf(page, "btn_notice_lingqu"), "已领取");
  EXPECT_FALSE(ButtonOn(page, "btn_notice_lingqu"));
  EXPECT_EQ(page.Items().GetList().GetCount(), 2);
  EXPECT_FALSE(TextOf(page, "lbl_notice_spare_time").empty());
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantGG"), 0);
  // With sign = 1 only day 1 is claimed, so today's button has to come alive on the page that is
  // already open.
  net.Deliver(Data(26, "{sign = 1}"));
  Wait(0.3);
  EXPECT_TRUE(ButtonOn(page, "btn_notice_lingqu"));
  Tap("btn_notice_lingqu");
  const auto claims = ActRequests(net, 26);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].activity_index, 3);

  // A long text scrolls; a short one leaves the view at its own height.
  std::string long_text;
  for (int k = 0; k < 60; ++k) long_text += "第" + std::to_string(k) + "行\n";
  auto scroll = XUI::CreateScrollView({}, {300, 200});
  Notice::BuildText(scroll, "短", 200);
  // The inner container may not be smaller than the view, so a one word text still fills the 200.
  EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 200);
  auto tall = XUI::CreateScrollView({}, {300, 200});
  Notice::BuildText(tall, long_text, 200);
  EXPECT_GT(tall->getInnerContainerSize().height, 400);
}

// Pages built before their configuration came draw its parts at the first refresh that has it.
TEST_F(EventPages, TheNoticeAndTheRankingDrawTheirConfigurationWhenItComesLate) {
  TestNet net;
  // The activities are closed first, so that the pages below are built and refreshed while no
  // configuration for them is there.
  Gm("@actclose 0 3");
  Wait(0.2);
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  const NodePtr panel = XUI::CreateLayout({}, {790, 462});
  // The pages are made by hand on a bare panel, which leaves the test in charge of when each one
  // is refreshed.
  GongGaoView notice(Window(1), panel, 26);
  ActGMHDView ranking(Window(1), panel, 30);
  notice.RefreshView(Value::Object({}));
  static_cast<ActBaseView&>(ranking).RefreshView(Value::Object({{"flush_view", true}}));
  EXPECT_FALSE(notice.Built());
  // Without a configuration not even the default effect may be chosen; it belongs to a
  // configuration that names none.
  EXPECT_EQ(ranking.FirstEffect().Effect(), std::nullopt);

  // The list and the configurations come now, and no records follow: the configuration alone has
  // to be enough for the next refresh to draw these parts.
  net.Deliver(List({{26, 3}, {30, 3}}));
  net.Deliver(Config(26, Format("{act_name = '公告', beg_time = %d, end_time = %d, config = {params = {connect = "
                                "\"<font color='#ffd060'>hello</font>\"}}}",
                                Now() - 60, Now() + 86400)));
  net.Deliver(Config(30, "{act_name = '排行', config = {rankings = {{count = 10}}, first_eff_id = 7}}"));
  Wait(0.1);
  notice.RefreshView(Value::Object({}));
  static_cast<ActBaseView&>(ranking).RefreshView(Value::Object({{"flush_view", true}}));
  EXPECT_TRUE(notice.Built());
  EXPECT_FALSE(TextOf(notice, "lbl_notice_time").empty());
  const auto text = notice.FindNode<XScrollView>("scroll_text_content");
  ASSERT_TRUE(text);
  std::string shown;
  // The text can be spread over several rich text nodes, so their contents are joined before they
  // are compared.
  for (const NodePtr& child : text->getInnerContainer()->getChildren()) {
    if (const auto rich = std::dynamic_pointer_cast<XRichText>(child)) shown += rich->getShownText();
  }
  EXPECT_EQ(shown, "hello");
  // The configured first_eff_id = 7 takes the place of the default effect.
  EXPECT_EQ(ranking.FirstEffect().Effect(), 7);
  EXPECT_EQ(ranking.Ranking().GetCount(), 1);
}

// The notice record: a record that comes after the page was built draws its text once.
TEST_F(EventPages, TheNoticeRecordDrawsTheTextOfARecordThatComesLateAndKeepsIt) {
  TestNet net;
  Stage(net, {{120, "{act_name = '公告', pkg_type = 3}"}});
  ViewDef("ActivityBrilliant3").Open();
  Wait(1.5);
  const NodePtr panel = XUI::CreateLayout({}, {790, 462});
  ActHDGGView page(Window(3), panel, 120);
  // Reads the page anew at each call and joins what its text nodes show. Without the scroll view
  // or without texts it gives an empty string, which is the expected state before the record
  // comes.
  const auto shown = [&page] {
    std::string all;
    if (const auto scroll = page.FindNode<XScrollView>("scroll_text_content")) {
      for (const NodePtr& child : scroll->getInnerContainer()->getChildren()) {
        if (const auto rich = std::dynamic_pointer_cast<XRichText>(child)) all += rich->getShownText();
      }
    }
    return all;
  };
  page.RefreshView(Value::Object({}));
  // A refresh without a record must not count as the one drawing, or the text that comes later
  // would be left out.
  EXPECT_FALSE(page.Drawn()) << "no record yet";
  EXPECT_EQ(shown(), "");

  net.Deliver(Data(120, "{hggg_record = \"<font color='#ffd060'>近期活动</font>\"}"));
  Wait(0.1);
  page.RefreshView(Value::Object({}));
  EXPECT_TRUE(page.Drawn());
  EXPECT_EQ(shown(), "近期活动");
  net.Deliver(Data(120, "{hggg_record = 'later'}"));
  Wait(0.1);
  page.RefreshView(Value::Object({}));
  // A second record must neither replace the first text nor be added below it.
  EXPECT_EQ(shown(), "近期活动") << "drawn once";
}

// --- The showcase and the links

TEST(ContestShowcase, TheLookBySexWithItsDefaults) {
  const Value config =
      *Value::ParseTable("{role_show = {{role_res_id = 11, wuqi_res_id = 12, title_eff_id = 13}, {role_res_id = 21}}}");
  // Sex 0 takes the first entry of role_show and sex 1 the second.
  const WCZBView::Look male = WCZBView::LookOf(config, 0);
  EXPECT_EQ(std::tie(male.body, male.weapon, male.title_eff), std::tuple(11, 12, 13));
  const WCZBView::Look female = WCZBView::LookOf(config, 1);
  // The second entry names only a body: a missing weapon becomes 0 and a missing title effect
  // becomes 1.
  EXPECT_EQ(std::tie(female.body, female.weapon, female.title_eff), std::tuple(21, 0, 1));
  // With no role_show at all the body is 0 too, and the title keeps its default of 1.
  const WCZBView::Look none = WCZBView::LookOf(Value::Object({}), 0);
  EXPECT_EQ(std::tie(none.body, none.weapon, none.title_eff), std::tuple(0, 0, 1));
}

// The sample's showcase dresses each sex in a figure of that sex: an odd body is a woman's.
TEST_F(EventPages, TheSampleContestShowsEachSexInAFigureOfItsOwn) {
  Gm("@actopen 113 3");
  Wait(1.5);
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(113);
  ASSERT_TRUE(cfg);
  // The remainder by 2 has to equal the sex: an even body for 0 and an odd one for 1.
  for (const int sex : {0, 1}) EXPECT_EQ(WCZBView::LookOf(cfg->config, sex).body % 2, sex) << sex;
}

TEST_F(EventPages, TheContestShowsTheRoleInItsLookUnderItsTitle) {
  TestNet net;
  Stage(net, {{113, "{act_name = '王城', pkg_type = 4, config = {awards = {{" + ItemAward(352, 1) + "}, {" +
                        ItemAward(5937, 1) + ", " + ItemAward(338, 1) +
                        "}}, role_show = {{role_res_id = 1, wuqi_res_id = 1, "
                        "title_eff_id = 7}, {role_res_id = 2, wuqi_res_id = 1, title_eff_id = 7}}}}"}});
  net.Deliver(Data(113, "{}"));
  auto& page = Show<WCZBView>(4, 113);
  EXPECT_TRUE(page.Figure().ShowsRole());
  EXPECT_EQ(page.Title().Effect(), 7);
  // The award lists are numbered from 1. The staged config gives one item to the first and two to
  // the second, so mixing them up would show.
  EXPECT_EQ(page.Awards(1).GetList().GetCount(), 1);
  EXPECT_EQ(page.Awards(2).GetList().GetCount(), 2);
}

TEST_F(EventPages, TheLinksLeadOnAndCloseTheWindowButTheServerWideBoss) {
  TestNet net;
  Stage(net, {{118, "{act_name = '闯关', pkg_type = 3}"},
              {119, "{act_name = '夺宝', pkg_type = 3}"},
              {116, "{act_name = 'BOSS', pkg_type = 4, config = {{boss_id = 22}}}"},
              {53, "{act_name = '首领', pkg_type = 4, config = {awards = {" + ItemAward(5937, 1) +
                       "}, show_monster_id = 22, show_pos = {x = 10}}}"},
              {117, "{act_name = '双倍', pkg_type = 3}"}});
  for (const int act : {118, 119, 116, 53, 117}) net.Deliver(Data(act, "{}"));
  // Each activity is paired with the index of the teleport point its button has to ask for.
  for (const auto& [act, point] : {std::pair{118, 48}, std::pair{119, 20}}) {
    Show<ActBaseView>(3, act);
    // Requests left from earlier steps are taken out first, so that the single one found after the
    // tap is the tap's own.
    net.Take<CSQuicklyTransmitReq>();
    Tap(act == 118 ? "btn_go_58" : "btn_hs_go");
    const auto sent = net.Take<CSQuicklyTransmitReq>();
    ASSERT_EQ(sent.size(), 1u) << act;
    EXPECT_EQ(sent[0].index, point);
    Wait(0.5);
    EXPECT_FALSE(ViewDef("ActivityBrilliant3").IsOpen()) << act;
  }
  Show<DoubleEXPView>(3, 117);
  Tap("btn_d_guaji");
  Wait(1);
  EXPECT_TRUE(ViewDef("NewlyBossView#Temple#Unknown").IsOpen());
  EXPECT_FALSE(ViewDef("ActivityBrilliant3").IsOpen());
  ViewDef("NewlyBossView").Close();
  Wait(0.5);

  auto& boss = Show<WholeNationView>(4, 116);
  // The boss is read from the first entry of the config list, which is where the staged table
  // holds boss_id.
  EXPECT_TRUE(boss.Boss().has_value());
  EXPECT_TRUE(TextOf(boss, "lbl_activity_90_time").starts_with("剩余时间：")) << TextOf(boss, "lbl_activity_90_time");
  auto& showcase = Show<Act_53_View>(4, 53);
  ASSERT_TRUE(showcase.Boss().has_value());
  const Placeholder* spot = showcase.FindPh("ph_boss_pos");
  ASSERT_TRUE(spot);
  const Vec2 at = showcase.Boss()->GetAnimNode()->getPosition();
  // show_pos moves the boss from its placeholder by 10 to the right; the missing y counts as 0.
  EXPECT_FLOAT_EQ(at.x, spot->x + 10);
  EXPECT_FLOAT_EQ(at.y, spot->y);
  EXPECT_EQ(showcase.Awards().GetList().GetCount(), 1);
  for (const auto& [act, button, target] :
       {std::tuple{114, "layout_rechrge", "ZsVip#Recharge"}, std::tuple{115, "layout_go_buy", "ZsVip#VipChild"}}) {
    Stage(net, {{act, "{act_name = 'x', pkg_type = 4}"}});
    net.Deliver(Data(act, "{}"));
    Show<ActBaseView>(4, act);
    Tap(button);
    Wait(1);
    EXPECT_TRUE(ViewDef(target).IsOpen()) << act;
    EXPECT_FALSE(ViewDef("ActivityBrilliant4").IsOpen()) << act;
    // The target may be a page inside a larger window, so the root is closed, which clears the
    // screen for the next round.
    ViewDef(target).Root().Close();
    Wait(0.5);
  }
  // The loop above staged other activities, so the boss activity is put in place again before its
  // page is shown.
  Stage(net, {{116, "{act_name = 'BOSS', pkg_type = 4, config = {{boss_id = 22}}}"}});
  net.Deliver(Data(116, "{}"));
  Show<WholeNationView>(4, 116);
  Tap("btn_go_kill");
  Wait(1);
  EXPECT_TRUE(ViewDef("NewlyBossView#Wild").IsOpen());
  // This is the one link here that leaves its window open; the other buttons tapped in this test
  // close theirs.
  EXPECT_TRUE(ViewDef("ActivityBrilliant4").IsOpen()) << "the window stays open";
}

}  // namespace
}  // namespace tavo
