// The charge and consumption pages: the consecutive charges, the single charge and consume count, the charge
// progress, lucky bags and three grades, the multi-day charges and the free first charge.
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/act_hhlc_view.h"
#include "game/activity_brilliant/charge/act_qmdjj_view.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_lucky_bag_page.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/consecutive_charge_page.h"
#include "game/activity_brilliant/charge/consecutive_charge_rewards_page.h"
#include "game/activity_brilliant/charge/consume_count_page.h"
#include "game/activity_brilliant/charge/single_charge_page.h"
#include "game/activity_brilliant/charge/three_grade_charge_page.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/other/other_data.h"
#include "tests/gallery/gallery.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;

// The requests of type 4 to an act: activity_index, act_tag and award_index_1 of each.
std::vector<std::vector<int>> ClaimsOf(TestNet& net, int act_id) {
  std::vector<std::vector<int>> claims;
  for (const auto& request : net.Take<CSSendActivityBrillantReq>()) {
    if (request.type == 4 && request.act_id == act_id) {
      claims.push_back({request.activity_index, request.act_tag, request.award_index_1});
    }
  }
  return claims;
}

size_t CountOf(const std::vector<std::string>& texts, std::string_view text) {
  return static_cast<size_t>(std::ranges::count(texts, std::string(text)));
}

// The file names of the pictures, in order.
std::vector<std::string> Names(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) {
    const size_t slash = path.rfind('/');
    std::string name = path.substr(slash + 1);
    names.push_back(name.substr(0, name.rfind('.')));
  }
  return names;
}

class ChargePages : public Activities {
 protected:
  // Opens the activities by GM lines, and waits for their configurations and data.
  void OpenActs(std::initializer_list<int> acts) {
    for (const int act_id : acts) Gm("@actopen " + std::to_string(act_id) + " 3");
    Wait(1.5);
  }
  void OpenPage(const std::string& link) {
    ViewDef(link).Open();
    Wait(1);
  }
};

// --- What the pages work out

TEST(ChargePageRules, RangesTickersCellsAndBagsAreWorkedOutAsThePagesShowThem) {
  EXPECT_THAT(Names(Act_47_View::RangePictures(*Value::ParseTable("{100, 499}"))),
              ElementsAre("act_3_num_db", "act_3_num_1", "act_3_num_0", "act_3_num_0", "act_3_num_minus", "act_3_num_4",
                          "act_3_num_9", "act_3_num_9", "act_3_num_y"));
  EXPECT_THAT(Names(Act_47_View::RangePictures(Value())),
              ElementsAre("act_3_num_db", "act_3_num_0", "act_3_num_minus", "act_3_num_0", "act_3_num_y"));

  // 25 rows scroll in 11/3 s, every 14/3 s; 14 rows or fewer fit and do not scroll.
  EXPECT_DOUBLE_EQ(*ActQMDJJView::TickerSeconds(25), 11.0 / 3);
  EXPECT_FALSE(ActQMDJJView::TickerSeconds(14));
  EXPECT_FALSE(ActQMDJJView::TickerSeconds(0));

  // Five rewards: two above, three below, 85 apart and 85 between the rows.
  const std::vector<Vec2> spots = ChargePageKit::TwoRowSpots(5, {100, 100});
  ASSERT_EQ(spots.size(), 5u);
  EXPECT_EQ(spots[0], (Vec2{57.5f, 142.5f}));
  EXPECT_EQ(spots[1], (Vec2{142.5f, 142.5f}));
  EXPECT_EQ(spots[2], (Vec2{15, 57.5f}));
  EXPECT_EQ(spots[4], (Vec2{185, 57.5f}));
  EXPECT_EQ(ChargePageKit::TwoRowSpots(1, {0, 0}), (std::vector<Vec2>{{0, -42.5f}}));

  // Bags of 1, 3 and 5 days, 3 charged, the first claimed: two reached, the second chosen; all claimed, the last.
  std::vector<LuckyBagRow> bags = {
      {.payday = 1, .charge_days = 3, .sign = 1}, {.payday = 3, .charge_days = 3}, {.payday = 5, .charge_days = 3}};
  EXPECT_EQ(Act_72_View::LastReached(bags), 2);
  EXPECT_EQ(Act_72_View::GetJumpToPage(bags), 1);
  for (LuckyBagRow& bag : bags) bag.sign = 1;
  EXPECT_EQ(Act_72_View::GetJumpToPage(bags), 2);
  EXPECT_EQ(Act_72_View::GetJumpToPage({}), 0);

  // Not charged today: today's marker is on the next day.
  EXPECT_EQ(Act_73_View::TodayOf({.charge_day = 2, .cur_day = 0}), 3);
  EXPECT_EQ(Act_73_View::TodayOf({.charge_day = 2, .cur_day = 1}), 2);
}

// --- On the client alone

TEST_F(ChargePages, TheColumnsCountDaysByTheEntryOfTheirTierAndADayRewardShowsItsProgressInColour) {
  TestNet net;
  Stage(net, {{32, "{act_name = 'a', pkg_type = 1, config = {listTbl = {{paycount = 600}, {paycount = 3000}}}}"},
              {42, R"({act_name = 'b', pkg_type = 1, config = {listTbl = {
                   {paycount = 600, awardlist = {{keepday = 5, award = {{id = 5937, count = 1}}}}},
                   {paycount = 3000, awardlist = {{keepday = 7, award = {{id = 338, count = 1}}}}}}}})"}});
  net.Deliver(Data(32, "{mine_list = {{index = 2, day_num = 4}}}"));
  EXPECT_EQ(Act_32_View::CompleteDays(32, 1), 0) << "no entry of tier 1";
  EXPECT_EQ(Act_32_View::CompleteDays(32, 2), 4);

  net.Deliver(Data(42, "{mine_list = {{day_num = 5}, {day_num = 3}}}"));
  OpenPage("ActivityBrilliant1#Act42");
  ASSERT_EQ(Window(1).ShownAct(), 42);
  EXPECT_THAT(Texts(), Has("(5/5)"));
  EXPECT_THAT(Texts(), Has("(3/7)"));
  const auto texts = FindAll("text_num");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<XText>(texts[0])->getColor(), COLOR3B::GREEN);
  EXPECT_EQ(std::dynamic_pointer_cast<XText>(texts[1])->getColor(), COLOR3B::RED);
  const auto [awards, most] = ActChargeQueries::GetChargeAwardList2(42);
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_TRUE(Act_42_View::Claimable(awards[0]));
  EXPECT_FALSE(Act_42_View::Claimable(awards[1]));
  EXPECT_THAT(Texts(), Has("累计充值7天"));

  // The reached reward claims with its tier and its place in the tier; the other opens the prize pool.
  const auto cells = FindAll("ph_cell");
  ASSERT_EQ(cells.size(), 2u);
  Tap(*cells[0]);
  EXPECT_THAT(ClaimsOf(net, 42), ElementsAre(ElementsAre(2, 1, 1)));
  Tap(*cells[1]);
  EXPECT_TRUE(ClaimsOf(net, 42).empty());
  EXPECT_TRUE(ViewDef("PrizePoolView").IsOpen()) << "the prize pool of the reward";
}

// Tier 1 lists two day rewards, so tier 2's reward stands third in the strip: the claim still names tier 2.
TEST_F(ChargePages, ADayRewardOfTheSecondConsecutiveChargeClaimsByItsTierNotItsPlaceInTheStrip) {
  TestNet net;
  Stage(net, {{42, R"({act_name = 'b', pkg_type = 1, config = {listTbl = {
                   {paycount = 600, awardlist = {{keepday = 2, award = {{id = 5937, count = 1}}},
                                                 {keepday = 4, award = {{id = 5937, count = 2}}}}},
                   {paycount = 3000, awardlist = {{keepday = 1, award = {{id = 338, count = 1}}}}}}}})"}});
  net.Deliver(Data(42, "{mine_list = {{day_num = 0}, {day_num = 1}}}"));
  OpenPage("ActivityBrilliant1#Act42");
  ASSERT_EQ(Window(1).ShownAct(), 42);
  EXPECT_THAT(Texts(), Has("累计充值4天"));
  const auto cells = FindAll("ph_cell");
  ASSERT_EQ(cells.size(), 3u);
  Tap(*cells[2]);
  EXPECT_THAT(ClaimsOf(net, 42), ElementsAre(ElementsAre(2, 2, 1)));
  Tap(*cells[0]);
  EXPECT_TRUE(ClaimsOf(net, 42).empty()) << "tier 1's first reward is not reached";
}

TEST_F(ChargePages, TheMultiDayChargeListsClaimedGradesLastAndCountsOnlyThirtyTwoFlags) {
  TestNet net;
  const int act = ActNum(ACT_ID::HHLC);
  std::string grades = "{adddays = 1}, {adddays = 3}, {adddays = 5}";
  for (int j = 4; j <= 33; ++j) grades += ", {adddays = 0}";
  Stage(net, {{act, "{act_name = 'h', config = {{name = 'g1', paycount = 600, grade = {" + grades +
                        "}}, {name = 'g2', paycount = 3000, grade = {{adddays = 2}}}}}"}});
  // Group 1: five days, grade 1 claimed (entry 32 of the flags); group 2 has no record.
  std::string flags = "{";
  for (int entry = 1; entry <= 32; ++entry) flags += entry == 32 ? "1}" : (entry == 1 ? "1, " : "0, ");
  net.Deliver(Data(act, "{hhlc_data = {{day_num = 5, sign = " + flags + "}}}"));
  const std::vector<MultiDayRow> rows = ActHHLCView::Rows(act, 1);
  ASSERT_EQ(rows.size(), 33u);
  EXPECT_EQ(rows[31].index, 1) << "the claimed grades go last";
  EXPECT_EQ(rows[32].index, 32);
  EXPECT_EQ(rows[0].index, 2);
  EXPECT_TRUE(rows[0].Reached());
  EXPECT_DOUBLE_EQ(rows[0].paycount, 3) << "600 gold at 200 a unit";
  const auto grade = [&rows](int index) { return *std::ranges::find(rows, index, &MultiDayRow::index); };
  EXPECT_EQ(grade(32).sign, 1) << "entry 1 is the flag of grade 32";
  EXPECT_EQ(grade(33).sign, 0) << "a 33rd grade has no flag";
  EXPECT_TRUE(ActHHLCView::GroupRemind(act, 1));

  const std::vector<MultiDayRow> none = ActHHLCView::Rows(act, 2);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].day_num, 0);
  EXPECT_EQ(none[0].sign, 0);
  EXPECT_FALSE(ActHHLCView::GroupRemind(act, 2)) << "without a record no tab dot";
  EXPECT_TRUE(ActHHLCView::Rows(act, 3).empty());
}

TEST_F(ChargePages, TheFreeFirstChargeShowsItsOffersWithTheirPointsAndItsDotByTheVoucher) {
  TestNet net;
  const int act = ActNum(ACT_ID::QMDJQ);
  Stage(net, {{act,
               "{act_name = 'q', pkg_type = 2, config = {charge = {[1300] = {index = 2, rewards = {{{id = 338, "
               "count = 1}}}}, [600] = {index = 1, rewards = {{{id = 5937, count = 2}}}}}}}"}});
  net.Deliver(Data(act, "{sz_play_name = '{Eve}#1;Bob#2', sign = 0}"));
  OpenPage("ActivityBrilliant2#Act66");
  ASSERT_EQ(Window(2).ShownAct(), act);
  // 600 gold at 200 a unit is 3; 1300 is 6.5, drawn with its point.
  EXPECT_EQ(ActQMDJJView::PriceMarks(600),
            "{image;res/xui/common/num_1_plus.png;}{image;res/xui/common/num_1_3.png;18,29;}");
  const std::string marks = ActQMDJJView::PriceMarks(1300);
  EXPECT_NE(marks.find("num_1_6.png"), std::string::npos);
  EXPECT_LT(marks.find("num_1_point.png"), marks.find("num_1_5.png"));
  EXPECT_EQ(ActQMDJJView::PriceMarks(0), "");
  EXPECT_FALSE(Find("img_remind")) << "no voucher";

  // A voucher at position 1, not claimed: the dot; claimed: none.
  net.Deliver(Data(act, "{sz_play_name = '{Eve}#1;Bob#2', sign = 2147483648, sign_2 = 0}"));
  Wait(0.2);
  EXPECT_TRUE(Find("img_remind"));
  Shot("act_66_free_first_charge");
  // The refresh starts the ticker from its top again.
  EXPECT_TRUE(std::ranges::any_of(FindAll("rich_explore_attr"), [](const NodePtr& row) {
    return std::dynamic_pointer_cast<XRichText>(row)->getShownText().starts_with("{Eve}");
  })) << "a name stays plain text";
  net.Deliver(Data(act, "{sign = 2147483648, sign_2 = 2147483648}"));
  Wait(0.2);
  EXPECT_FALSE(Find("img_remind"));
  Tap("btn_lq_djj");
  EXPECT_TRUE(ClaimsOf(net, act).empty()) << "the voucher panel is the channel's; the server hears nothing";
}

TEST_F(ChargePages, MissingAmountsGradesAndBagsLeaveThePagesAsTheyAreAndSendNothing) {
  TestNet net;
  Stage(net, {{52, "{act_name = 'c', pkg_type = 1, config = {money = 0, award = {{id = 5937, count = 1}}}}"},
              {69, "{act_name = 'p', pkg_type = 2, config = {ChargeLevels = {{paymoney = 1000}}}}"},
              {72, "{act_name = 'b', pkg_type = 2, config = {ChargeLevels = {}}}"},
              {73, "{act_name = 't', pkg_type = 2, config = {{paymoney = 600, award = {{}, {}, {}}}}}"}});
  net.Deliver(Data(52, "{mine_num = 5000}"));
  net.Deliver(Data(69, "{charge_total = 5000, cur_grade = 0}"));
  net.Deliver(Data(72, "{charge_days = 3}"));
  net.Deliver(Data(73, "{}"));
  EXPECT_FALSE(Act_52_View::Count()) << "a money of 0 counts no claims";
  OpenPage("ActivityBrilliant1#Act52");
  ASSERT_EQ(Window(1).ShownAct(), 52);
  EXPECT_FALSE(Shows("当前可领取次数"));
  Tap("btn_lingqu_52");
  EXPECT_FALSE(ViewDef("Shop").IsOpen());

  OpenPage("ActivityBrilliant2#Act69");
  ASSERT_EQ(Window(2).ShownAct(), 69);
  Tap("btn_lingqu");
  OpenPage("ActivityBrilliant2#Act72");
  ASSERT_EQ(Window(2).ShownAct(), 72);
  EXPECT_FALSE(Find("ph_charge_fudai_item")) << "no bags, no grid";
  OpenPage("ActivityBrilliant2#Act73");
  ASSERT_EQ(Window(2).ShownAct(), 73);
  EXPECT_FALSE(Find("btn_lingqu")) << "no progress record, no rows";
  EXPECT_TRUE(ClaimsOf(net, 52).empty());
  EXPECT_TRUE(ClaimsOf(net, 69).empty());
  EXPECT_FALSE(ViewDef("ZsVip#Recharge").IsOpen());
}

// --- Against the sandbox

TEST_F(ChargePages, TheConsumptionTiersClaimWhatTheConsumptionReachesUnderTheLayoutsTip) {
  OpenActs({28});
  Gm("@charge 5000");
  Gm("@consume 2500");
  Wait(1);
  OpenPage("ActivityBrilliant1#Act28");
  ASSERT_EQ(Window(1).ShownAct(), 28);
  EXPECT_TRUE(Shows("活动期间累计消费元宝达到指定额度，即可领取对应档位的奖励")) << "the tip's text is the layout's";
  EXPECT_EQ(CountOf(Texts(), "领取奖励"), 2u) << "500 and 2000 of 2500";
  EXPECT_EQ(CountOf(Texts(), "消费"), 2u);
  TestNet net;
  Tap("领取奖励");
  Wait(1);
  EXPECT_THAT(ClaimsOf(net, 28), ElementsAre(ElementsAre(1, 0, 0)));
  EXPECT_EQ(CountOf(Texts(), "领取奖励"), 1u);
  EXPECT_EQ(ActChargeQueries::GetLeiJiCommonRewardList(28)->back().index, 1) << "the claimed tier goes last";
  EXPECT_THAT(ShownPictures(*Window(1).PageOf(28)->GetView()), testing::Contains(testing::HasSubstr("stamp_1")))
      << "the claimed stamp";

  // A tier not reached sends the player to the shop and closes the window.
  Tap("消费");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Shop").IsOpen());
  EXPECT_FALSE(ViewDef("ActivityBrilliant1").IsOpen());
}

TEST_F(ChargePages, TheConsecutiveChargeClaimsTodaysTiersAndABoxOfAReachedColumn) {
  OpenActs({32});
  Gm("@charge 3500");
  Wait(1);
  OpenPage("ActivityBrilliant1#Act32");
  ASSERT_EQ(Window(1).ShownAct(), 32);
  // Tiers of 600 and 3000 gold reached today, 6000 not.
  EXPECT_EQ(CountOf(Texts(), "领 取"), 2u);
  EXPECT_EQ(CountOf(Texts(), "前往充值"), 1u);
  EXPECT_EQ(CountOf(Texts(), "已完成1天"), 2u);
  EXPECT_THAT(Texts(), Has("累计1天"));
  Shot("act_32_consecutive_charge");

  TestNet net;
  Tap("领 取");
  Wait(1);
  EXPECT_THAT(ClaimsOf(net, 32), ElementsAre(ElementsAre(1, 1, 0)));
  EXPECT_EQ(CountOf(Texts(), "领 取"), 1u) << "the claimed tier shows its stamp";
  EXPECT_EQ(ActChargeQueries::GetChargeList(32).back().lq_sign, 1) << "and goes last";

  // The first box of the first column: tier 1's reward for one day.
  const auto boxes = FindAll("img_box");
  ASSERT_GE(boxes.size(), 2u);
  Tap(*boxes[0]);
  Wait(1);
  EXPECT_THAT(ClaimsOf(net, 32), ElementsAre(ElementsAre(2, 1, 1)));
  EXPECT_EQ(ActChargeQueries::GetChargeAwardList(32)[0].boxes.at(1).sign, 1);
  Tap(*FindAll("img_box")[0]);
  EXPECT_THAT(ClaimsOf(net, 32), ElementsAre(ElementsAre(2, 1, 1))) << "a claimed box still sends its claim";

  Tap("前往充值");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("ActivityBrilliant1").IsOpen()) << "every window closes first";
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
}

TEST_F(ChargePages, TheSecondConsecutiveChargeOpensTheRechargePageOverItsWindow) {
  OpenActs({42});
  Gm("@charge 700");
  Wait(1);
  OpenPage("ActivityBrilliant1#Act42");
  EXPECT_THAT(Texts(), Has("今日累计充值：3元")) << "3.5 units, whole";
  EXPECT_THAT(Texts(), Has("充值3元"));
  EXPECT_THAT(Texts(), Has("(1/1)"));
  Shot("act_42_consecutive_charge");
  TestNet net;
  Tap(*FindAll("ph_cell")[0]);
  Wait(1);
  EXPECT_THAT(ClaimsOf(net, 42), ElementsAre(ElementsAre(2, 1, 1)));
  EXPECT_FALSE(Act_42_View::Claimable(ActChargeQueries::GetChargeAwardList2(42).first[0]));
  Tap("前往充值");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
  EXPECT_TRUE(ViewDef("ActivityBrilliant1").IsOpen()) << "the activity window stays";
}

TEST_F(ChargePages, ASingleChargeEarnsOneClaimOfItsTierAndConsumptionCountsClaimsByItsAmount) {
  OpenActs({47, 52});
  Gm("@vip 7");  // charged before: no single charge of today
  Gm("@charge 7000");
  Gm("@consume 2500");
  Wait(1);
  OpenPage("ActivityBrilliant1#Act47");
  ASSERT_EQ(Window(1).ShownAct(), 47);
  EXPECT_THAT(Texts(), Has("（1/2次）"));
  Shot("act_47_single_charge");
  Tap("领取奖励");
  Wait(1);
  const std::vector<SingleChargeRow> rows = *ActChargeQueries::GetSinglechargeItemList();
  const auto tier = *std::ranges::find(rows, 2, &SingleChargeRow::index);
  EXPECT_EQ(tier.sign_times, 1);
  EXPECT_FALSE(Shows("领取奖励")) << "no claim waiting: every row charges";
  EXPECT_EQ(CountOf(Texts(), "充值"), 3u);

  OpenPage("ActivityBrilliant1#Act52");
  ASSERT_EQ(Window(1).ShownAct(), 52);
  EXPECT_TRUE(Shows("当前可领取次数：2 "));
  EXPECT_TRUE(Shows("当前累计消费：2500 元宝"));
  Shot("act_52_consume_count");
  Tap("btn_lingqu_52");
  Wait(1);
  Tap("btn_lingqu_52");
  Wait(1);
  EXPECT_EQ(Act_52_View::Count()->remaining, 500);
  EXPECT_TRUE(Shows("当前可领取次数：0 "));
  EXPECT_TRUE(Shows("前往商城"));
  Tap("btn_lingqu_52");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Shop").IsOpen());
  EXPECT_FALSE(ViewDef("ActivityBrilliant1").IsOpen());
}

TEST_F(ChargePages, TheChargeProgressClaimsItsGradeAndRebuildsItsCellsForTheNext) {
  OpenActs({69});
  Gm("@charge 3500");
  Wait(1);
  OpenPage("ActivityBrilliant2#Act69");
  ASSERT_EQ(Window(2).ShownAct(), 69);
  EXPECT_TRUE(Shows("17.5/5元"));
  EXPECT_EQ(FindAll("ph_show_cell").size(), 5u);
  Shot("act_69_charge_progress");
  Tap("btn_lingqu");
  Wait(1);
  EXPECT_EQ(ActChargeQueries::GetCurGrade(), 2);
  EXPECT_TRUE(Shows("17.5/25元"));
  EXPECT_EQ(FindAll("ph_show_cell").size(), 3u) << "the next grade's three rewards";
  EXPECT_TRUE(Shows("充值"));
  Tap("btn_lingqu");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
  EXPECT_FALSE(ViewDef("ActivityBrilliant2").IsOpen());
}

TEST_F(ChargePages, AGradeWithMoreRewardsThanTheOneBeforeShowsEveryReward) {
  const NodePtr root = Node::create();
  const Placeholder centre{.x = 300, .y = 300, .w = 80, .h = 80, .parent = root};
  ChargePageKit::TwoRowCells cells(true);
  std::vector<ItemDataWrapper> items(3, ItemDataWrapper{.item_id = 5937, .num = 1});
  cells.Show(&centre, items);
  items.resize(5, ItemDataWrapper{.item_id = 338, .num = 2});
  cells.Show(&centre, items);
  ASSERT_EQ(cells.Cells().size(), 5u);
  for (const auto& cell : cells.Cells()) EXPECT_TRUE(cell->GetView()->isVisible());
  EXPECT_EQ(cells.Cells().back()->GetData()->item_id, 338) << "the fifth reward has a cell of its own";
}

TEST_F(ChargePages, ALuckyBagOpensAfterItsDaysAndTheNextUnclaimedIsChosen) {
  OpenActs({72});
  Gm("@charge 700");
  Wait(1);
  OpenPage("ActivityBrilliant2#Act72");
  ASSERT_EQ(Window(2).ShownAct(), 72);
  auto& page = dynamic_cast<Act_72_View&>(*Window(2).PageOf(72));
  EXPECT_EQ(page.SelectedBag(), 0);
  EXPECT_TRUE(Shows("已充值天数：1/1天"));
  Shot("act_72_lucky_bags");
  TestNet net;
  Tap("layout_btn");
  Wait(1);
  EXPECT_THAT(ClaimsOf(net, 72), ElementsAre(ElementsAre(1, 0, 0)));
  EXPECT_EQ(page.SelectedBag(), 1) << "the first unclaimed bag";
  EXPECT_TRUE(Shows("已充值天数：1/3天"));
  Tap("layout_btn");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
  EXPECT_FALSE(ViewDef("ActivityBrilliant2").IsOpen());
}

TEST_F(ChargePages, AThreeGradeDayIsClaimedOnceReachedAndAMultiDayGroupStaysChosen) {
  OpenActs({73, 108});
  Gm("@charge 3500");
  Wait(1);
  OpenPage("ActivityBrilliant2#Act73");
  ASSERT_EQ(Window(2).ShownAct(), 73);
  EXPECT_EQ(CountOf(Texts(), "领 取"), 1u);
  EXPECT_EQ(CountOf(Texts(), "未达成"), 3u);
  Shot("act_73_three_grades");
  TestNet net;
  Tap("领 取");
  Wait(1);
  EXPECT_THAT(ClaimsOf(net, 73), ElementsAre(ElementsAre(1, 1, 0)));
  EXPECT_EQ(CountOf(Texts(), "领 取"), 0u);

  OpenPage("ActivityBrilliant2#Act108");
  ASSERT_EQ(Window(2).ShownAct(), 108);
  EXPECT_TRUE(Shows("今日已充值：17元"));
  EXPECT_TRUE(Shows("（1/1天）"));
  Shot("act_108_multi_day_charge");
  Tap("tab_2");
  Wait(0.5);
  EXPECT_TRUE(Shows("（1/2天）"));
  Tap("tab_1");
  Wait(0.5);
  Tap("领取奖励");
  Wait(1);
  EXPECT_THAT(ClaimsOf(net, 108), ElementsAre(ElementsAre(1, 1, 0)));
  auto& page = dynamic_cast<ActHHLCView&>(*Window(2).PageOf(108));
  EXPECT_EQ(page.SelectedGroup(), 1);
  EXPECT_EQ(ActHHLCView::Rows(108, 1).back().sign, 1);
  Tap("tab_2");
  Gm("@charge 100");
  Wait(1);
  EXPECT_EQ(page.SelectedGroup(), 2) << "new data keeps the group";
}

// Today's charge counts as a day of every tier it reached, also for an activity that opened after the charge.
TEST_F(ChargePages, AChargeMadeBeforeTheConsecutiveChargeOpenedCountsItsDay) {
  Gm("@charge 3500");
  Wait(0.5);
  OpenActs({32});
  OpenPage("ActivityBrilliant1#Act32");
  ASSERT_EQ(Window(1).ShownAct(), 32);
  EXPECT_EQ(CountOf(Texts(), "已完成1天"), 2u) << "the two lower tiers were reached today";
  EXPECT_EQ(CountOf(Texts(), "已完成0天"), 1u) << "the third, of 30元, was not";
}

// The two multi-day charges are two activities with tabs and groups of their own, in the window of charges.
TEST_F(ChargePages, TheTwoMultiDayChargesShowTabsAndGroupsOfTheirOwn) {
  OpenActs({108, 109});
  OpenPage("ActivityBrilliant2#Act108");
  std::vector<std::string> names;
  for (const ActTab& tab : Window(2).Tabs()) names.push_back(tab.name);
  EXPECT_EQ(std::ranges::count(names, std::string("多日累充")), 1) << testing::PrintToString(names);
  EXPECT_TRUE(Shows("每日3元"));
  OpenPage("ActivityBrilliant2#Act109");
  ASSERT_EQ(Window(2).ShownAct(), 109);
  EXPECT_TRUE(Shows("每日30元"));
  EXPECT_FALSE(Shows("每日3元"));
  EXPECT_EQ(ActivityBrilliantData::GetActViewResId(2), 2) << "the window of charges";
}

}  // namespace

// The charge pages of window 1 and of window 2, with the set-up's charge of today, 3600 gold (18元), which the role
// spent the same day: the money bar shows the purse of the common set-up, and the consumption pages count the 3600
// diamonds spent. Each window shows the tabs that it shows on every other page of it: those of the activities that
// the common world runs, and the page's own.
GALLERY(ActChargePages1) {
  Gm("@actopen 32 3");
  Wait(1.5);
  ViewDef("ActivityBrilliant1#Act32").Open();
}

GALLERY(ActChargePages2) {
  Gm("@actopen 72 3");
  Wait(1.5);
  ViewDef("ActivityBrilliant2#Act72").Open();
}

namespace {

// The activities whose tabs a window shows, in order of their ids.
std::vector<int> TabActs(int window) {
  std::vector<int> acts;
  for (const ActTab& tab : ActivityBrilliantData::GetTabbarNameList(window)) acts.push_back(tab.act_id);
  std::ranges::sort(acts);
  return acts;
}

// Those of the common world's window, and the page's own.
std::vector<int> TabActsOfTheCommonWorldAnd(int window, int act_id) {
  std::vector<int> acts = TabActs(window);
  acts.push_back(act_id);
  std::ranges::sort(acts);
  return acts;
}

}  // namespace

// The consecutive charge, opened with the server yesterday, counts both days with a charge for the tiers of 3元 and
// 15元, which yesterday's 100元 and today's 18元 reached, and yesterday alone for the one of 30元; the money bar shows
// the set-up's gold on both windows. The consumption tiers of the common set-up's page of them count the 3600 diamonds
// of the day's charge spent, beside the 23000 of yesterday that their period holds, and nothing of the window's own,
// so that its tab offers the same tiers on every page: all four, up to 10000.
TEST_F(GalleryActChargePages1, CountsTheDaysThatItsChargeReachedBesideTheMoneyOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  const std::vector<int> tabs = TabActsOfTheCommonWorldAnd(1, 32);
  Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("ActivityBrilliant1#Act32").IsOpen());
  EXPECT_EQ(TabActs(1), tabs) << "the window shows the tabs of its other pages";
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), kChargedToday);
  EXPECT_EQ(CountOf(Texts(), "已完成2天"), 2u);
  EXPECT_EQ(CountOf(Texts(), "已完成1天"), 1u);
  EXPECT_EQ(StateOfTheRole().money, set_up.money);
  EXPECT_EQ(OtherData::Instance().GetDayConsumeDiamondNum(), kChargedToday);
  Gm("@actopen 28 3");
  ASSERT_TRUE(RunUntil([] { return ActivityBrilliantData::GetActData(28).IsTable(); }, 3));
  EXPECT_EQ(ActivityBrilliantData::GetActData(28)["consum_gold"].AsInt64(), kSpentYesterday + kChargedToday);
  std::vector<int64_t> reached;
  for (const ChargeTierRow& tier :
       ActChargeQueries::GetLeiJiCommonRewardList(28).value_or(std::vector<ChargeTierRow>{}))
    if (tier.money <= kSpentYesterday + kChargedToday) reached.push_back(tier.money);
  EXPECT_EQ(reached, (std::vector<int64_t>{500, 2000, 5000, 10000}));
}

TEST_F(GalleryActChargePages2, ShowsTheMoneyOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  const std::vector<int> tabs = TabActsOfTheCommonWorldAnd(2, 72);
  Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("ActivityBrilliant2#Act72").IsOpen());
  EXPECT_EQ(TabActs(2), tabs) << "the window shows the tabs of its other pages";
  EXPECT_EQ(StateOfTheRole().money, set_up.money);
}

// Every bag counts the two days of the charge record, yesterday's 100元 and today's 18元, each above its 6元, and a
// bag shows them up to its own days: the first, chosen, reads 1/1. The cumulative rebate counts the same two days
// against the one day of its first tier and shows the count as it stands: 2/1.
TEST_F(GalleryActChargePages2, TheBagsAndTheRebateCountTheTwoDaysOfTheChargeRecord) {
  Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("ActivityBrilliant2#Act72").IsOpen());
  const std::vector<LuckyBagRow> bags = ActChargeQueries::GetFudaiList();
  ASSERT_EQ(bags.size(), 3u);
  for (const LuckyBagRow& bag : bags) EXPECT_EQ(bag.charge_days, 2);
  EXPECT_THAT(Texts(), Has("已充值天数：1/1天")) << "the first bag, chosen";
  Gm("@actopen 59 3");
  Wait(1);
  ViewDef("ActivityBrilliant2#Act59").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("ActivityBrilliant2#Act59").IsOpen());
  EXPECT_EQ(ActivityBrilliantData::GetActData(59)["charge_day"].AsInt(), 2);
  EXPECT_THAT(Texts(), Has("已充值天数：2/1天"));
}

}  // namespace tavo
