// The contest, ranking, tier and rebate pages: the daily contests, the charge and consumption rankings and gifts, the
// cumulative tiers, the limited charge's window, the consecutive and cumulative rebates, the super-value charge and
// the consumption rewards and returns.
#include <map>

#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/charge/act_charge_tier_render.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/contest/act_contest_page.h"
#include "game/activity_brilliant/contest/act_contest_renders.h"
#include "game/activity_brilliant/contest/act_gold_consume_view.h"
#include "game/activity_brilliant/contest/charge_fanli_view.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/activity_brilliant/contest/gift_view.h"
#include "game/activity_brilliant/contest/lianxu_fanli_view.h"
#include "game/activity_brilliant/contest/piece_gold_view.h"
#include "game/activity_brilliant/contest/supervalue_charge_view.h"
#include "game/activity_brilliant/limit_charge/act_limit_charge_view.h"
#include "game/common/color.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;

// The requests of type 4 to an act: activity_index and act_tag of each.
std::vector<std::vector<int>> ClaimsOf(TestNet& net, int act_id) {
  // Each inner vector is {activity_index, act_tag}, so a test compares it with a nested
  // ElementsAre. Requests of another type or to another act are skipped, so an empty result means
  // that no claim went to this act.
  std::vector<std::vector<int>> claims;
  for (const auto& request : net.Take<CSSendActivityBrillantReq>()) {
    if (request.type == 4 && request.act_id == act_id) claims.push_back({request.activity_index, request.act_tag});
  }
  return claims;
}

// Counts whole-string matches: "暂无" inside a longer label adds nothing. The counts in the tests
// below therefore stand for separate labels.
size_t CountOf(const std::vector<std::string>& texts, std::string_view text) {
  return static_cast<size_t>(std::ranges::count(texts, std::string(text)));
}

// The picture names of the nodes, without folder and extension.
std::vector<std::string> PictureNames(const std::vector<NodePtr>& nodes) {
  std::vector<std::string> names;
  for (const NodePtr& node : nodes) {
    // The cast is not checked, so each node passed in must be an XImage; another kind would give a
    // null pointer here.
    const std::string path = std::dynamic_pointer_cast<XImage>(node)->getTexturePath();
    // A path without a slash stays whole, because rfind then gives npos and npos + 1 wraps to 0. A
    // path such as "a/b/rank_2.png" leaves "rank_2.png" here and "rank_2" after the next step.
    const std::string file = path.substr(path.rfind('/') + 1);
    names.push_back(file.substr(0, file.rfind('.')));
  }
  return names;
}

// A node that was not found reads as an empty string, so a missing label shows up as a failed
// comparison with the expected text and not as a crash.
std::string ShownText(const NodePtr& node) { return node ? node->getShownText() : std::string(); }

// Adds the two ways in which the tests reach a page: OpenPage by a link of the form
// "window#Act<id>", and OpenActs for the tests that run against the sandbox. The tests on the
// client alone stage their configuration and records through a TestNet instead.
class ContestPages : public Activities {
 protected:
  void OpenPage(const std::string& link) {
    // The wait gives the window time to build the page. Lookups such as Find and Texts read what
    // is on screen, so they have to come after it.
    ViewDef(link).Open();
    Wait(1);
  }
  void OpenActs(std::initializer_list<int> acts) {
    // One command is sent for each act, and a single wait afterwards covers them together. A page
    // should be opened only after this call has returned.
    for (const int act_id : acts) Gm("@actopen " + std::to_string(act_id) + " 3");
    Wait(1.5);
  }
};

// --- What the rows work out

TEST(ContestPageRules, StatesRangesAndRatesAreWorkedOutAsTheRowsShowThem) {
  using State = ContestRewardRender::State;
  // The row's `count` is the amount the reward asks for, and the second argument is the role's own
  // amount. So 600 against 500 is not reached even with the claim mark set, while 100 against 500
  // with the mark is claimed.
  EXPECT_EQ(ContestRewardRender::StateOf({.count = 500, .sign = 0}, 500), State::Claimable) << "equal is reached";
  EXPECT_EQ(ContestRewardRender::StateOf({.count = 600, .sign = 1}, 500), State::NotReached)
      << "the amount is tested before the claim mark";
  EXPECT_EQ(ContestRewardRender::StateOf({.count = 100, .sign = 1}, 500), State::Claimed);

  // No `role_info` is given here, which is what makes a place vacant. The rank line comes from
  // `role_index` and stays filled; the name and the amount both fall back to the same word.
  const auto vacant = ContendItemRender::LinesOf({.role_index = 3});
  EXPECT_EQ(vacant.rank, "第3名");
  EXPECT_EQ(vacant.name, "暂无");
  EXPECT_EQ(vacant.count, "暂无");
  const auto held = ContendItemRender::LinesOf({.role_index = 1,
                                                .role_info = *Value::ParseTable("{rank_num = 1, role_name = 'Ann', "
                                                                                "rank_count = 900}")});
  EXPECT_EQ(held.name, "Ann");
  EXPECT_EQ(held.count, "900钻石");
  // Rank 0 means that the role is not on the list, so a wording takes the place of the number. The
  // ranking pages of acts 17 and 87 differ: they show the 0 itself.
  EXPECT_EQ(ActContestPage::RankText(0), Language::ActivityBrilliant::MyRanking);
  EXPECT_EQ(ActContestPage::RankText(4), "4");

  // Brackets from 1, 100 and 500: below 100, 100 to 499, 500 and above; 250 hundredths of a percent are 2.5%.
  EXPECT_EQ(ConsumeRateRender::RangeText({.min = 1, .max = 100}), "消费100钻石以下");
  // `max` is where the next bracket starts and is not part of this one, hence 499 for 500. The
  // last bracket has no successor; it is recognised by a `max` that is not above its `min`, here 1
  // under 500.
  EXPECT_EQ(ConsumeRateRender::RangeText({.min = 100, .max = 500}), "消费100~499钻石");
  EXPECT_EQ(ConsumeRateRender::RangeText({.min = 500, .max = 1}), "消费500钻石及以上");
  // The rate is divided by 100 and printed without trailing zeros: 250 gives 2.5 and 1000 gives
  // 10, not 10.00.
  EXPECT_EQ(ConsumeRateRender::RateText({.rate = 250}), "2.5%");
  EXPECT_EQ(ConsumeRateRender::RateText({.rate = 1000}), "10%");

  EXPECT_EQ(LianxuFanliItemRender::RateText({.rebate = 150, .pay_money = 1000}), "15%");
  // 100 of 300 does not divide evenly, and the expected text fixes the precision at fourteen
  // significant digits. A change of number formatting would show up here first.
  EXPECT_EQ(LianxuFanliItemRender::RateText({.rebate = 100, .pay_money = 300}), "33.333333333333%");
  EXPECT_EQ(LianxuFanliItemRender::RateText({.rebate = 100, .pay_money = 0}), "0%") << "a grade of no charge";
  // The free rebate is the last row whatever its day; it is reached by `freeAwardDay` days.
  const ThreeGradeRow free{.item_index = 6, .charge_day = 3, .freeAwardDay = 3, .free = true};
  // The row's own index is 6 and the role has charged on 3 days, so the rule for a day's row would
  // refuse it. The free row compares 3 with `freeAwardDay` instead and is reached.
  EXPECT_TRUE(free.RebateReached());
  // Without the `free` mark the index counts as the day: day 4 is beyond the 3 days charged,
  // although `freeAwardDay` is met.
  EXPECT_FALSE((ThreeGradeRow{.item_index = 4, .charge_day = 3, .freeAwardDay = 3}).RebateReached());

  const std::vector<LimitChargeRow> tiers = {{.index = 1, .sign = 1}, {.index = 2, .sign = 1}, {.index = 3}};
  // The result is the tier's own 1-based index, not its position in the vector: the third element
  // gives 3.
  EXPECT_EQ(ActLimitChargeView::FirstUnclaimed(tiers), 3);
  // With each tier claimed there is no index to give, and the empty result is what tells the
  // caller so.
  EXPECT_FALSE(ActLimitChargeView::FirstUnclaimed({{.index = 1, .sign = 1}}));
  EXPECT_EQ(ActLimitChargeView::StillToCharge({.paymoney = 50000, .charge_money = 30000}), 20000);
  // 5000 less 6000 would be -1000; the remainder stops at 0 once the tier is passed.
  EXPECT_EQ(ActLimitChargeView::StillToCharge({.paymoney = 5000, .charge_money = 6000}), 0);

  // Five items 90 apart: two above the centre, three below.
  const std::vector<Vec2> spots = ChargePageKit::TwoRowSpots(5, {100, 100}, 90);
  // Must hold before the indexing below. The upper row comes first in the vector. Its two items
  // lie half a step from the centre, so x = 100 - 45 = 55 and y = 100 + 45 = 145. The lower three
  // start a full step left, x = 100 - 90 = 10, at y = 100 - 45 = 55, and end at 190.
  ASSERT_EQ(spots.size(), 5u);
  EXPECT_EQ(spots[0], (Vec2{55, 145}));
  EXPECT_EQ(spots[2], (Vec2{10, 55}));
  EXPECT_EQ(spots[4], (Vec2{190, 55}));
}

// --- On the client alone

TEST_F(ContestPages, TheTopUpContestListsItsPlacesAndClaimsTheReachedPersonalReward) {
  TestNet net;
  // `act_desc` holds two texts parted by '#'; the second one is what the tip button shows at the
  // end of this test. The places in `rankings` and the personal rewards in `join_award` are
  // separate lists with thresholds of their own.
  Stage(net, {{18, R"({act_name = 't', pkg_type = 1, act_desc = '每日充值排名#排名奖励以邮件发放', config = {
                   rankings = {{count = 500, award = {{id = 5937, count = 1}}}, {count = 300, award = {{id = 338, count = 1}}},
                               {count = 100, award = {{id = 345, count = 1}}}},
                   join_award = {{count = 100, award = {{id = 5937, count = 2}}}, {count = 200, award = {{id = 338, count = 1}}},
                                 {count = 300, award = {{id = 345, count = 1}}}}}})"}});
  // One holder for three places, and a `todayRank_num` of 0, meaning that the role itself is
  // unranked. The amount of 300 equals the highest personal threshold, so all three rewards are
  // reached and the claim flags alone tell them apart.
  net.Deliver(Data(18,
                   "{topupRank_data = {{rank_num = 1, role_name = 'Ann', rank_count = 900}}, todayRank_num = 0, "
                   "Topup_value = 300, Topup_tag = 6}"));
  OpenPage("ActivityBrilliant1#Act18");
  ASSERT_EQ(Window(1).ShownAct(), 18);
  EXPECT_THAT(Texts(), Has("Ann"));
  EXPECT_THAT(Texts(), Has("900钻石"));
  EXPECT_EQ(ShownText(Find("lbl_own_count")), "300") << "the own amount alone, after the layout's caption";
  // Each vacant place shows the word twice, once for the name and once for the amount: 2 places
  // times 2 labels.
  EXPECT_EQ(CountOf(Texts(), "暂无"), 4u) << "places 2 and 3 have no holder";
  auto rank = std::dynamic_pointer_cast<XText>(Find("lbl_own_rank"));
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->getString(), Language::ActivityBrilliant::MyRanking);
  EXPECT_EQ(rank->getColor(), COLOR3B::RED);

  // Flags 0b110: rewards 1 and 2 are claimed, 3 is not and is reached by 300.
  const std::vector<ContestJoinRow> rewards = ActChargeQueries::GetContestJoinRewards(ACT_ID::CZZF);
  // The list is not in configuration order: unclaimed rewards come before claimed ones, which is
  // why grade 3 stands first. `grade` keeps the configured position, and the claim has to be sent
  // with that, not with the place in the list.
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].grade, 3);
  EXPECT_EQ(rewards[0].sign, 0);
  EXPECT_EQ(rewards[1].sign, 1);
  // A claimed reward has no claim button, so the one left belongs to reward 3 and the tap by name
  // cannot hit another row.
  EXPECT_EQ(FindAll("btn_award_lingqu").size(), 1u);
  Tap("btn_award_lingqu");
  // The index sent is the grade, 3, although the row stands first on the page. The tag is 0 for
  // this act.
  EXPECT_THAT(ClaimsOf(net, 18), ElementsAre(ElementsAre(3, 0)));
  Tap("btn_tips");
  Wait(0.5);
  EXPECT_TRUE(Shows("排名奖励以邮件发放")) << "the tip is the part after '#'";
  Shot("act_18_topup_contest");
}

TEST_F(ContestPages, TheConsumptionContestListsItsPlacesBesideItsPersonalRewards) {
  TestNet net;
  Stage(net, {{90, R"({act_name = 'c', pkg_type = 1, act_desc = '每日消费钻石排名#零点重置', config = {
                   rankings = {{count = 5000, award = {{id = 352, count = 1}}}, {count = 3000, award = {{id = 345, count = 1}}}},
                   join_award = {{count = 100, award = {{id = 5937, count = 2}}}, {count = 500, award = {{id = 338, count = 1}}}}}})"}});
  // The same kind of page as act 18, but the record names its fields differently: `ranking_data`,
  // `ranktoday_num`, `today_value` and `get_tag`. The own amount of 100 meets the first personal
  // threshold exactly and falls short of the second, 500.
  net.Deliver(Data(90,
                   "{ranking_data = {{rank_num = 1, role_name = 'Kay', rank_count = 6000}}, ranktoday_num = 0, "
                   "today_value = 100, get_tag = 0}"));
  OpenPage("ActivityBrilliant1#Act90");
  ASSERT_EQ(Window(1).ShownAct(), 90);
  EXPECT_THAT(Texts(), Has("排名奖励"));
  EXPECT_THAT(Texts(), Has("Kay"));
  EXPECT_THAT(Texts(), Has("6000钻石"));
  EXPECT_EQ(ShownText(Find("lbl_own_count")), "100");
  EXPECT_EQ(CountOf(Texts(), "暂无"), 2u) << "place 2 has no holder";
  // The rows come from the configured places, not from the holders: two places give two rows
  // though the record names one holder.
  EXPECT_EQ(FindAll("lbl_rank_num").size(), 2u);
  EXPECT_EQ(FindAll("btn_award_lingqu").size(), 1u) << "100 reaches the first personal reward";
  Tap("btn_award_lingqu");
  EXPECT_THAT(ClaimsOf(net, 90), ElementsAre(ElementsAre(1, 0)));
}

TEST_F(ContestPages, TheRankingGiftShowsThePlacesBelowTheFirstAndAHoldersNameAsPlainText) {
  TestNet net;
  const std::string places = R"(rankings = {{count = 20000, award = {{id = 352, count = 1}}},
      {count = 10000, award = {{id = 352, count = 2}, {id = 345, count = 8}}}, {count = 5000, award = {{id = 338, count = 1}}}})";
  // `join_award` is a single table here, not a list as in the contests: there is one participation
  // reward. Act 88 has the same places but a participation count of 0, the case tested at the end.
  Stage(net, {{11, "{act_name = 'g', pkg_type = 1, config = {" + places +
                       ", join_award = {count = 1000, award = {{id = 5937, count = 3}, {id = 338, count = 2}}}}}"},
              {88, "{act_name = 'x', pkg_type = 1, config = {" + places +
                       ", join_award = {count = 0, award = {{id = 5937, count = 3}}}}}"}});
  net.Deliver(
      Data(11, "{rank_list = {{1, '{color;ff0000;Eve}', 30000}}, mine_num = 1000, mine_rank = 0, is_lingqu = 0}"));
  // The entries of `rank_list` are positional: rank, name, amount. The role's 5000 would pass a
  // participation count of 0 in a plain comparison, so the disabled button further down can come
  // only from the special treatment of 0.
  net.Deliver(Data(88, "{rank_list = {{1, 'Bob', 30000}}, mine_num = 5000, mine_rank = 2, is_lingqu = 0}"));
  OpenPage("ActivityBrilliant1#Act11");
  ASSERT_EQ(Window(1).ShownAct(), 11);
  EXPECT_TRUE(ShownText(Find("rich_relo_name")).starts_with("{color;ff0000;Eve}")) << "a name is never markup";
  EXPECT_THAT(Texts(), Has("未上榜"));
  // The first place is shown apart from the list, so the list begins with rank 2. The last picture
  // belongs to the participation row.
  EXPECT_THAT(PictureNames(FindAll("img_rank")), ElementsAre("rank_2", "rank_3", "rank_cy"));
  EXPECT_THAT(Texts(), Has("累计充值1000元宝可参与")) << "the participation row";
  EXPECT_TRUE(Enabled("btn_reward")) << "1000 reaches a count of 1000";
  Tap("btn_reward");
  // There is one participation reward and no grade to name, so both the index and the tag are 0.
  EXPECT_THAT(ClaimsOf(net, 11), ElementsAre(ElementsAre(0, 0)));
  // A place's requirement stands at size 20 on one line, clear of its award.
  const NodePtr need = Find("ph_gift_view_list/item_1/rich_act_count");
  // The path ends in a row of the list, so this is the award strip of that row alone. item_1 is
  // the row of place 2, the first in the list, as its amount of 10000 shows in the text measured
  // below.
  const NodePtr award = Find("ph_gift_view_list/item_1/ph_award_list");
  ASSERT_TRUE(need && award);
  // The box is that of the drawn text and not of the label node, whose size may differ. 10000 is
  // shortened to 1.00万 before it is shown.
  const Rect ink = ShownTextBox(*need, "累计充值1.00万元宝可参与");
  EXPECT_GT(ink.height, 18);
  EXPECT_LT(ink.height, 30) << "one line";
  // The right edge of the text may touch the left edge of the award strip but not pass it.
  EXPECT_LE(ink.x + ink.width, award->getWorldBoundingBox().x);
  // Each row shows its awards whole, inside the row and the strip that holds them.
  const std::vector<NodePtr> ranks = FindAll("img_rank");
  ASSERT_EQ(ranks.size(), 3u);
  for (size_t r = 0; r < ranks.size(); ++r) {
    // The rank picture is a direct child of its row. Going up one level and searching from there
    // finds the strip of this very row; a search by name over the whole page would not tell the
    // rows apart.
    Node* place = ranks[r]->getParent();
    const auto strip = place->findByName<XScrollView>("ph_award_list");
    ASSERT_TRUE(strip) << "row " << r + 1;
    const Rect row_box = place->getWorldBoundingBox();
    const Rect strip_box = strip->getWorldBoundingBox();
    const auto& cells = strip->getInnerContainer()->getChildren();
    // Place 2 has two awards, place 3 one, and the participation row two, hence the exception for
    // r == 1.
    EXPECT_EQ(cells.size(), r == 1 ? 1u : 2u) << "row " << r + 1;
    for (const NodePtr& cell : cells) {
      const Rect box = cell->getWorldBoundingBox();
      // The intersection equals the cell's own box only when the cell lies wholly inside the other
      // box; a cell that sticks out on one side gives a smaller one.
      EXPECT_TRUE(box.Intersection(strip_box) == box) << "row " << r + 1 << ": a cell cut by its strip";
      EXPECT_TRUE(box.Intersection(row_box) == box) << "row " << r + 1 << ": a cell past its row";
    }
  }
  Shot("act_11_charge_gift");

  OpenPage("ActivityBrilliant1#Act88");
  ASSERT_EQ(Window(1).ShownAct(), 88);
  EXPECT_FALSE(Enabled("btn_reward")) << "a count of 0 is never claimable";
  // The wording changes with the act, from charge to consumption, and 20000 is shown as 2.00万.
  EXPECT_THAT(Texts(), Has("累计消费2.00万元宝可参与")) << "the first place's count, shortened";
}

TEST_F(ContestPages, TheRankingsShowVacantPlacesByTheirCountAndTheParticipationReward) {
  TestNet net;
  // Both acts share one configuration of five places and a participation count of 800, so the
  // differences below come from their records and from the act itself. Place 5 is the lowest and
  // asks for 1000.
  const std::string config = R"({rankings = {{count = 10000}, {count = 5000}, {count = 3000}, {count = 2000},
      {count = 1000}}, join_award = {count = 800, award = {{id = 5937, count = 1}}}})";
  Stage(net, {{87, "{act_name = 'x', pkg_type = 1, config = " + config + "}"},
              {17, "{act_name = 'c', pkg_type = 1, config = " + config + "}"}});
  // Ann and Bob share the first rank: both rows show its picture.
  net.Deliver(Data(87, "{rank_list = {{1, 'Ann', 12000}, {1, 'Bob', 12000}}, mine_num = 800, mine_rank = 0}"));
  // An empty list leaves all five places vacant, and 100 is short of the 800 for taking part.
  net.Deliver(Data(17, "{rank_list = {}, mine_num = 100, mine_rank = 0, is_lingqu = 0}"));
  OpenPage("ActivityBrilliant1#Act87");
  ASSERT_EQ(Window(1).ShownAct(), 87);
  // A holder shows the amount reached, while a vacant place shows the amount it asks for with the
  // words for getting onto the list.
  EXPECT_THAT(Texts(), Has("12000元宝"));
  EXPECT_THAT(Texts(), Has("3000元宝上榜"));
  EXPECT_EQ(ShownText(Find("lbl_activity_tip")), "800") << "the own amount alone, after the layout's caption";
  EXPECT_EQ(ShownText(Find("lbl_xiaofei_rank")), "0") << "the rank as the record gives it";
  const std::vector<ActRankRow> rows = ActChargeQueries::GetRankList(87);
  // Five places and one participation row, which comes last. Rows 0 and 1 are Ann and Bob; rows 2
  // to 4 are vacant.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[4].name, "虚位以待");
  EXPECT_EQ(ActRankItemRender::AmountText(rows[4]), "1000元宝上榜");
  EXPECT_EQ(ActRankItemRender::JoinState(rows[5]), ActRankItemRender::Join::Claimable) << "800 reaches 800";
  const std::vector<std::string> pictures = ShownPictures(*Window(1).PageOf(87)->GetView());
  // The picture follows the holder's rank and not the row: Bob stands in the second row with rank
  // 1, so the picture of rank 2 does not appear. A vacant row has no record and takes its own
  // position, so the third row shows 3.
  EXPECT_EQ(CountOf(pictures, "act_17_ranking_1"), 2u);
  EXPECT_EQ(CountOf(pictures, "act_17_ranking_2"), 0u);
  EXPECT_EQ(CountOf(pictures, "act_17_ranking_3"), 1u) << "a vacant place is its own rank";
  Shot("act_87_consumption_ranking");

  OpenPage("ActivityBrilliant1#Act17");
  ASSERT_EQ(Window(1).ShownAct(), 17);
  EXPECT_EQ(ShownText(Find("lbl_chargei_rank")), "0") << "the rank as the record gives it, 0 included";
  // This page's amount is compared with the kit's figure for today's charge, where act 87 showed
  // the `mine_num` of its record.
  EXPECT_EQ(ShownText(Find("lbl_activity_tip")), std::to_string(ChargePageKit::TodayChargeGold()));
  EXPECT_EQ(ActRankItemRender::JoinState(ActChargeQueries::GetRankList(17).back()),
            ActRankItemRender::Join::NotReached);
}

TEST_F(ContestPages, TodaysTiersCountTheActivitysOwnGoldAndShortTiersLeadToRechargeOrShop) {
  TestNet net;
  // A tier may give its amount as `money` or as `numbers`; the second tier of act 3 uses the
  // latter and must be counted like its neighbours.
  Stage(net, {{3, "{act_name = 'l', pkg_type = 1, config = {{money = 300}, {numbers = 500}, {money = 900}}}"},
              {29, "{act_name = 'h', pkg_type = 1, config = {{money = 300, ntype = 7}, {money = 1000}}}"}});
  net.Deliver(Data(3, "{sign = 0, mine_num = 500}"));
  net.Deliver(Data(29, "{sign = 0, consum_gold = 100}"));
  OpenPage("ActivityBrilliant1#Act3");
  ASSERT_EQ(Window(1).ShownAct(), 3);
  // 500 / 200 is 2.5, and the fraction is dropped, not rounded up. The super-value charge rounds
  // the other way.
  EXPECT_THAT(Texts(), Has("今日累计充值：2元")) << "500 gold at 200 a unit, whole";
  EXPECT_EQ(CountOf(Texts(), "领取奖励"), 2u) << "300 and the 500 of `numbers`";
  // The dot counts today's charge alone: a tier that it lights the page can claim, not every one the other way.
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantLeichong"), 0);
  net.Deliver(SCChargeInfoData{.day_charge_gold_num = 300});
  // 300 reaches the first tier exactly. The 900 sent next reaches 300, 500 and 900, hence 3.
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantLeichong"), 1);
  net.Deliver(SCChargeInfoData{.day_charge_gold_num = 900});
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantLeichong"), 3);
  // A default record takes the 900 back, so today's charge does not reach into the part about act
  // 29.
  net.Deliver(SCChargeInfoData{});
  Shot("act_3_leichong");

  OpenPage("ActivityBrilliant1#Act29");
  ASSERT_EQ(Window(1).ShownAct(), 29);
  const auto rows = ActChargeQueries::GetLeiJiCommonRewardList(29);
  ASSERT_TRUE(rows);
  // The amount is drawn as picture marks, so the test looks for a picture name anywhere within
  // them instead of comparing a whole text.
  EXPECT_NE(ActChargeTierRender::AmountMarks(rows->front()).find("act_3_num_zs"), std::string::npos);
  // 100 consumed is below both tiers, so the button leads on to spending: the shop opens, the
  // activity window closes and no claim is sent.
  Tap("消费");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Shop").IsOpen());
  EXPECT_FALSE(ViewDef("ActivityBrilliant1").IsOpen());
  EXPECT_TRUE(ClaimsOf(net, 29).empty());
}

TEST_F(ContestPages, TheLimitedChargeChoosesTheFirstUnclaimedTierAndClosesWhenNoneIsLeft) {
  TestNet net;
  Stage(net, {{91, R"({act_name = 'x', pkg_type = 1, config = {{paymoney = 5000, award = {{id = 5937, count = 1}}},
                   {paymoney = 20000, award = {{id = 338, count = 1}}},
                   {paymoney = 50000, award = {{id = 345, count = 1}, {id = 352, count = 1}}}}})"}});
  // Here the flags start at bit 0: 3 is 0b011 and marks tiers 1 and 2. The contest of act 18
  // starts at bit 1, where the same two rewards need 6. The two layouts must not be mixed up when
  // a record is written.
  net.Deliver(Data(91, "{charge_money = 30000, sign = 3}"));
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantXSCZ"), 0);
  // Today's 60000 may be gold charged before the activity: the window still asks for 20000 more, so no dot.
  net.Deliver(SCChargeInfoData{.day_charge_gold_num = 60000});
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantXSCZ"), 0);
  Wait(1);
  EXPECT_TRUE(ViewDef("LimitCharge").CanOpen()) << "a tier is unclaimed";
  ViewDef("LimitCharge").Open();
  Wait(1);
  auto& view = *dynamic_cast<ActLimitChargeView*>(ViewDef("LimitCharge").view_obj);
  ASSERT_TRUE(ViewDef("LimitCharge").IsOpen());
  EXPECT_EQ(view.SelectedIndex(), 3) << "tiers 1 and 2 are claimed";
  // Tier 3 asks for 50000 against 30000 charged, so the window offers the charge button. The two
  // buttons exclude each other, and which one shows depends on the chosen tier.
  EXPECT_TRUE(Visible("layout_charge_btn"));
  EXPECT_FALSE(Visible("layout_lingqu_btn"));
  Shot("limit_charge");

  // Tier 1 picked by hand: reached but claimed, so the greyed button sends nothing.
  view.OnSelectCallBack(1);
  // Tier 1 asks for 5000, which 30000 reaches, so the buttons change places even though its reward
  // is already taken.
  EXPECT_TRUE(Visible("layout_lingqu_btn"));
  EXPECT_FALSE(Visible("layout_charge_btn"));
  Tap("layout_lingqu_btn");
  EXPECT_TRUE(ClaimsOf(net, 91).empty());

  // The dot counts the activity's charge, as the window does; the flush chooses tier 3 again.
  net.Deliver(Data(91, "{charge_money = 60000, sign = 3}"));
  // The record is applied to the open window after a delay. Without the wait, the selection made
  // by hand, tier 1, would still stand.
  Wait(1);
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantXSCZ"), 1);
  EXPECT_EQ(view.SelectedIndex(), 3);
  Tap("layout_lingqu_btn");
  EXPECT_THAT(ClaimsOf(net, 91), ElementsAre(ElementsAre(3, 0)));

  // Back below 50000 with tier 3 still unclaimed, which brings the charge button back for the next
  // tap.
  net.Deliver(Data(91, "{charge_money = 30000, sign = 3}"));
  Wait(1);
  Tap("layout_charge_btn");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
  EXPECT_TRUE(ViewDef("LimitCharge").IsOpen()) << "the window stays";
  // 7 is 0b111, a flag for each of the three tiers. The window closes itself on the update, and
  // CanOpen then refuses to open it again.
  net.Deliver(Data(91, "{charge_money = 60000, sign = 7}"));
  Wait(1);
  EXPECT_FALSE(ViewDef("LimitCharge").IsOpen()) << "every tier claimed";
  EXPECT_FALSE(ViewDef("LimitCharge").CanOpen());
}

TEST_F(ContestPages, TheConsecutiveRebateGetsAPageForEveryGradeOnceTheRecordComes) {
  TestNet net;
  // Each grade has its own number of daily rebates, five and two, and one free rebate on top.
  // `freeAwardDay` may be shorter than the list of days, as it is in grade 1 with 3 of 5.
  Stage(net, {{61, R"({act_name = 'r', pkg_type = 2, config = {
                   {paymoney = 1000, award = {150, 200, 250, 300, 400}, freeAward = 600, freeAwardDay = 3},
                   {paymoney = 3000, award = {500, 600}, freeAward = 2000, freeAwardDay = 2}}})"}});
  // The record has no `fanli_list` yet. The page must open on that and rebuild its grades when the
  // list arrives, without being opened again.
  net.Deliver(Data(61, "{}"));
  OpenPage("ActivityBrilliant2#Act61");
  ASSERT_EQ(Window(2).ShownAct(), 61);
  EXPECT_FALSE(Visible("btn_right")) << "no record, one empty page";
  net.Deliver(Data(61, "{fanli_list = {{charge_day = 3, sign = 1}, {charge_day = 0, sign = 0}}}"));
  Wait(1);
  EXPECT_FALSE(Visible("btn_left"));
  EXPECT_TRUE(Visible("btn_right")) << "two grades, two pages";

  // Grade 1: days 1 to 3 reached, the free rebate (the last row, after three days) claimed by bit 0.
  const std::vector<ChargeGrade> grades = ActChargeQueries::GetLianxuFanliList();
  // Grades are read by index below, so a wrong number must stop the test here.
  ASSERT_EQ(grades.size(), 2u);
  const ThreeGradeRow& free = grades[0].grade_list.back();
  EXPECT_TRUE(free.free);
  // The free rebate is numbered after the daily ones: five days, then 6. Its claim flag is
  // nevertheless bit 0, while day n uses bit n.
  EXPECT_EQ(free.item_index, 6);
  EXPECT_EQ(free.sign, 1);
  EXPECT_EQ(free.rebate, 600);
  EXPECT_FALSE(grades[0].grade_list[3].RebateReached()) << "day 4 is not the free row";
  EXPECT_THAT(Texts(), Has("15%"));
  Shot("act_61_lianxu_fanli");
  // Days 1 to 3 are open and the free row is already claimed. The tap goes to the first of the
  // buttons, day 1 of grade 1, so both numbers in the request are 1.
  Tap("btn_lingqu");
  EXPECT_THAT(ClaimsOf(net, 61), ElementsAre(ElementsAre(1, 1)));

  Tap("btn_right");
  // The page has to finish turning before the arrows show their state for the second grade.
  Wait(1.5);
  EXPECT_TRUE(Visible("btn_left"));
  EXPECT_FALSE(Visible("btn_right")) << "the last page";

  // Days 1 to 3 claimed (bits 1 to 3), the free rebate not: only the free row, due after three days, is open.
  net.Deliver(Data(61, "{fanli_list = {{charge_day = 3, sign = 14}, {charge_day = 0, sign = 0}}}"));
  Wait(0.5);
  // 14 is 0b1110. Days 1 to 3 are taken, days 4 and 5 are not reached, and the second grade has no
  // charged day, so the count is 1 and comes from the free row.
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantLXFL"), 1);
  EXPECT_EQ(ActChargeQueries::GetLianxuFanliList()[1].grade_list.size(), 3u) << "two days and the free row";
}

TEST_F(ContestPages, TheCumulativeRebateClaimsOnlyWhatItsTitleOffersAndRelaysItsCells) {
  TestNet net;
  // The first tier has five awards and the second six, so the change of tier later also changes
  // the number of cells. `pay` is the daily amount that both tiers share.
  Stage(net, {{59, R"({act_name = 'f', pkg_type = 2, config = {pay = 1000, listTbl = {
                   {keepday = 1, award = {{id = 5937, count = 1}, {id = 338, count = 1}, {id = 345, count = 1},
                                          {id = 352, count = 1}, {id = 5938, count = 1}}},
                   {keepday = 3, effect_type = 2, role_model_effect = {yifu_model = {10, 11}},
                    award = {{id = 5937, count = 2}, {id = 338, count = 2}, {id = 345, count = 2},
                             {id = 352, count = 2}, {id = 5938, count = 2}, {id = 338, count = 3}}}}}})"}});
  net.Deliver(Data(59, "{charge_grade = 500, charge_day = 3, charge_count = 0}"));
  OpenPage("ActivityBrilliant2#Act59");
  ASSERT_EQ(Window(2).ShownAct(), 59);
  EXPECT_EQ(FindAll("ph_show_cell").size(), 5u);
  // Two conditions must hold together: the days (3 against a `keepday` of 1) and today's amount.
  // The second fails, so the button's title is for charging, and the tap has to follow that title.
  EXPECT_THAT(Texts(), Has("充值")) << "enough days but 500 of 1000 today";
  EXPECT_FALSE(ChargeFanliView::CanClaim());
  Tap("btn_lingqu");
  Wait(0.5);
  EXPECT_TRUE(ClaimsOf(net, 59).empty()) << "a recharge title never claims";
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
  ViewDef("ZsVip").Close();

  OpenPage("ActivityBrilliant2#Act59");
  // `charge_count` is a set of flags, not a count: 1 is bit 0, tier 1 claimed, so tier 2 is shown.
  // It asks for 3 days and 1000 today; 3 and 1500 meet both.
  net.Deliver(Data(59, "{charge_grade = 1500, charge_day = 3, charge_count = 1}"));
  Wait(0.5);
  EXPECT_EQ(FindAll("ph_show_cell").size(), 6u) << "a tier of more items gets more cells";
  EXPECT_TRUE(ChargeFanliView::CanClaim());
  Shot("act_59_charge_fanli");
  Tap("btn_lingqu");
  EXPECT_THAT(ClaimsOf(net, 59), ElementsAre(ElementsAre(2, 0)));

  // Every 32 flags set: the ladder is done, not back at its first tier.
  net.Deliver(Data(59, "{charge_grade = 1500, charge_day = 3, charge_count = 4294967295}"));
  Wait(0.5);
  // The order is the position of the first clear flag, counted from 1. With 32 flags set none is
  // left, and the answer is 33, past the end of the ladder. 4294967295 does not fit a signed
  // 32-bit integer, so the value needs a wider or unsigned type on its way here.
  EXPECT_EQ(ActChargeQueries::GetChargeOrder(), 33);
  EXPECT_TRUE(ChargeFanliView::ShownTier().done);
  EXPECT_TRUE(Visible("img_stamp"));
  EXPECT_FALSE(Visible("btn_lingqu"));
  // The bar is full once the ladder is done, and the stamp stands where the button was.
  EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<XLoadingBar>(Find("prog9_charge1"))->getPercent(), 100);
}

TEST_F(ContestPages, TheSuperValueChargeSortsItsDaysAndShowsTheNextCumulativeTier) {
  TestNet net;
  std::string eight;
  // Writes eight awards with counts from 1 to 8; the comma goes before each entry but the first,
  // so that the text stays a valid table.
  for (int k = 0; k < 8; ++k)
    eight += (k ? ", " : "") + std::string("{id = 5937, count = ") + std::to_string(k + 1) + "}";
  Stage(net, {{16,
               "{act_name = 's', pkg_type = 2, config = {everyday = {{paymoney = 100}, {paymoney = 300}, "
               "{paymoney = 600}}, manyday = {{paymoney = 1000}, {paymoney = 5000, award = {" +
                   eight + "}}}}}"}});
  net.Deliver(Data(16,
                   "{act_71_info = {cur_day_charge = 300, everyday_sign = 1, cumulative_charge = 3000, "
                   "cumulative_sign = 1}}"));
  const std::vector<SupervalueDayRow> days = SupervalueChargeView::DayRows();
  // `cur_index` is the configured tier and the vector's order is the order on screen. Tier 2 asks
  // for 300 and has exactly 300; tier 3 asks for 600; tier 1 is claimed by bit 0 of
  // `everyday_sign` and sinks to the end.
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].cur_index, 2) << "claimable";
  EXPECT_EQ(days[1].cur_index, 3) << "short";
  EXPECT_EQ(days[2].cur_index, 1) << "claimed";
  // Bit 0 of `cumulative_sign` claims tier 1, so the target is the first unclaimed tier, 2,
  // whether or not its 5000 is reached.
  EXPECT_EQ(SupervalueChargeView::CumulativeTarget(), 2);
  // 680 gold at 200 a unit is taken up to 4.
  EXPECT_NE(SupervalueChargeRender::AmountMarks(680).find("num_10_4"), std::string::npos);

  OpenPage("ActivityBrilliant2#Act16");
  ASSERT_EQ(Window(2).ShownAct(), 16);
  int shown = 0;
  // Visible counts as 0 or 1 in the sum, so the total is the number of cells shown out of the six
  // names asked for.
  for (int k = 1; k <= 6; ++k) shown += Visible("ph_cell_" + std::to_string(k));
  EXPECT_EQ(shown, 6) << "eight awards, six cells";
  EXPECT_THAT(Texts(), Has("15/25")) << "3000 and 5000 gold in units";
  Shot("act_16_supervalue_charge");
  // 3000 of 5000 leaves the target short, so the button opens the recharge window and sends no
  // claim.
  Tap("btn_get_charge");
  Wait(0.5);
  EXPECT_TRUE(ClaimsOf(net, 16).empty());
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen()) << "short of tier 2";
}

TEST_F(ContestPages, TheConsumptionRewardsReadTheirFlagsFromBitOneAndTheReturnsTheirBrackets) {
  TestNet net;
  Stage(net, {{89,
               "{act_name = 'j', pkg_type = 1, config = {{numbers = 200, awards = {{id = 5937, count = 1}}}, "
               "{numbers = 800, awards = {{id = 338, count = 1}}}}}"},
              {94,
               "{act_name = 'y', pkg_type = 1, config = {{conmoney = 1, rebateRate = 500}, {conmoney = 100, "
               "rebateRate = 250}, {conmoney = 500, rebateRate = 1000}}}"}});
  net.Deliver(Data(89, "{act_pay_num = 500, act_pay_tag = 2}"));
  net.Deliver(Data(94, "{gold_consume = 321}"));
  // The claimed threshold of 200 is reached as well, and still goes behind the open one of 800.
  // The total is passed to StateOf separately, because a row holds its own threshold and claim
  // mark.
  const std::vector<MarkedRow> rows = ActChargeQueries::GetGoldPayList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].index, 1) << "bit 1 claims the first threshold, which goes last";
  EXPECT_EQ(GoldRender::StateOf(rows[1], 500), GoldRender::State::Claimed);
  EXPECT_EQ(GoldRender::StateOf(rows[0], 500), GoldRender::State::NotReached);

  // Clears the claim, so the rows return to configuration order with 200 first. The counts read
  // below by position depend on that.
  net.Deliver(Data(89, "{act_pay_num = 500, act_pay_tag = 0}"));
  OpenPage("ActivityBrilliant1#Act89");
  ASSERT_EQ(Window(1).ShownAct(), 89);
  EXPECT_EQ(FindAll("btn_award_lingqu").size(), 1u) << "200 of 500";
  EXPECT_EQ(ShownText(Find("lbl_paypiece_num")), "500") << "the total alone, after the layout's caption";
  auto counts = FindAll("lbl_count");
  ASSERT_EQ(counts.size(), 2u);
  // The second row is the threshold of 800. Its own total stands before the slash, and the red
  // marks it as short.
  EXPECT_EQ(ShownText(counts[1]), "(500/800)");
  EXPECT_EQ(std::dynamic_pointer_cast<XText>(counts[1])->getColor(), COLOR3B::RED);
  Shot("act_89_consumption_rewards");

  OpenPage("ActivityBrilliant1#Act94");
  ASSERT_EQ(Window(1).ShownAct(), 94);
  EXPECT_THAT(Texts(), Has("消费100钻石以下"));
  // The upper end is taken from the next configured bracket, 500 less 1. The configuration gives
  // only where each bracket starts.
  EXPECT_THAT(Texts(), Has("消费100~499钻石"));
  EXPECT_THAT(Texts(), Has("2.5%"));
  EXPECT_EQ(ShownText(Find("lbl_consume")), "321") << "the total alone, after the layout's caption";
  Shot("act_94_consume_returns");
}

TEST_F(ContestPages, PagesBuiltBeforeTheirConfigurationOrRecordStayWorkingAndSendNothing) {
  TestNet net;
  // Three thin cases at once: a daily amount of 0, which must not be divided by; a tier without
  // awards; and two configurations with no lists at all.
  Stage(net, {{59, "{act_name = 'f', pkg_type = 2, config = {pay = 0, listTbl = {{keepday = 0}}}}"},
              {16, "{act_name = 's', pkg_type = 2, config = {}}"},
              {18, "{act_name = 't', pkg_type = 1, config = {}}"}});
  // The records are empty too, so the pages have to work from missing fields on both sides.
  for (const int act : {59, 16, 18}) net.Deliver(Data(act, "{}"));
  OpenPage("ActivityBrilliant2#Act59");
  ASSERT_EQ(Window(2).ShownAct(), 59);
  EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<XLoadingBar>(Find("prog9_charge1"))->getPercent(), 0)
      << "a daily amount of 0 is an empty bar";
  OpenPage("ActivityBrilliant2#Act16");
  ASSERT_EQ(Window(2).ShownAct(), 16);
  // There is no tier to aim at here. The tap must neither fail nor send a claim, which is checked
  // at the end.
  Tap("btn_get_charge");
  OpenPage("ActivityBrilliant1#Act18");
  ASSERT_EQ(Window(1).ShownAct(), 18);
  // No personal rewards are configured, so no row is built and no claim button exists to be found.
  EXPECT_FALSE(Find("btn_award_lingqu"));
  EXPECT_TRUE(ClaimsOf(net, 16).empty());
  EXPECT_TRUE(ClaimsOf(net, 59).empty());
}

// --- Against the sandbox

TEST_F(ContestPages, TheSandboxRanksTheRoleAmongItsPlayersAndAnswersClaimsWithANewRecord) {
  OpenActs({18, 17});
  // The charge comes after the acts are opened, so that it counts towards both of them.
  Gm("@charge 3000");
  Wait(1);
  OpenPage("ActivityBrilliant1#Act18");
  ASSERT_EQ(Window(1).ShownAct(), 18);
  EXPECT_EQ(ShownText(Find("lbl_own_rank")), "3")
      << "behind two players and ahead of the third, on a place that asks for 2000";
  EXPECT_EQ(ShownText(Find("lbl_own_count")), "3000");
  EXPECT_THAT(ShownText(Find("layout_act_topup/lbl_activity_spare_time")), testing::HasSubstr("天"))
      << "the time left beside its label, as the page opens";
  // The number of open rewards depends on the sandbox's configuration. The test therefore
  // remembers it and expects one fewer after the claim, not a fixed number.
  const size_t claimable = FindAll("btn_award_lingqu").size();
  ASSERT_GE(claimable, 1u);
  Tap("btn_award_lingqu");
  Wait(1);
  EXPECT_EQ(FindAll("btn_award_lingqu").size(), claimable - 1) << "the claimed reward is stamped";

  OpenPage("ActivityBrilliant1#Act17");
  ASSERT_EQ(Window(1).ShownAct(), 17);
  EXPECT_EQ(ShownText(Find("lbl_chargei_rank")), "4");
  // Three players and the role fill rows 0 to 3, so index 4, the fifth place, is the one left as a
  // placeholder.
  EXPECT_TRUE(ActChargeQueries::GetRankList(17)[4].placeholder) << "three players and the role for five places";
  // The claim is sent through the controller and not by a tap. The wait lets the answer arrive,
  // and the new record then carries the claim mark.
  ActivityBrilliantCtrl::ActivityReq(4, 17);
  Wait(1);
  EXPECT_EQ(ActivityBrilliantData::GetActData(17)["is_lingqu"].AsInt(), 1);
  Shot("act_17_charge_ranking");
}

TEST_F(ContestPages, EveryRankingOfTheSandboxSeatsEachPlayerOnAPlaceItsAmountReaches) {
  OpenActs({11, 88, 17, 87});
  // Two of the four acts rank by charge and two by consumption, so both amounts are needed for the
  // role to count in each of them.
  Gm("@charge 1500");
  Gm("@consume 1500");
  Wait(1);
  for (const int act_id : {11, 88, 17, 87}) {
    OpenPage("ActivityBrilliant1#Act" + std::to_string(act_id));
    ASSERT_EQ(Window(1).ShownAct(), act_id);
    const Value& record = ActivityBrilliantData::GetActData(act_id);
    const Value& places = ActivityBrilliantData::GetActCfgByIndex(act_id)->config["rankings"];
    // Ends the test before the loop if the list is too short; an empty list would pass the loop
    // without a single comparison.
    ASSERT_GE(record["rank_list"].Items().size(), 3u) << act_id;
    for (size_t r = 0; r < record["rank_list"].Items().size(); ++r) {
      const Value& holder = record["rank_list"][r];
      if (holder[2].AsInt64() == 0) continue;  // a place that nobody reaches stands vacant
      // Entry r of the list and place r of the configuration belong together, both counted from 0.
      // Index 2 of an entry is the amount and index 1 the name.
      EXPECT_GE(holder[2].AsInt64(), places[r]["count"].AsInt64())
          << "act " << act_id << ": " << holder[1].AsString() << " holds place " << r + 1;
    }
    // The role's 1500 holds the best place left whose amount it reaches, if any.
    const int mine = record["mine_rank"].AsInt();
    // A rank of 0 means that the role holds no place. Ranks count from 1 and the lists from 0, so
    // without this test the subtraction would give -1, a huge index once cast to size_t.
    if (mine > 0) {
      EXPECT_LE(places[static_cast<size_t>(mine - 1)]["count"].AsInt64(), 1500) << "act " << act_id;
      // The entry at the role's rank must carry the role's own amount, which ties `mine_rank` to
      // the list it refers to.
      EXPECT_EQ(record["rank_list"][static_cast<size_t>(mine - 1)][2].AsInt64(), 1500) << "act " << act_id;
    }
  }
}

}  // namespace
}  // namespace tavo
