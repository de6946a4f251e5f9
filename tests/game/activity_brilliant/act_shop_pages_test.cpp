// The shop and gift pages of the activity windows: the special offers, the gift grid, the score ranking, the flash
// sale, the super exchange, the grade purchase, the holiday hand-in and the super-value gifts.
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/shop/act_holiday_view.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/activity_brilliant/shop/flash_sale_page.h"
#include "game/activity_brilliant/shop/gift_grid_page.h"
#include "game/activity_brilliant/shop/grade_purchase_page.h"
#include "game/activity_brilliant/shop/score_ranking_page.h"
#include "game/activity_brilliant/shop/special_offer_page.h"
#include "game/activity_brilliant/shop/super_exchange_page.h"
#include "game/bag/bag_consumes.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

using testing::ElementsAre;

constexpr int kRing = 2;  // an item the sandbox knows

// A missing node and an empty label both give "", so compare the result only with text that is not
// empty; otherwise a page that lacks the label would pass.
std::string TextOf(const ActBaseView& page, std::string_view name) {
  const auto text = page.FindNode<XText>(name);
  return text ? text->getString() : "";
}

// Adds nothing to Activities but a name for the suite. Its tests stage their own configurations
// and data through TestNet and read back both what the page shows and the requests it sends, so no
// purchase is carried out here; ShopPageRules below covers that side.
class ShopPages : public Activities {};

// Bad input: configurations without their parts, or of the wrong shape, and data without fields.
TEST_F(ShopPages, EveryPageShowsWhatItCanOfAnEmptyOrMisshapenConfiguration) {
  TestNet net;
  // These seven are pages of window 1. Activity 110 is added apart because its pkg_type of 11 puts
  // it in window 11, and its misshapen part has to sit under commitaward.
  const std::vector<int> acts = {44, 48, 55, 56, 65, 68, 12};
  std::vector<std::pair<int, std::string>> configs;
  // GiftLevels is a number where a list belongs, and a bare 7 stands where an entry should be a
  // table. The data delivered below is wrong in the same way: grade_list is a number and sign a
  // string.
  for (const int act_id : acts) configs.push_back({act_id, "{act_name = 'x', config = {GiftLevels = 3, 7}}"});
  configs.push_back({110, "{act_name = 'x', pkg_type = 11, config = {commitaward = {consume = {5, {}}}}}"});
  Stage(net, configs);
  for (const auto& [act_id, config] : configs) net.Deliver(Data(act_id, "{grade_list = 4, sign = 'a'}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  for (const int act_id : acts) {
    Window(1).SelectActByActId(act_id);
    Wait(0.3);
    EXPECT_NE(Window(1).PageOf(act_id), nullptr) << act_id;
    // Asking for data must also work for an activity whose configuration and data are misshapen,
    // so the request follows the page check for each of them.
    ActivityBrilliantCtrl::ActivityReq(3, act_id);
  }
  ActHolidayView& holiday = Show<ActHolidayView>(11, 110);
  EXPECT_FALSE(ButtonOn(holiday, "btn_1")) << "no claims are allowed";
  EXPECT_FALSE(holiday.CanReceive());

  // A need of 0 lights no red dot, on the page or in the reminder.
  Stage(net, {{110, "{act_name = 'x', pkg_type = 11, config = {commitaward = {needhappiness = 0, daytimes = 2}}}"}});
  // With progress 5, a need of 0 and no claim used out of two, a plain "progress >= need" would
  // call the bar full. Only the rule that a need of 0 is never reached keeps the reminder at 0.
  net.Deliver(Data(110, "{sign = 5, mine_num = 0}"));
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantKHHD"), 0);
  // The counterpart: only the need changes, to 5, and no data is sent again. Progress 5 now meets
  // it exactly, so reaching the need is enough and the reminder follows a new configuration by
  // itself.
  net.Deliver(
      Config(110, "{act_name = 'x', pkg_type = 11, config = {commitaward = {needhappiness = 5, daytimes = 2}}}"));
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantKHHD"), 1);
}

// --- What the pages compute

TEST(ShopPageFormulas, NobleLevelsCellPlacesPricesAndBars) {
  // Each tier holds three levels, counted from 1: 6 is the third level of tier 2, and 7 opens tier
  // 3. A value of 0 still belongs to tier 1, at level 0.
  const std::vector<std::tuple<int, int, int>> noble = {{0, 1, 0}, {3, 1, 3}, {4, 2, 1}, {6, 2, 3}, {7, 3, 1}};
  for (const auto& [zslv, tier, level] : noble) {
    EXPECT_EQ(Act_68_View::NobleTierLevel(zslv), std::pair(tier, level)) << zslv;
  }
  // Five awards: two above and three below, 90 apart, centred on the placeholder.
  EXPECT_THAT(Act_56_View::CellPlaces(5, {100, 200}),
              ElementsAre(Vec2{55, 245}, Vec2{145, 245}, Vec2{10, 155}, Vec2{100, 155}, Vec2{190, 155}));
  // A single award goes to the lower row, 45 below the placeholder's 200. With an odd count the
  // lower row takes the extra cell, which is why five split into two and three.
  EXPECT_THAT(Act_56_View::CellPlaces(1, {100, 200}), ElementsAre(Vec2{100, 155}));

  const ResPath::Folder images = ResPath::GetActivityBrilliant;
  // The order is a leading picture, one picture per digit, the currency, then a closing picture.
  // The currency's index therefore depends on the digits: 5 for the price 1280, but 2 for the
  // one-digit prices below.
  EXPECT_THAT(Act_48_View::PricePictures(1280, 2),
              ElementsAre(images("act_48_101"), images("act_56_num_1"), images("act_56_num_2"), images("act_56_num_8"),
                          images("act_56_num_0"), images("act_48_money_1"), images("act_48_102")));
  // The currency's picture number is not its type: type 1 shows money_3, type 3 shows money_2, and
  // types 2 and 15 share money_1. Numbering the pictures by type would break all of these.
  EXPECT_EQ(Act_48_View::PricePictures(5, 1)[2], images("act_48_money_3"));
  EXPECT_EQ(Act_48_View::PricePictures(5, 3)[2], images("act_48_money_2"));
  EXPECT_EQ(Act_48_View::PricePictures(5, 15)[2], images("act_48_money_1"));

  // A need of 0 is an empty bar, not a division.
  const std::vector<std::tuple<int64_t, int64_t, int>> bars = {{250, 100, 100}, {99, 100, 99}, {0, 100, 0}, {50, 0, 0}};
  // The result is also capped: 250 of 100 stays at 100, while 99 of 100 is not rounded up to a
  // full bar.
  for (const auto& [value, need, percent] : bars) EXPECT_EQ(ActHolidayView::Percent(value, need), percent) << value;

  // A price whose count is 0 means the item is paid for in score, so the score is shown instead;
  // any other count wins over the score.
  EXPECT_EQ(BuyShopItemRender::PriceOf({.price = {.count = 0}, .score = 200}), 200);
  EXPECT_EQ(BuyShopItemRender::PriceOf({.price = {.count = 30}, .score = 200}), 30);

  // The second argument picks the award, counted from 0, and the third picks the variant, counted
  // from 1: award 0 with variant 2 gives 12. An award that is a plain number ignores the variant,
  // and a value that is no list at all ignores both.
  const Value by_sex = Value::Array({Value::Array({Value(11), Value(12), Value(13)}), Value(20)});
  EXPECT_EQ(Act_68_View::AwardItemId(by_sex, 0, 2), 12);
  EXPECT_EQ(Act_68_View::AwardItemId(by_sex, 1, 3), 20);
  EXPECT_EQ(Act_68_View::AwardItemId(Value(7), 1, 1), 7);
}

// --- The special offers

TEST_F(ShopPages, TheSpecialOfferShopCountsDownAsksAtItsRefreshAndSkipsTheConfirmOnceTicked) {
  TestNet net;
  Stage(net, {{44, "{act_name = '特惠', config = {params = {60, 0}, maxRefreshTms = 3, items = {{award = {" +
                       ItemAward(kRing, 1) + "}, money = 80, money_old = 100, money_type = 3}}}}"}});
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  // The flush_time lies 55 seconds back, which leaves the next refresh only a few seconds ahead.
  // The eight ticks below depend on that: they must see both the quiet time before the refresh and
  // the moment it falls due.
  net.Deliver(Data(44, Format("{thlb_buy_times_list = {1}, flush_time = %d, luck_num = 35, flush_num = 3, "
                              "money_44_spot = 12}",
                              now - 55)));
  Act_44_View& page = Show<Act_44_View>(1, 44);
  EXPECT_THAT(Texts(), Has("剩余刷新次数:0")) << "three of three are used, and the button stays";
  EXPECT_THAT(Texts(), Has("充值点数:12"));
  EXPECT_EQ(TextOf(page, "pro_num"), "35/100");
  EXPECT_TRUE(ButtonOn(page, "btn_shop_flush"));
  EXPECT_THAT(Texts(), Has("200元宝刷新")) << "no price configured";
  Wait(1.5);
  EXPECT_NEAR(page.FindNode<XLoadingBar>("img9_progress")->getPercent(), 35, 0.5);
  Shot("act_special_offers");
  const auto discount = std::dynamic_pointer_cast<XText>(Find("lbl_discount"));
  ASSERT_TRUE(discount);
  const std::string shown = discount->getString();
  // The label is emptied first so that the comparison can fail: left alone, it would still hold
  // the right text even if the callback drew nothing.
  discount->setString("");
  page.ItemConfigCallback();
  Wait(0.1);
  EXPECT_EQ(discount->getString(), shown) << "every offer is drawn again";

  // The data is asked for once a second from the last second on, not before.
  net.Take<CSSendActivityBrillantReq>();
  int asked_early = 0;
  int asked = 0;
  for (int tick = 0; tick < 8; ++tick) {
    // Read before the wait, so it describes the start of the second whose requests are counted.
    // Starting with 3 left, the tick ends near 2 and must be silent; starting with 2, it ends near
    // 1, where asking may begin. With no time known, the tick counts as due.
    const int64_t left = Act_44_View::SecondsToNextFlush().value_or(0);
    Wait(1);
    // Operation 3 asks for an activity's data and 4 acts on it: a refresh, a purchase, a claim or
    // a hand-in. ActRequests also removes what it returns, so each call sees only the requests
    // since the last one; the sums here and the single request expected after the second tap rely
    // on that.
    const size_t requests = ActRequests(net, 44, 3).size();
    (left > 2 ? asked_early : asked) += static_cast<int>(requests);
  }
  EXPECT_EQ(asked_early, 0);
  EXPECT_GE(asked, 3);

  // The confirm names the price; ticked and confirmed, the next refresh goes at once.
  Tap("btn_shop_flush");
  EXPECT_THAT(Texts(), Has("是否花费200钻石"));
  // The box has to be ticked before the confirm: the choice is taken along with OK, and the next
  // tap must then send its request with no dialog between.
  Tap("btn_nohint_checkbox");
  Tap("btn_OK");
  std::vector<CSSendActivityBrillantReq> refreshes = ActRequests(net, 44, 4);
  ASSERT_EQ(refreshes.size(), 1u);
  // Index 0 stands for the refresh itself; the offers are numbered from 1, so a purchase can't be
  // mistaken for it.
  EXPECT_EQ(refreshes[0].activity_index, 0);
  Tap("btn_shop_flush");
  EXPECT_EQ(ActRequests(net, 44, 4).size(), 1u) << "no dialog the second time";

  // More refreshes used than the configuration allows leaves none, not fewer than none.
  net.Deliver(Data(44, Format("{flush_time = %d, flush_num = 5}", now)));
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("剩余刷新次数:0"));
  EXPECT_FALSE(Shows("-2"));
}

// --- The gift grid

TEST_F(ShopPages, TheGiftGridSellsLevelByLevelAndMovesOnWhenAGiftSellsOut) {
  TestNet net;
  const std::string levels = "{money = {type = 3, count = 30}, award = {" + ItemAward(kRing, 1) +
                             "}}, {money = {type = 3, count = 60}, zslv = 4, award = {" + ItemAward(kRing, 2) + "}}";
  Stage(net, {{48, "{act_name = '礼包', config = {{id = 1, GiftLevels = {" + levels + "}}, {id = 2, GiftLevels = {" +
                       levels + "}}}}"}});
  // The purchases of all gifts share one number, four bits to a gift and one bit to a level. 48 is
  // 16 + 32, the two lowest bits of the second group: gift 2, levels 1 and 2. Adding 1 marks level
  // 1 of gift 1 (49), and adding 2 more marks its level 2 (51).
  net.Deliver(Data(48, "{buy_level = 48}"));  // gift 2 has both its levels
  Act_48_View& page = Show<Act_48_View>(1, 48);
  EXPECT_EQ(page.SelectedGift(), 1) << "the sold-out gift is last";
  EXPECT_TRUE(ShownIn(page, "ph_item_grid/item_2/stamp_had_buy_1"));
  EXPECT_FALSE(ShownIn(page, "ph_item_grid/item_1/stamp_had_buy_1"));
  EXPECT_TRUE(ButtonOn(page, "btn_buy_gift"));
  Shot("act_gift_grid");

  Tap("btn_buy_gift");
  EXPECT_THAT(Texts(), Has("是否花费30"));
  Tap("btn_OK");
  std::vector<CSSendActivityBrillantReq> buys = ActRequests(net, 48, 4);
  ASSERT_EQ(buys.size(), 1u);
  // The index names the gift and the tag its level. Nothing of gift 1 is bought yet, so level 1 is
  // sold, at the 30 that the confirm named.
  EXPECT_EQ(buys[0].activity_index, 1);
  EXPECT_EQ(buys[0].act_tag, 1);

  // A middle level keeps the gift; the last one moves to the first gift for sale, here the sold-out first.
  net.Deliver(Data(48, "{buy_level = 49}"));
  Wait(0.3);
  EXPECT_EQ(page.SelectedGift(), 1);
  EXPECT_TRUE(ButtonOn(page, "btn_buy_gift"));
  // Now every bit of both gifts is set. With nothing left for sale the selection falls back to the
  // first gift, and the button is disabled rather than offering a third level.
  net.Deliver(Data(48, "{buy_level = 51}"));
  Wait(0.3);
  EXPECT_EQ(page.SelectedGift(), 1);
  EXPECT_FALSE(ButtonOn(page, "btn_buy_gift"));
  EXPECT_THAT(Texts(), Has("已售罄"));
}

// --- The score ranking

TEST_F(ShopPages, TheScoreRankingOrdersItsThresholdsStampsThemAndPricesItsShop) {
  TestNet net;
  Stage(net, {{55, "{act_name = '排行', config = {rankings = {{award = {" + ItemAward(kRing, 3) + "}}, {award = {" +
                       ItemAward(kRing, 2) + "}}, {award = {" + ItemAward(kRing, 1) +
                       "}}}, exchange = {{score = 300, award = {" + ItemAward(kRing, 1) +
                       "}}, {score = 500, award = {" + ItemAward(kRing, 1) + "}}, {score = 800, award = {" +
                       ItemAward(kRing, 1) + "}}}, buyItem = {{award = {" + ItemAward(kRing, 1) +
                       "}, consume = {type = 15, id = 0, count = 0}, score = 200}}}}"}});
  // The sign holds one bit per threshold in the configuration's order, so 1 means that the 300 has
  // been claimed. A score of 500 then leaves the 500 claimable and the 800 out of reach, one
  // threshold for each state.
  net.Deliver(Data(55, "{mine_num = 500, sign = 1, rank_list = {{1, '{color;ff0000;张三}', 900, 0, 0, 1}}}"));
  Act_55_View& page = Show<Act_55_View>(1, 55);
  const std::optional<std::vector<ScoreShopRow>> rows = ActShopQueries::GetJQPDLeftItemList();
  ASSERT_TRUE(rows);
  std::vector<int64_t> order;
  for (const ScoreShopRow& row : *rows) order.push_back(row.score);
  // Claimable rows come first, then those not reached, then those claimed, so the order is not
  // that of the scores.
  EXPECT_THAT(order, ElementsAre(500, 800, 300));
  EXPECT_TRUE(ShownIn(page, "ph_right_55_list/item_1/btn_55_lingqu"));
  EXPECT_FALSE(ShownIn(page, "ph_right_55_list/item_2/btn_55_lingqu"));
  EXPECT_TRUE(ShownIn(page, "ph_right_55_list/item_2/img_charge_reward_state"));
  EXPECT_EQ(PdLeftItemRender::StateOf((*rows)[1], 500), PdLeftItemRender::State::Unreached);
  EXPECT_EQ(PdLeftItemRender::StateOf((*rows)[2], 500), PdLeftItemRender::State::Claimed);
  EXPECT_EQ(TextOf(page, "lbl_55_num"), "500");
  EXPECT_EQ(TextOf(page, "text_name_rank1"), "{color;ff0000;张三}") << "a name is shown as it is";
  EXPECT_EQ(TextOf(page, "text_name_rank2"), "虚位以待");
  EXPECT_EQ(TextOf(page, "ph_buy_shop_list/item_1/text_price"), "200");
  Shot("act_score_ranking");

  // Clears the requests sent while the page opened, so that the two left below come from the two
  // taps.
  net.Take<CSSendActivityBrillantReq>();
  Tap("ph_right_55_list/item_1/btn_55_lingqu");
  Tap("ph_buy_shop_list/item_1/btn_buy");
  const std::vector<CSSendActivityBrillantReq> sent = ActRequests(net, 55, 4);
  ASSERT_EQ(sent.size(), 2u);
  // The tag tells the lists apart: 2 claims a threshold, 1 buys from the shop. The index is the
  // place in the configuration, not on the screen: the 500 is drawn first but is the second
  // threshold, so it sends 2. Sending the row's place would claim the 300.
  EXPECT_EQ(std::pair(sent[0].activity_index, sent[0].act_tag), std::pair(2, 2));
  EXPECT_EQ(std::pair(sent[1].activity_index, sent[1].act_tag), std::pair(1, 1));
}

// --- The flash sale

TEST_F(ShopPages, TheFlashSaleSellsTheFirstLevelNotBoughtAndGivesALevelWithMoreAwardsMoreCells) {
  TestNet net;
  // Builds a level with the given number of awards. The comma after the last award is allowed in
  // this table syntax, so the loop needs no special case for it.
  const auto level = [](int awards) {
    std::string rows;
    for (int k = 0; k < awards; ++k) rows += ItemAward(kRing, k + 1) + ",";
    return "{money = {type = 15, count = 60}, award = {" + rows + "}}";
  };
  // The four levels have 2, 5, 3 and 1 awards, all different, so the cell count alone tells which
  // level the page shows. Activity 14 is staged with an end time an hour ahead only to put a time
  // line in the window before the flash sale is opened.
  Stage(net, {{56, "{act_name = '秒杀', config = {GiftLevels = {" + level(2) + "," + level(5) + "," + level(3) + "," +
                       level(1) + "}}}"},
              {14, Format("{act_name = '重复充值', end_time = %d, config = {params = {10000, 5}}}",
                          static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3600)}});
  net.Deliver(Data(14, "{}"));
  net.Deliver(Data(56, "{sign = 0}"));
  Show<ActBaseView>(1, 14);
  Wait(1.2);
  EXPECT_THAT(Texts(), Has("剩余时间："));
  Act_56_View& page = Show<Act_56_View>(1, 56);
  EXPECT_EQ(page.CellCount(), 2);
  EXPECT_THAT(Texts(), testing::Not(Has("剩余时间：")))
      << "the page shows the time itself, the window not the last page's";
  net.Deliver(Data(56, "{sign = 1}"));
  Wait(0.3);
  EXPECT_EQ(page.CellCount(), 5) << "the second level shows all five awards";
  Shot("act_flash_sale");

  // One bit per level bought: 3 is levels 1 and 2, so the purchase must name level 3. Likewise 1
  // above leads to level 2, and 15 below means that all four are bought.
  net.Deliver(Data(56, "{sign = 3}"));
  Wait(0.3);
  net.Take<CSSendActivityBrillantReq>();
  Tap("btn_buy");
  const std::vector<CSSendActivityBrillantReq> buys = ActRequests(net, 56, 4);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].activity_index, 3);

  net.Deliver(Data(56, "{sign = 15}"));
  Wait(0.3);
  EXPECT_FALSE(ShownIn(page, "btn_buy"));
  EXPECT_TRUE(ShownIn(page, "img_tip_buy"));
  EXPECT_EQ(page.CellCount(), 1) << "the last level";
}

// --- The super exchange and the grade purchase

TEST_F(ShopPages, TheSuperExchangeNamesWhatIsHeldOfTheFirstPrice) {
  TestNet net;
  Stage(net, {{65, "{act_name = '兑换', config = {{award = {" + ItemAward(kRing, 1) +
                       "}, consume = {{type = 0, id = 2, count = 5}}, personLimit = 2, systemLimit = -1}}}"}});
  // Two exchanges made against a personal limit of 2 leave 0. The systemLimit of -1 sets no
  // server-wide limit, so the personal line is the one shown, and the 3 in qf_num plays no part in
  // it.
  net.Deliver(Data(65, "{super_exc_list = {{gr_num = 2, qf_num = 3}}}"));
  Show<Act_65_View>(1, 65);
  EXPECT_THAT(Act_65_View::HoldingLine(), testing::StartsWith("当前拥有：{image;"));
  EXPECT_THAT(Texts(), Has("当前拥有："));
  EXPECT_THAT(Texts(), Has("个人限兑: 0次"));
  Shot("act_super_exchange");
}

TEST_F(ShopPages, TheGradePurchaseShowsAPacksNextGradeAndAPackTheDataLeavesOutAtItsFirst) {
  TestNet net;
  const std::string grades =
      "{money = {type = 15, count = 98}, zslv = 4, award = {{id = " + std::to_string(kRing) +
      ", count = 1, bind = 1}}}, {money = {type = 7, count = 200}, award = {{id = " + std::to_string(kRing) +
      ", count = 2}}}";
  Stage(net, {{68, "{act_name = '限购', config = {{BuyLevels = {" + grades + "}}, {BuyLevels = {" + grades + "}}}}"}});
  // The grade is the next one to buy, counted from 1, so 3 in a pack of two grades means that both
  // are bought; the page then stays on the last grade. The list has no entry for pack 2, which
  // must count as grade 1 and not as sold out.
  net.Deliver(Data(68, "{grade_list = {{grade = 3}}}"));
  Act_68_View& page = Show<Act_68_View>(1, 68);
  EXPECT_TRUE(ShownIn(page, "img_stmap")) << "both grades of pack 1 are bought";
  EXPECT_FALSE(ButtonOn(page, "btn_buy"));
  EXPECT_THAT(Texts(), Has("200绑定钻石")) << "the last grade";

  EXPECT_EQ(Act_68_View::NextGrade(2), 1);
  Tap("tab_2");
  EXPECT_EQ(page.SelectedPack(), 2);
  EXPECT_FALSE(ShownIn(page, "img_stmap"));
  EXPECT_TRUE(ButtonOn(page, "btn_buy"));
  EXPECT_THAT(Texts(), Has("98钻石"));
  Shot("act_grade_purchase");
  net.Take<CSSendActivityBrillantReq>();
  Tap("btn_buy");
  const std::vector<CSSendActivityBrillantReq> buys = ActRequests(net, 68, 4);
  ASSERT_EQ(buys.size(), 1u);
  // The index is the pack's number, not its grade, so it has to follow the selected tab.
  EXPECT_EQ(buys[0].activity_index, 2);
}

// --- The holiday hand-in and the super-value gifts

TEST_F(ShopPages, TheHolidayBarClaimsWhenFullAndItsButtonComesBackWhenTheClaimsGoDown) {
  TestNet net;
  // Both hand-in options ask for the same item, 25 or 1 of it, so one bag count can afford the
  // second option and not the first.
  Stage(net, {{110,
               "{act_name = '节日', pkg_type = 11, config = {show_id = 2, commitaward = {needhappiness = 100, "
               "daytimes = 2, consume = {{{type = 0, id = 5937, count = 25}}, {{type = 0, id = 5937, count = 1}}}, "
               "happyaward = {" +
                   ItemAward(kRing, 1) + "}}}}"}});
  // The bag already holds 20 of this item, so 4 more make 24, one short of the first option. A
  // different starting bag would upset the checks further down.
  Gm("@additem 5937 4");
  net.Deliver(Data(110, "{sign = 250, mine_num = 0}"));
  ActHolidayView& page = Show<ActHolidayView>(11, 110);
  EXPECT_TRUE(page.CanReceive());
  EXPECT_EQ(TextOf(page, "lbl_value"), "250/100");
  Shot("act_holiday");
  net.Take<CSSendActivityBrillantReq>();
  Tap("btn_1");
  std::vector<CSSendActivityBrillantReq> sent = ActRequests(net, 110, 4);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].activity_index, 1);

  // The mine_num counts the claims used: 2 of the 2 in daytimes disable the button although the
  // bar is more than full.
  net.Deliver(Data(110, "{sign = 250, mine_num = 2}"));
  Wait(0.3);
  EXPECT_FALSE(ButtonOn(page, "btn_1")) << "no claims left";
  // The button follows only the claims left, while CanReceive also needs a full bar. At 99 of 100
  // with no claim used, the two therefore differ.
  net.Deliver(Data(110, "{sign = 99, mine_num = 0}"));
  Wait(0.3);
  EXPECT_TRUE(ButtonOn(page, "btn_1")) << "a new day gives the claims back";
  EXPECT_FALSE(page.CanReceive());

  // Submitting needs a selection the player can afford: 25 asked, 24 held.
  Tap("btn_2");
  Tap("ph_consume_list/item_1");
  Tap("btn_2");
  EXPECT_TRUE(ActRequests(net, 110, 4).empty());
  EXPECT_EQ(BagConsumes::GetConsumesCount(5937), 24);
  Gm("@additem 5937 1");
  Wait(0.5);
  // The option is not tapped again: the selection must outlast the change in the bag, and the
  // price must be checked against the new count of 25.
  Tap("btn_2");
  sent = ActRequests(net, 110, 4);
  ASSERT_EQ(sent.size(), 1u) << "the bag's gain makes the option affordable";
  // Index 0 hands in, with the option's number as the tag; index 1 is the claim that btn_1 sent
  // above.
  EXPECT_EQ(std::pair(sent[0].activity_index, sent[0].act_tag), std::pair(0, 1));
  Tap("ph_consume_list/item_2");
  EXPECT_EQ(page.SelectIndex(), 2);
  Tap("btn_2");
  sent = ActRequests(net, 110, 4);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::pair(sent[0].activity_index, sent[0].act_tag), std::pair(0, 2));
}

TEST_F(ShopPages, ASuperValueGiftAtItsLimitShowsTheBoughtMark) {
  TestNet net;
  Stage(net, {{12,
               "{act_name = '超值', config = {{{src_price = 100, discount = 5, buy_tms = 2, consumes = {{type = "
               "15, id = 0, count = 50}}, awards = {" +
                   ItemAward(kRing, 1) + "}}, {src_price = 80, discount = 6, buy_tms = 1, awards = {" +
                   ItemAward(kRing, 2) + "}}}}}"}});
  // Despite its name, spare_times counts purchases made. With 1 each, the first gift has one of
  // its two left and keeps its button, while the second has reached its limit of one and shows the
  // mark.
  net.Deliver(Data(12, "{act_days = 1, item_list = {{spare_times = 1}, {spare_times = 1}}}"));
  ActBaseView& page = Show<ActBaseView>(1, 12);
  EXPECT_TRUE(ShownIn(page, "ph_list/item_1/btn_buy"));
  EXPECT_FALSE(ShownIn(page, "ph_list/item_1/img_is_buy"));
  EXPECT_FALSE(ShownIn(page, "ph_list/item_2/btn_buy"));
  EXPECT_TRUE(ShownIn(page, "ph_list/item_2/img_is_buy"));
  Shot("act_super_value_gifts");
  net.Take<CSSendActivityBrillantReq>();
  Tap("ph_list/item_1/btn_buy");
  const std::vector<CSSendActivityBrillantReq> buys = ActRequests(net, 12, 4);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].activity_index, 1);
}

TEST_F(ShopPages, ASuperValueGiftShowsTheCommonIconOfItsCurrencyAndNoneForAnother) {
  TestNet net;
  // The gifts differ in the type of their consumes, 15 for diamonds and 7 for bound diamonds, so a
  // difference in the icons can only come from the currency.
  Stage(net, {{12,
               "{act_name = '超值', config = {{{src_price = 100, discount = 5, consumes = {{type = 15, id = 0, count = "
               "50}}, awards = {" +
                   ItemAward(kRing, 1) +
                   "}}, {src_price = 80, discount = 5, consumes = {{type = 7, id = 0, count = "
                   "40}}, awards = {" +
                   ItemAward(kRing, 2) + "}}}}}"}});
  net.Deliver(Data(12, "{act_days = 1, item_list = {{spare_times = 1}, {spare_times = 1}}}"));
  ActBaseView& page = Show<ActBaseView>(1, 12);
  // The width on screen after scaling, or 0 if the image is missing or has no texture. A positive
  // width thus proves that an icon is really drawn, while 0 doesn't tell a bare image from an
  // absent one.
  const auto drawn_width = [&](const std::string& name) {
    const auto image = page.FindNode<XImage>(name);
    return image && image->hasTexture() ? image->getContentSize().width * image->getScaleX() : 0.0f;
  };
  for (const char* name : {"ph_list/item_1/img_y_curr", "ph_list/item_1/img_x_curr"}) {
    EXPECT_GT(drawn_width(name), 0) << name << ": diamonds have a common icon";
  }
  for (const char* name : {"ph_list/item_2/img_y_curr", "ph_list/item_2/img_x_curr"}) {
    EXPECT_EQ(drawn_width(name), 0) << name << ": bound diamonds have none";
  }
  Shot("act_super_value_gift_currencies");
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// The sandbox's rules of these pages, through the real road: the operation, its result and the new data.
class ShopPageRules : public Activities {
 protected:
  // The wait gives the opened activity time to reach the client, since the tests read its
  // configuration and data straight afterwards.
  void Open(int act_id) {
    Gm("@actopen " + std::to_string(act_id) + " 3");
    Wait(1.5);
  }
  // Looks the data up anew at each call, so the conditions polled by RunUntil see what the latest
  // answer brought.
  static const Value& DataOf(int act_id) { return ActivityBrilliantData::GetActData(act_id); }
};

// The steps build on each other: the money pays for the early purchases, and the charge in the
// middle gives both the score for the threshold and the points for the offer. Moving a step may
// leave a later one without its means.
TEST_F(ShopPageRules, OffersRefreshForTheirPriceAndGradesScoresHandInsAndDayGoodsAreBoughtOnce) {
  Gm("@addmoney 3 60000");
  Gm("@additem 5937 30");
  for (const int act_id : {44, 55, 68, 110, 12}) Open(act_id);

  // The special offers: a shelf of three, a paid refresh adds luck and counts.
  ASSERT_EQ(ActShopQueries::GetTHlibaoItemList()->rows.size(), 3u);
  // Index 0 is the paid refresh. The luck can be read right after the poll because it comes with
  // the same new data as the count.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::THLB, 0);
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetShopFlushNum(44) == 1; }, 5));
  EXPECT_EQ(ActShopQueries::GetLuckyValue(44), 10);

  // The grade purchase moves the pack to its next grade.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JBXG, 1);
  ASSERT_TRUE(RunUntil([] { return Act_68_View::NextGrade(1) == 2; }, 5));
  EXPECT_EQ(Act_68_View::NextGrade(2), 1);

  // The day's goods count their purchases up to the limit.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CZLB, 2);
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetCZLBData()[1].buy_tms == 1; }, 5));
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CZLB, 2);
  // A refused purchase changes nothing that could be polled for, so the test waits a fixed second
  // and then checks that the count has stayed at 1.
  Wait(1);
  EXPECT_EQ(ActShopQueries::GetCZLBData()[1].buy_tms, 1) << "one a day";

  // The score comes from charges; a threshold is claimed once it is reached, and only then.
  Gm("@charge 5000");
  // Ten charged make one point of score, so 5000 gives 500, just enough for the second threshold.
  ASSERT_TRUE(RunUntil([] { return ActivityBrilliantData::GetMineNumByActId(55) == 500; }, 5));
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JQPD, 3, 2);
  // The threshold out of reach was asked for first, and the poll wants exactly 2, the second
  // threshold's bit. Had the third been granted as well, its bit would be set too and the poll
  // would run out.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JQPD, 2, 2);
  ASSERT_TRUE(RunUntil([] { return DataOf(55)["sign"].AsInt() == 2; }, 5)) << "only the 500 threshold";

  // A bought offer is marked; the charge has given the points that an offer may cost.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::THLB, 1);
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetTHlibaoItemList()->rows[0].sign == 1; }, 5));

  // Five hand-ins of lanterns fill the holiday bar, and its award is claimed.
  Gm("@additem 6690 25");
  Wait(0.5);
  // Sent back to back without waiting, so the poll checks their sum: the five together bring the
  // bar from 0 to the 100 that the claim needs and then uses up.
  for (int k = 0; k < 5; ++k) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::KHHD, 0, 1);
  ASSERT_TRUE(RunUntil([] { return DataOf(110)["sign"].AsInt() == 100; }, 5));
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::KHHD, 1);
  ASSERT_TRUE(RunUntil([] { return DataOf(110)["mine_num"].AsInt() == 1; }, 5));
  EXPECT_EQ(DataOf(110)["sign"].AsInt(), 0);
}

// The score ranking ranks the role among the others by the score of what each charged, as the charge rankings rank
// them by the gold: its three places hold the best.
TEST_F(ShopPageRules, TheScoreRankingStandsTheRoleAmongTheOthersByWhatEachCharged) {
  Gm("@bots");
  Gm("@charge 23600");
  Open(55);
  ASSERT_TRUE(RunUntil([] { return ActivityBrilliantData::GetMineNumByActId(55) == 2360; }, 5));
  const Value& ranks = DataOf(55)["rank_list"];
  ASSERT_EQ(ranks.Items().size(), 3u);
  // Entry 0 is the first place; field 1 of an entry is the name and field 2 the score. The role's
  // 23600 charged make 2360 points, enough for the third and last place.
  EXPECT_EQ(ranks[size_t{0}][size_t{1}].AsString(), "s1.玄机");
  EXPECT_EQ(ranks[size_t{0}][size_t{2}].AsInt64(), 5800);
  EXPECT_EQ(ranks[size_t{2}][size_t{1}].AsString(), role().name);
  EXPECT_EQ(ranks[size_t{2}][size_t{2}].AsInt64(), 2360);
}

}  // namespace
}  // namespace tavo
