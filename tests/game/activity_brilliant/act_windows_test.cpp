// The activities with windows of their own, the tower draw, the real-money pages and the cross-server activities.
#include <algorithm>
#include <filesystem>
#include <map>

#include "base/clock.h"
#include "base/format.h"
#include "base/time_util.h"
#include "config/activity_samples_cfg.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/act_105_view.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/babel_tower/act_babel_tower_view.h"
#include "game/activity_brilliant/canbaoge/act_canbao_duihuan_view.h"
#include "game/activity_brilliant/canbaoge/act_canbaoge_step_board.h"
#include "game/activity_brilliant/canbaoge/act_canbaoge_view.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge_fanli/act_charge_fanli_view.h"
#include "game/activity_brilliant/cross_server/cross_server_operate_act_view.h"
#include "game/activity_brilliant/cross_server/cs_act_model.h"
#include "game/activity_brilliant/cross_server/cs_honor_act_view.h"
#include "game/activity_brilliant/first_charge_view.h"
#include "game/activity_brilliant/gm_shop_view.h"
#include "game/activity_brilliant/shop/act_direct_offers.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/activity_brilliant/shop/grade_ladder_page.h"
#include "game/activity_brilliant/treasure_award_view.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/role.h"
#include "sandbox/sandbox.h"
#include "tests/gallery/gallery.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/known_tables.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
using testing::Contains;

const KnownTables kTables{ActivitySamples};
// One request to this path stands for one payment order: Orders() counts them and LastOrderType()
// reads the last.
constexpr char kPayNotice[] = "/dev/pay.php";

// The link must name a view whose object really is a V, because the result of the cast is
// dereferenced unchecked. The tests go on using the reference after the view was closed and opened
// again, so they rely on the object staying the same one.
template <class V>
V& ViewOf(std::string_view link) {
  return *dynamic_cast<V*>(ViewDef(link).view_obj);
}

// Names are compared whole, so a count of "stamp_1" would not take in "stamp_17".
size_t CountOf(const std::vector<std::string>& pictures, std::string_view name) {
  return static_cast<size_t>(std::ranges::count(pictures, std::string(name)));
}

// A draw is a request of type 4 whose activity_index carries the level drawn at. Levels are kept
// in sending order, so the size is the number of draws. Type 4 serves other activities too, such
// as the claim on the ladder of activity 104, hence the check of act_id.
std::vector<int> DrawsOf(const std::vector<CSSendActivityBrillantReq>& sent, int act_id) {
  std::vector<int> levels;
  for (const auto& request : sent) {
    if (request.type == 4 && request.act_id == act_id) levels.push_back(request.activity_index);
  }
  return levels;
}

// Adds two things to the activities' fixture: opening activities on the sandbox server, and
// reading back the payment orders that its web side received.
class ActWindows : public Activities {
 protected:
  // Opens activities by GM lines and waits for their configurations and data.
  void OpenActs(std::initializer_list<std::pair<int, int>> acts) {
    // Each pair is an activity id and its cmd id, so {37, 3} becomes "@actopen 37 3". The cmd id
    // comes back in the order type, as in "103|9".
    for (const auto& [act_id, cmd_id] : acts) Gm("@actopen " + std::to_string(act_id) + " " + std::to_string(cmd_id));
    // One wait after the last line serves the whole list, however many activities it opens.
    Wait(1.5);
  }
  // The count runs on through a test. A test that has already paid saves it first and compares
  // against the saved number.
  size_t Orders() { return sandbox().web().Requests(kPayNotice).size(); }
  // Needs at least one order, since back() of an empty list is undefined. The type reads as
  // activity id, a bar, then cmd id.
  std::string LastOrderType() { return sandbox().web().Requests(kPayNotice).back().Param("type"); }
};

// --- What the windows write

TEST(ActWindowTexts, RebateBandsShowTheirRangeAndTheirShareInItsShortestForm) {
  struct Case {
    ChargeFanliBand band;
    const char* range;
    const char* rate;
  };
  // The third number is the share in hundredths of a percent: 500 is 5%, 1250 is 12.5% and 50 is
  // 0.5%, with no trailing zeros written. A band without an upper end reads "及以上" in place of a
  // range.
  for (const Case& c : {Case{{100, 999, 500}, "单笔充值100~999钻石", "返利5%"},
                        Case{{5000, 19999, 1250}, "单笔充值5000~19999钻石", "返利12.5%"},
                        Case{{20000, std::nullopt, 1500}, "单笔充值20000钻石及以上", "返利15%"},
                        Case{{1, 9, 50}, "单笔充值1~9钻石", "返利0.5%"}}) {
    EXPECT_EQ(ActChargeFanliView::RangeText(c.band), c.range);
    EXPECT_EQ(ActChargeFanliView::RateText(c.band), c.rate);
  }
}

TEST(ActWindowTexts, TheFirstChargeRebateRoundsItsPercentAndTheTowerShowsHighLevelsOnItsTopRow) {
  // In doubles 0.29 * 100 is 28.999999999999996, so cutting off the fraction would lose a whole
  // percent; the value has to be rounded.
  EXPECT_EQ(FirstChargeView::Percent(0.29), 29) << "not 28";
  EXPECT_EQ(FirstChargeView::Percent(0.15), 15);
  EXPECT_EQ(FirstChargeView::Percent(0.3), 30);
  // Levels are held to the tower's rows 1 to 6: 3 stays 3, 9 comes down to 6, and 0 comes up to 1.
  EXPECT_EQ(ActBabelTowerView::RowOfLevel(3), 3);
  EXPECT_EQ(ActBabelTowerView::RowOfLevel(9), 6);
  EXPECT_EQ(ActBabelTowerView::RowOfLevel(0), 1);
}

TEST(CrossServerModels, ThePersonalLevelCountsClaimedTiersFromTheFirstAndStopsAtNine) {
  // Bit 0 stands for the first tier. The level is one more than the unbroken run of set bits from
  // there: 0b0111 gives 3 + 1 = 4, while 0b1011 stops at the clear bit 2 and gives 3, whatever
  // stands above it. 0b10 has no run at all and gives 1. 1023 has ten bits set and would give 11,
  // but is held at 9.
  for (const auto& [flag, level] :
       std::vector<std::pair<int64_t, int>>{{0, 1}, {0b0111, 4}, {0b1011, 3}, {255, 9}, {1023, 9}, {0b10, 1}}) {
    EXPECT_EQ(CSHonorActModel::PersonLevelOf(flag), level) << flag;
  }
}

TEST(CrossServerModels, AnEntryTakesTheFirstTierItMeetsThatHasRoomAndOneThatMeetsNoneStaysOut) {
  // A tier asks for a score of count and has max_get_count places. A (120) takes the one place of
  // the first tier. B (110) meets that tier too but finds it full, and goes to the second. C (60)
  // takes the second tier's last place, and D (40) is under 50 and gets no level.
  std::vector<CSRankTier> tiers = {{.count = 100, .max_get_count = 1}, {.count = 50, .max_get_count = 2}};
  std::vector<CSRankEntry> entries = {{"A", 120}, {"B", 110}, {"C", 60}, {"D", 40}};
  CSHonorActModel::PlaceInTiers(tiers, entries);
  EXPECT_EQ(entries[0].rank_level, 1);
  EXPECT_EQ(entries[1].rank_level, 2) << "the first tier is full";
  EXPECT_EQ(entries[2].rank_level, 2);
  EXPECT_EQ(entries[3].rank_level, std::nullopt);
  // rank_level counts from 1 and the vector from 0, so level 2 is tiers[1]. The placing fills both
  // sides: the entry's level and the tier's own list of roles, in the order of the entries.
  ASSERT_EQ(tiers[1].role_list.size(), 2u);
  EXPECT_EQ(tiers[1].role_list[0].name, "B");
  EXPECT_EQ(CSHonorActView::RewardSpacing(350, 3), 50);
  // One reward or none leaves no gap between cells to work out, so both give the fixed 20.
  EXPECT_EQ(CSHonorActView::RewardSpacing(350, 1), 20);
  EXPECT_EQ(CSHonorActView::RewardSpacing(350, 0), 20);
}

// --- The GM shop

TEST_F(ActWindows, TheGmShopSellsOneGoodsItemAtATimeWithinItsLimitsOnEveryTab) {
  OpenActs({{37, 3}});
  // The charge counts towards the sum that lifts the shop's limit, and it gives the gold for the
  // purchases below.
  Gm("@charge 2000");
  ViewDef("GmShopView").Open();
  Wait(1.5);
  GmShopView& shop = ViewOf<GmShopView>("GmShopView");
  EXPECT_THAT(Texts(), Has("福利"));
  EXPECT_THAT(Texts(), Has("GM2"));
  EXPECT_THAT(Texts(), Has("累充30元将不再限购商品")) << "6000 gold at 200 a yuan";
  ASSERT_TRUE(shop.ShownGoods());
  EXPECT_EQ(shop.ShownGoods()->goods_id, 1);
  Shot("activity_gm_shop");

  // The plus button answers with a message and leaves the count at 1.
  Tap("btn_plus");
  EXPECT_EQ(shop.ItemCount(), 1) << "a purchase buys one";
  EXPECT_THAT(Texts(), Has("已达到最大数量"));
  const int64_t gold = role().Get(ACTOR_GOLD);
  // Three purchases of goods item 1 use up its own limit. The wait gives each one time to be
  // answered before the next tap.
  for (int i = 0; i < 3; ++i) {
    Tap("btn_buy");
    Wait(0.5);
  }
  EXPECT_EQ(ActivityBrilliantData::GetGmShopBought(1), 3);
  // Each of the three purchases costs 100.
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold - 300);
  EXPECT_EQ(ActShopQueries::GetShopData(1).back().goods_id, 1) << "sold out goes last";
  ASSERT_TRUE(Find("ph_items_list/item_3"));
  EXPECT_FALSE(Find("ph_items_list/item_3/img_have_buy")) << "a sold-out row is told by its place and the panel";
  Shot("activity_gm_shop_sold_out");
  // The line counts purchases, not different goods: the day allows 5, and three of the same item
  // leave 5 - 3 = 2.
  EXPECT_THAT(Texts(), Has("今日还可购买2种商品"));
  EXPECT_EQ(shop.ShownGoods()->goods_id, 2) << "the panel shows the first goods item that can still be bought";

  Tap("tab_3");
  Wait(0.5);
  EXPECT_EQ(shop.TabIndex(), 3);
  ASSERT_TRUE(shop.ShownGoods()) << "every tab of the shop sells something";
  EXPECT_EQ(shop.ShownGoods()->goods_id, 21);
  ViewDef("GmShopView").Close();
  Wait(0.5);
  ViewDef("GmShopView").Open();
  Wait(1);
  // The view still stood at tab 3 when it was closed, so the first tab has to be chosen anew on
  // opening.
  EXPECT_EQ(shop.TabIndex(), 1);

  // What may be bought is the day's: the next day sells every goods item again.
  ViewDef("GmShopView").Close();
  Gm("@passday 1");
  ViewDef("GmShopView").Open();
  Wait(1);
  // The three purchases of the day before are gone, which brings the line back to the full 5.
  EXPECT_EQ(ActivityBrilliantData::GetGmShopBought(1), 0);
  EXPECT_THAT(Texts(), Has("今日还可购买5种商品"));
}

TEST_F(ActWindows, TheGmShopsLimitLineAndMostCountFollowTheTabsRowTodaysChargeAndTheBalance) {
  TestNet net;
  // One tab with one goods item, and a limit row for that tab alone, so that tab 2 has goods in
  // neither list and no limit.
  Stage(net, {{37,
               "{config={items={{{goods_id=5,money_type=3,money=100,limit=0,rewards={{id=5937,count=1}}}}},"
               "lv_limit={{count=5,open_money=2000}}}}"}});
  // Goods item 5 was bought twice today. The counts go into the limit line below as 5 - 2 = 3
  // purchases left.
  net.Deliver(SCGmShopData{.shop_data = {{5, 2}}});
  // The 10 is the open_money of 2000 at 200 a yuan, with nothing charged yet today.
  EXPECT_EQ(GmShopView::LimitText(1),
            "今日还可购买{wordcolor;ff0000;3}种商品，累充{wordcolor;55ff00;10}元将不再限购商品");
  EXPECT_EQ(GmShopView::LimitText(2), "") << "a tab without a limit row";
  const int64_t gold = RoleData::Instance().GetAttr(ACTOR_GOLD);
  // The price below is half the gold, and the expected value divides by it. From 4 gold up that
  // price is at least 2 and the answer is 2, for example 7 / (7 / 2) = 7 / 3 = 2; with 0 or 1 gold
  // the test itself would divide by 0.
  ASSERT_GE(gold, 4);
  GmShopGoods goods{.money_type = 3, .y_price = gold / 2};
  EXPECT_EQ(GmShopView::GetMaxBuyNum(goods), gold / (gold / 2));
  // At twice the balance not one can be paid for, yet the count stays at its lower bound of 1.
  goods.y_price = gold * 2;
  EXPECT_EQ(GmShopView::GetMaxBuyNum(goods), 1) << "at least one";
  goods.y_price = 0;
  EXPECT_EQ(GmShopView::GetMaxBuyNum(goods), 1) << "a price of 0 divides nothing";
  // A charge of 2000 reaches the row's open_money exactly, which is enough to clear the line.
  Gm("@charge 2000");
  EXPECT_EQ(GmShopView::LimitText(1), "") << "today's charge lifts the limit";
}

TEST_F(ActWindows, AnEmptyGmShopTabLeavesThePanelAsItWas) {
  TestNet net;
  // Three tabs, of which the second alone has goods. This gives both cases: an empty tab before
  // anything was shown, and one after.
  Stage(net,
        {{37, "{config={items={{}, {{goods_id=5,money_type=3,money=100,limit=0,rewards={{id=5937,count=1}}}}, {}}}}"}});
  ViewDef("GmShopView").Open();
  Wait(1);
  GmShopView& shop = ViewOf<GmShopView>("GmShopView");
  EXPECT_FALSE(shop.ShownGoods()) << "the first tab has nothing to show";
  EXPECT_FALSE(Visible("btn_buy")) << "no purchase stands before any goods item was shown";
  EXPECT_TRUE(Visible("lbl_yuanbao_num")) << "the balances stay";
  Tap("tab_2");
  Wait(0.5);
  ASSERT_TRUE(shop.ShownGoods());
  EXPECT_TRUE(Visible("btn_buy"));
  Tap("tab_3");
  Wait(0.5);
  // The tab index moves on although the panel does not, so from here the chosen tab and the goods
  // shown belong to different tabs.
  EXPECT_EQ(shop.TabIndex(), 3);
  ASSERT_TRUE(shop.ShownGoods()) << "an empty tab leaves the panel as it was";
  EXPECT_EQ(shop.ShownGoods()->goods_id, 5);
  EXPECT_TRUE(Enabled("btn_buy"));
  // Requests sent on opening and on changing tabs are dropped, so that TakeOne finds the purchase
  // alone.
  net.Clear();
  Tap("btn_buy");
  const CSGmShopReq buy = net.TakeOne<CSGmShopReq>();
  // The chosen tab is 3 by now, but the request names tab 2, from which the shown goods came.
  // Sending the chosen tab would pair goods item 5 with a tab that does not sell it.
  EXPECT_EQ(buy.gm_type, 2);
  EXPECT_EQ(buy.gm_id, 5) << "the panel buys what it shows";
}

// --- The charge rebate

TEST_F(ActWindows, TheChargeRebatePaysItsBandsShareOfEachSingleChargeAndTheWindowShowsIt) {
  OpenActs({{9, 3}});
  const int64_t gold = role().Get(ACTOR_GOLD);
  // Two separate charges in two different bands: each is judged by its own size and not by the
  // day's sum.
  Gm("@charge 1000");
  Gm("@charge 200");
  Wait(0.5);
  // 1000 returns 100, which is 10%, and 200 returns 10, which is 5%. Both returns are paid on top
  // of the 1200 charged.
  EXPECT_EQ(role().Get(ACTOR_GOLD), gold + 1200 + 100 + 10);
  EXPECT_EQ(ActChargeQueries::GetChargeFanli(), 110);
  ViewDef("ActChargeFanli").Open();
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("110钻石"));
  EXPECT_THAT(Texts(), Has("单笔充值20000钻石及以上"));
  EXPECT_THAT(Texts(), Has("剩余时间："));
  const auto left = std::dynamic_pointer_cast<XText>(Find("lbl_limit_time"));
  ASSERT_TRUE(left);
  // The expected text is worked out the way a countdown is, as the activity's end less the
  // server's time, and not from the local clock.
  EXPECT_EQ(left->getString(),
            TimeUtil::FormatSecond2Str(static_cast<double>(ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CZFL)->end_time) -
                                       TimeCtrl::GetServerTime()))
      << "the label holds the time alone, beside its caption";
  Shot("activity_charge_fanli");
}

// --- The tower draw

TEST_F(ActWindows, TheTowersTenDrawsSendTenAtTheLevelThenAndAOneDrawDuringThemLeavesTheirCountAlone) {
  OpenActs({{64, 3}});
  // A draw costs 20 and ten cost 200, as the page shows, so this leaves plenty for the 21 draws
  // below.
  Gm("@charge 20000");
  ViewDef("ActivityBrilliant3#Act64").Open();
  Wait(1.5);
  ASSERT_EQ(Window(3).ShownAct(), 64);
  ASSERT_TRUE(Find("lbl_activity_name"));
  EXPECT_GT(Find("lbl_activity_name")->getLocalZOrder(), 998) << "the chosen tab's caption stands over its frame";
  EXPECT_THAT(Texts(), Has("20"));
  EXPECT_THAT(Texts(), Has("200"));
  Shot("activity_tower_draw");
  std::vector<Rect> cells;
  // Row r has 7 - r cells, 6 in the first and 1 in the sixth, which makes 21 cells in all.
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7 - r; ++c) {
      const NodePtr cell = Find(Format("ph_tower_cell_%d_%d", r, c));
      ASSERT_TRUE(cell) << r << "_" << c;
      // Each rectangle is taken into world coordinates, as cells under different parents could not
      // be compared in their own.
      cells.push_back(cell->getNodeToWorldTransform().apply(Rect{{}, cell->getContentSize()}));
    }
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    // Starting at i + 1 takes each pair once and never sets a cell against itself, which would
    // count as an overlap.
    for (size_t j = i + 1; j < cells.size(); ++j) {
      EXPECT_FALSE(cells[i].Intersects(cells[j])) << "cells " << i << " and " << j << " of the tower lie on each other";
    }
  }
  TestNet net;
  Tap("btn_draw_ten");
  // Tapped at once, while the first run is still going. Were it accepted, 20 draws would be sent.
  Tap("btn_draw_ten");
  Wait(3);
  EXPECT_EQ(DrawsOf(net.Take<CSSendActivityBrillantReq>(), 64).size(), 10u) << "a second tap during a run is ignored";
  Tap("btn_draw_ten");
  Wait(0.5);
  // The single draw falls into the middle of the second run. It is sent as well, so the total is
  // 10 + 1 = 11; if it used up one of the run's draws, the total would be 10.
  Tap("btn_draw_one");
  Wait(3);
  // The first ten are not in this count, because the earlier Take removed them from the net.
  EXPECT_EQ(DrawsOf(net.Take<CSSendActivityBrillantReq>(), 64).size(), 11u);
  const auto* page = dynamic_cast<ActBabelTowerView*>(Window(3).PageOf(64));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->IsRunning());
  // After the run the row marked on the page must agree with the level in the activity's data.
  EXPECT_EQ(page->CurrentIndex(), ActShopQueries::GetTowerLevel());
  Shot("activity_tower_draw_records");
}

TEST_F(ActWindows, TheTowerStampsTheRowsBelowItsLevelAndListsTheNewestDrawFirst) {
  TestNet net;
  std::string rows;
  // Builds showList as table text: row r gets 7 - r prizes, the last of which is marked isspecial.
  // The commas left after the last entries are allowed in a table.
  for (int r = 1; r <= 6; ++r) {
    std::string row;
    for (int c = 1; c <= 7 - r; ++c) row += Format("{id=5937,count=%d%s},", c, c == 7 - r ? ",isspecial=1" : "");
    rows += "{" + row + "},";
  }
  Stage(net, {{64, "{act_name=\"通天塔\",pkg_type=3,config={money=20,showList={" + rows + "}}}"}});
  // Entries of the record are name#item#count, each ended by a semicolon, with later draws further
  // back. The braces in the second name would be taken for a text mark if the name were parsed.
  net.Deliver(Data(64, "{tower_level=3,draw_record=\"甲#5937#1;{乙}#338#2;\"}"));
  ViewDef("ActivityBrilliant3#Act64").Open();
  Wait(1.5);
  auto* page = dynamic_cast<ActBabelTowerView*>(Window(3).PageOf(64));
  ASSERT_TRUE(page && page->GetView());
  EXPECT_EQ(page->CurrentIndex(), 3);
  const std::vector<std::string> pictures = ShownPictures(*page->GetView());
  // At level 3 the rows below it, 1 and 2, carry stamp_17, and rows 3 to 6 carry stamp_18, which
  // accounts for all six.
  EXPECT_EQ(CountOf(pictures, "stamp_17"), 2u) << "rows 1 and 2";
  EXPECT_EQ(CountOf(pictures, "stamp_18"), 4u);
  // The texts are copied once, since the two iterators can be compared only when they point into
  // the same vector.
  const std::vector<std::string> texts = Texts();
  const auto first =
      std::ranges::find_if(texts, [](const std::string& t) { return t.find("乙") != std::string::npos; });
  const auto second =
      std::ranges::find_if(texts, [](const std::string& t) { return t.find("甲") != std::string::npos; });
  ASSERT_NE(first, texts.end());
  ASSERT_NE(second, texts.end());
  EXPECT_LT(first, second) << "the last entry of the text is the newest";
  EXPECT_NE(first->find("{乙}"), std::string::npos) << "a name is shown as it is, never read as marks";
  // Level 9 is held at row 6, which leaves rows 1 to 5 below it.
  net.Deliver(Data(64, "{tower_level=9}"));
  Wait(0.5);
  EXPECT_EQ(CountOf(ShownPictures(*page->GetView()), "stamp_17"), 5u) << "a level above the top shows as the top";
}

TEST_F(ActWindows, MissingPartsOfAConfigurationShowWhatTheyCanAndTheWindowsOpenWithoutOne) {
  TestNet net;
  // A price of 0, and one row of prizes where the tower has room for six.
  Stage(net, {{64, "{act_name=\"通天塔\",pkg_type=3,config={money=0,showList={{{id=5937,count=1,isspecial=1}}}}}"},
              {37, "{config={items=7,lv_limit={{count=2}}}}"}});
  // The data arrives but holds no tower_level, which is a different case from no data at all.
  net.Deliver(Data(64, "{}"));
  ViewDef("ActivityBrilliant3#Act64").Open();
  Wait(1.5);
  auto* page = dynamic_cast<ActBabelTowerView*>(Window(3).PageOf(64));
  ASSERT_TRUE(page && page->GetView());
  const std::vector<std::string> pictures = ShownPictures(*page->GetView());
  EXPECT_EQ(CountOf(pictures, "stamp_18"), 1u) << "a row without prizes has no stamp";
  EXPECT_EQ(page->CurrentIndex(), 1) << "no level is level 1";
  ViewDef("ActivityBrilliant3").Close();
  ViewDef("GmShopView").Open();
  Wait(1);
  EXPECT_FALSE(ViewOf<GmShopView>("GmShopView").ShownGoods()) << "goods that are no list sell nothing";
  ViewDef("GmShopView").Close();
  ViewDef("FirstChargeView").Open();
  Wait(0.5);
  EXPECT_FALSE(ViewOf<FirstChargeView>("FirstChargeView").IsCounting()) << "no first-charge activity, no countdown";
  ViewDef("FirstChargeView").Close();
  ViewDef("CrossServerOperateAct").Open();
  Wait(0.5);
  // No cross-server activity was staged, so the window opens without tabs and has no shown
  // activity to name.
  EXPECT_EQ(ViewOf<CrossServerOperateActView>("CrossServerOperateAct").TabCount(), 0);
  EXPECT_EQ(ViewOf<CrossServerOperateActView>("CrossServerOperateAct").ShownAct(), std::nullopt);
}

// --- The real-money offers

TEST_F(ActWindows, TheGiftShelfSortsByPriceAndAnOfferUsedUpStartsNoPayment) {
  OpenActs({{103, 9}});
  const std::vector<ShelfOffer> offers = ActDirectOffers::ShelfOffers();
  ASSERT_EQ(offers.size(), 3u);
  // The shelf runs from the cheapest offer, 6元, to the dearest, 68元. The test relies on this order
  // when it reads the bought offer at index 0.
  EXPECT_EQ(offers[0].rmb, 6);
  EXPECT_EQ(offers[2].rmb, 68);
  ViewDef("ActivityBrilliant11#Act103").Open();
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("原价:30元"));
  EXPECT_THAT(Texts(), Has("剩余次数：1次"));
  Shot("activity_gift_shelf");
  Tap("layout_btn");
  ASSERT_TRUE(ConfirmPayment());
  // The payment is reported back later, so the test runs frames until the offer has nothing left,
  // for at most 5 seconds. The used-up offer keeps its place at the front, unlike sold-out goods
  // of the GM shop, which go last.
  ASSERT_TRUE(RunUntil([&] { return ActDirectOffers::ShelfOffers()[0].left == 0; }, 5));
  EXPECT_EQ(Orders(), 1u);
  EXPECT_EQ(LastOrderType(), "103|9");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("剩余次数：0次"));
  // The same button again, now with nothing left to buy. Neither the payment page nor a second
  // order may follow.
  Tap("layout_btn");
  Wait(1);
  EXPECT_FALSE(Shows("确认支付")) << "no payment page";
  EXPECT_EQ(Orders(), 1u) << "the first offer is used up";
}

TEST_F(ActWindows, TheLadderSellsTheCurrentGradeOnceUnlocksTheNextAndClaimsItsReturn) {
  OpenActs({{104, 9}});
  std::vector<LadderGrade> grades = ActDirectOffers::LadderGrades();
  ASSERT_EQ(grades.size(), 3u);
  EXPECT_TRUE(grades[0].CanBuy());
  // A locked grade's text names the grade just before it, whose purchase unlocks it. The name has
  // that grade's own colour: green for the first, 00ccff for the second.
  EXPECT_EQ(Act_104_View::StateText(grades[1]), Format("{color;%s;购买}{color;%s;一档礼包}{color;%s;自动解锁}",
                                                       COLORSTR::RED, COLORSTR::GREEN, COLORSTR::RED));
  EXPECT_EQ(Act_104_View::StateText(grades[2]),
            Format("{color;%s;购买}{color;00ccff;二档礼包}{color;%s;自动解锁}", COLORSTR::RED, COLORSTR::RED))
      << "the third grade is unlocked by the second";
  ViewDef("ActivityBrilliant11#Act104").Open();
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("后过期"));
  EXPECT_THAT(Texts(), Has("6元购买"));
  Shot("activity_grade_ladder");
  // The payment is started directly, with the ladder's own recharge type, and not by a tap on the
  // page's button.
  ChongzhiCtrl::ActivityCharge(6, ActDirectOffers::RechargeType(104));
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([] { return ActDirectOffers::LadderGrades()[0].bought == 1; }, 5));
  // LadderGrades() gives a new list for each call, so the rows have to be read again after a
  // change.
  grades = ActDirectOffers::LadderGrades();
  // Buying the first grade moves current from 1 to 2 and opens its claim at the same time. The
  // claim is a step of its own and waits for a request.
  EXPECT_EQ(grades[0].current, 2) << "buying a grade unlocks the next";
  EXPECT_TRUE(grades[0].CanClaim());
  EXPECT_FALSE(grades[0].CanBuy()) << "a bought grade is not paid for again";
  EXPECT_TRUE(grades[1].CanBuy());
  // One order has been made by now. The claim goes through an activity request and must add none.
  const size_t orders = Orders();
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ACT_104, 6);
  ASSERT_TRUE(RunUntil([] { return ActDirectOffers::LadderGrades()[0].claimed == 1; }, 5));
  grades = ActDirectOffers::LadderGrades();
  EXPECT_FALSE(grades[0].CanClaim());
  EXPECT_EQ(Act_104_View::StateText(grades[0]), Format("{color;%s;已购买}", COLORSTR::GREEN));
  EXPECT_EQ(Orders(), orders);
  // Alters the test's own copy and nothing in the data. With current at 2, the first grade lies
  // behind it; without a purchase such a grade reads 已过期 instead of 已购买.
  grades[0].bought = 0;
  EXPECT_EQ(Act_104_View::StateText(grades[0]), Format("{color;%s;已过期}", COLORSTR::RED));
}

TEST_F(ActWindows, ThePrivilegePackNamesItsSlotsIsBoughtOnceAndWithoutAPriceStartsNoPayment) {
  OpenActs({{105, 9}});
  EXPECT_EQ(Act_105_View::SlotOf(1).name, "材料副本");
  EXPECT_EQ(Act_105_View::SlotOf(1).times, 2);
  // A number that stands for no slot gives an empty name instead of failing.
  EXPECT_EQ(Act_105_View::SlotOf(5).name, "");
  ViewDef("Act_105").Open();
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("经验BOSS"));
  EXPECT_THAT(Texts(), Has("剩余时间："));
  // The return is in diamonds: the line shows the diamond's icon, not the blank crate of an item that is none.
  const int diamond = ItemData::GetVirtualItemId(tagAwardType::qatYuanbao).value_or(0);
  // The shown pictures are listed by bare name, so the folder and the ending are cut from the
  // icon's path before the comparison.
  EXPECT_THAT(ShownPictures(*Find("rich_3")),
              Contains(std::filesystem::path(ResPath::GetItem(ItemData::GetItemConfig(diamond).icon)).stem()));
  EXPECT_TRUE(Visible("layout_btn"));
  Shot("activity_privilege_pack");
  Tap("layout_btn");
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([] { return ActDirectOffers::PrivilegeBought(); }, 5));
  EXPECT_EQ(LastOrderType(), "105|9");
  Wait(0.5);
  // The pack is sold once: the pay button goes away when the data reports the purchase.
  EXPECT_FALSE(Visible("layout_btn"));

  // The server's own activity is closed first, so that the staged configuration below stands in
  // its place. That one has a slot's times but no price.
  Gm("@actclose 105 9");
  TestNet net;
  Stage(net, {{105, "{config={clfb_tms=1}}"}});
  // sign=0 marks the pack as not bought, so the purchase made above does not explain why no
  // payment starts.
  net.Deliver(Data(105, "{sign=0}"));
  const size_t orders = Orders();
  ViewDef("Act_105").Open();
  Wait(1);
  Tap("layout_btn");
  Wait(1);
  EXPECT_EQ(Orders(), orders) << "no price, no payment";
}

// The activities that the server's calendar runs give the windows of activities their art, which names each window's
// HUD icon and title: an activity that only a page of its own opens, as the privilege pack's window does, leaves every
// window that the common world shows as it was, so that its icon has one look wherever it shows.
TEST_F(ActWindows, AnActivityOfAPageOfItsOwnLeavesTheArtOfTheWindowsThatTheCalendarRuns) {
  // The art comes with the activities' configurations, and is 0 until they have arrived.
  ASSERT_TRUE(RunUntil([] { return ActivityBrilliantData::GetActViewResId(1) != 0; }, 5));
  EXPECT_EQ(ActivityBrilliantData::GetActViewResId(1), 2) << "the charges' window: 💸 充值活动";
  std::map<int, int> arts;
  for (const int window : {1, 2, 3, 4, 5, 11}) {
    // Windows without art, which give 0, are left out, so the loop below compares just those that
    // had art from the start.
    if (const int art = ActivityBrilliantData::GetActViewResId(window)) arts[window] = art;
  }
  TestNet net;
  for (const ActivitySample& sample : server().Tables().Keep(ActivitySamples)) {
    // Samples with days above 0 are those that the calendar runs. They may set a window's art, so
    // they are not delivered here.
    if (sample.days > 0) continue;
    net.Deliver(Config(sample.act_id, sandbox::ActivityConfig(server(), sample.act_id).ToTable()));
    // Checked after each single delivery, so that a failure names the activity that made the
    // change. Earlier configurations stay in place while later ones arrive.
    for (const auto& [window, art] : arts) {
      EXPECT_EQ(ActivityBrilliantData::GetActViewResId(window), art)
          << "activity " << sample.act_id << " changes the art of window " << window;
    }
  }
}

// --- The first charge and the treasure tier

TEST_F(ActWindows, TheFirstChargeWindowCountsDownOnTheServersClockUntilTheEnd) {
  TestNet net;
  // The cast drops the fraction of a second, so the end is at most 5 seconds away. The waits of
  // 0.5 and 5.5 seconds below therefore run past it.
  const auto end = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 5;
  Stage(net, {{71, Format("{end_time=%d,config={BackProcent=0.29}}", end)}});
  ViewDef("FirstChargeView").Open();
  Wait(0.5);
  FirstChargeView& window = ViewOf<FirstChargeView>("FirstChargeView");
  EXPECT_TRUE(window.IsCounting());
  EXPECT_THAT(Texts(), Has("秒"));
  // The rebate's own title: the first-charge gift window is another window.
  const std::vector<std::string> pictures = ShownPictures(*window.GetView());
  EXPECT_EQ(CountOf(pictures, "img_rebate_title"), 1u);
  EXPECT_EQ(CountOf(pictures, "img_title"), 0u);
  Shot("activity_first_charge");
  Wait(5.5);
  EXPECT_FALSE(window.IsCounting()) << "it stops at the end";
  ViewDef("FirstChargeView").Close();
  Wait(0.5);
  ViewDef("FirstChargeView").Open();
  Wait(0.5);
  EXPECT_FALSE(window.IsCounting()) << "an end already past starts nothing";
}

TEST_F(ActWindows, ATreasureTierCentresAShortRowAndItsClaimOpensAtTheScore) {
  TestNet net;
  // The first tier needs a score of 100 and has two awards, the second needs 300 and has five: one
  // row shorter than the four cells and one longer.
  Stage(net, {{77,
               "{config={integralAward={{needIntegral=100,award={{id=5937,count=2},{id=338,count=1}}},"
               "{needIntegral=300,award={{id=5937,count=1},{id=338,count=1},{id=345,count=1},{id=352,count=1},"
               "{id=5938,count=1}}}}}}"}});
  net.Deliver(Data(77, "{treasure_score=100}"));
  TreasureAwardView first(1);
  first.Open();
  Wait(1);
  EXPECT_TRUE(Enabled("btn_lingqu")) << "a score equal to the tier's";
  // There is one entry for each of the four cells, and a cell that is not shown has no position.
  const std::vector<std::optional<float>> short_row = first.CellXs();
  ASSERT_EQ(short_row.size(), 4u);
  EXPECT_TRUE(short_row[1] && !short_row[2] && !short_row[3]) << "two cells shown";
  Shot("activity_treasure_award");
  first.Close();
  Wait(0.5);
  // One point under the second tier's 300, so the claim has to stay shut.
  net.Deliver(Data(77, "{treasure_score=299}"));
  TreasureAwardView second(2);
  second.Open();
  Wait(1);
  EXPECT_FALSE(Enabled("btn_lingqu"));
  const std::vector<std::optional<float>> full_row = second.CellXs();
  ASSERT_TRUE(full_row[3]) << "the first four of five";
  // With two of the four cells gone, centring moves the row by half of their width, which is one
  // cell's step of 100 px.
  EXPECT_EQ(*full_row[0] + 100, *short_row[0]) << "two cells stand 100 px right of their places";
  Tap("btn_lingqu");
  EXPECT_TRUE(second.IsOpen()) << "a claim not reached does nothing";
}

// --- The cross-server activities

TEST_F(ActWindows, TheCrossServerWindowShowsATabForEachModelAndTheHonourPageClaimsTheReachedTier) {
  OpenActs({{200, 3}, {201, 3}, {202, 3}});
  Gm("@charge 5000");
  Gm("@consume 1200");
  ASSERT_EQ(ActivityBrilliantData::GetCSActModelList().size(), 3u);
  const auto honour = std::dynamic_pointer_cast<CSHonorActModel>(ActivityBrilliantData::GetCSActModel(200));
  ASSERT_TRUE(honour);
  // Type 3 asks the server for the activity's data, from which mine_num and the reminder below are
  // read.
  ActivityBrilliantCtrl::ActivityReq(3, 200);
  Wait(0.5);
  // The page counts what was spent, 1200, and not the 5000 charged.
  EXPECT_EQ(honour->GetData().mine_num, 1200);
  // 1200 reaches both the first and the second tier, yet the number is 1: it says that a claim is
  // waiting, not how many. So it stays 1 after the first claim below.
  EXPECT_EQ(honour->GetRemindNum(), 1);
  ViewDef("CrossServerOperateAct").Open();
  Wait(1.5);
  auto& window = ViewOf<CrossServerOperateActView>("CrossServerOperateAct");
  EXPECT_EQ(window.TabCount(), 3);
  EXPECT_EQ(window.ShownAct(), 200);
  const NodePtr caption = Find("lbl_act_name");
  ASSERT_TRUE(caption);
  EXPECT_TRUE(caption->getColor() == COLOR3B::OLIVE) << "the tabs' captions are in the game's olive";
  EXPECT_THAT(Texts(), Has("消费钻石：5000"));
  EXPECT_THAT(Texts(), Has("100钻石"));
  Shot("activity_cross_server_honour");
  {
    // The net lives for this block alone. Choosing the tab that is already shown must send no
    // request for data.
    TestNet net;
    window.SelectActByActId(200);
    Wait(0.5);
    EXPECT_TRUE(net.Take<CSSendActivityBrillantReq>().empty()) << "the page shown already asks nothing";
  }
  Tap("btn_rec_person_reward");
  // Claiming the first tier sets the first flag, and one claimed tier from the start makes level
  // 2. The page then offers the next tier's reward.
  ASSERT_TRUE(RunUntil([&] { return honour->GetCurPersonLevel() == 2; }, 5));
  Wait(0.5);
  EXPECT_EQ(honour->GetRemindNum(), 1) << "1000 spent reaches the second tier too";
  EXPECT_THAT(Texts(), Has("1000钻石"));
  Tap("layout_btn_see_rank");
  auto* page = dynamic_cast<CSHonorActView*>(window.PageOf(200));
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsBoardShown());
  EXPECT_THAT(Texts(), Has(role().name));
  EXPECT_FALSE(Visible("btn_rec_person_reward")) << "the board covers the claim button";
  Shot("activity_cross_server_board");
  // The second tier can still be claimed, so a refresh that looked at the claim alone would bring
  // the button back on top of the board.
  ActivityBrilliantCtrl::ActivityReq(3, 200);
  Wait(0.5);
  EXPECT_FALSE(Visible("btn_rec_person_reward")) << "new data leaves the board covering the page";
  Tap("btn_return");
  EXPECT_FALSE(page->IsBoardShown());
  EXPECT_TRUE(Visible("btn_rec_person_reward"));
  // Leaves the first tab before closing, since otherwise the opening below could not tell a reset
  // from a remembered tab.
  window.SelectActByActId(202);
  Wait(0.5);
  EXPECT_EQ(window.ShownAct(), 202);
  ViewDef("CrossServerOperateAct").Close();
  Wait(0.5);
  ViewDef("CrossServerOperateAct").Open();
  Wait(1);
  EXPECT_EQ(window.ShownAct(), 200) << "each opening starts at the first tab";
  // Closed while its own tab is the one shown, which makes the window choose another page by
  // itself.
  Gm("@actclose 200 3");
  Wait(0.5);
  // The test's shared pointer keeps the model alive after it has left the list, so it can still be
  // asked. The page has no such owner here: the pointer taken above must not be used after this.
  EXPECT_FALSE(honour->IsValid());
  EXPECT_EQ(window.TabCount(), 2);
  EXPECT_FALSE(window.PageOf(200)) << "a closed activity takes its page with it";
  ASSERT_TRUE(window.ShownAct());
  EXPECT_NE(*window.ShownAct(), 200) << "and the window goes on at the first tab";
}

// --- The treasure pavilion

TEST_F(ActWindows, ThePavilionsExchangeTakesTheRolesAwardOrTheFirstAndShowsItsLimits) {
  TestNet net;
  // The award table is nested: the outer level goes by profession, counted from 1, and the inner
  // by sex, counted from 0. Profession 1 has two entries, profession 2 has one and profession 3
  // has none.
  Stage(net, {{4,
               "{config={curiositiesExchange={{id=1,score=10,personLimit=2,systemLimit=0,"
               "award={{{id=5937,count=1},{id=5938,count=1}},{{id=338,count=1}}}}}}}"}});
  EXPECT_EQ(ActCanbaoDuihuanView::RowsOf(1, 1, 1)[0].item_id, 5938) << "profession 1, sex 1: the second entry";
  EXPECT_EQ(ActCanbaoDuihuanView::RowsOf(1, 2, 0)[0].item_id, 338);
  EXPECT_EQ(ActCanbaoDuihuanView::RowsOf(1, 3, 0)[0].item_id, 5937) << "no entry: the row's first";
  // The first number is what was used and the second the limit. At 2 of 2 the used number turns
  // red; at 1 of 2 it is green.
  EXPECT_EQ(ActCanbaoDuihuanView::LimitText("个人限兑", 2, 2), "个人限兑{color;dc143c;2}/2");
  EXPECT_EQ(ActCanbaoDuihuanView::LimitText("个人限兑", 1, 2), Format("个人限兑{color;%s;1}/2", COLORSTR::GREEN));
  // Other players' names are shown as they are, never read as marks.
  net.Deliver(Data(4, "{qz_sorce=10,duihuan_record=\"{甲}#5937#1;\",awrad_record=\"{乙}#1#1;\"}"));
  ViewDef("ActCanbaoge").Open();
  Wait(1);
  const auto has_part = [this](std::string_view part) {
    return std::ranges::any_of(Texts(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has_part("{乙}")) << "the pavilion's claim record";
  ViewDef("ActCanbaogeDuiHuan").Open();
  Wait(1);
  EXPECT_TRUE(has_part("{甲}")) << "the exchange record";
  Shot("activity_pavilion_exchange");
}

TEST(PavilionBoard, CellsClimbTheirFloorRightUpLeftAndUp) {
  using Board = ActCanbaogeStepBoard;
  EXPECT_EQ(Board::GetLayer(0), 0);
  // A floor has 16 cells, so step 16 is the last of floor 1 and 17 the first of floor 2. Step 0,
  // before the first cell, is on floor 0.
  EXPECT_EQ(Board::GetLayer(16), 1);
  EXPECT_EQ(Board::GetLayer(17), 2);
  EXPECT_EQ(Board::GetPosByStep(1), (Vec2{38.5F, 39}));
  // Cells are 77 wide and 79 high. Steps 1 to 7 run right along the bottom row, 8 stands above the
  // seventh column, 9 to 15 run back left, and 16 stands above the first column. So 8 is at column
  // 6, row 1 counted from 0, 15 at column 0, row 2, and 17 at row 4.
  EXPECT_EQ(Board::GetPosByStep(8), (Vec2{6 * 77 + 38.5F, 79 + 39}));
  EXPECT_EQ(Board::GetPosByStep(15), (Vec2{38.5F, 2 * 79 + 39}));
  EXPECT_EQ(Board::GetPosByStep(17), (Vec2{38.5F, 4 * 79 + 39})) << "floor 2 stands on floor 1";
  // The face is the distance walked: from 30 to 35 is 5. When the new step is smaller than the old
  // one, the difference would be negative, so the new step itself is the face.
  EXPECT_EQ(ActCanbaogeView::DieFace(30, 35), 5);
  EXPECT_EQ(ActCanbaogeView::DieFace(30, 3), 3) << "a step below starts the board again";
}

TEST_F(ActWindows, ThePavilionBoardMakesItsCellsWithinTwelveMillisecondsAFrame) {
  std::vector<Value> cells(40, *Value::ParseTable("{id=5937,count=1}"));
  double now = 0;
  // The replaced clock goes on by 5 ms at each look, which makes the time spent independent of the
  // machine: 5, 10, 15 ms. The handle is declared after now, so the clock is given back before the
  // variable that it refers to ends.
  Handle clock = Clock::OverrideHighPrecision([&] { return now += 0.005; });  // each look costs 5 ms
  // The frame's start is set to 0 to match the replaced clock, since the time spent is measured
  // from it.
  HIGH_TIME_NOW = 0;
  // The size is one floor exactly: 7 cells of 77 make 539, and 4 rows of 79 make 316.
  ActCanbaogeStepBoard board({300, 300}, {539, 316});
  board.SetDataList(cells);
  EXPECT_EQ(board.CellCount(), 3) << "the fourth would start past 12 ms";
  // Dropping the handle brings the real clock back. The replaced one would stay past the limit in
  // the frames that follow.
  clock = {};
  Wait(0.5);
  EXPECT_EQ(board.CellCount(), 40) << "the later frames make the rest";

  // The third floor holds only cells 33 to 40; the board still climbs to it.
  auto root = Node::create();
  board.AddTo(root, 1);
  board.SetArrowNode(Node::create());
  board.SetArrowStep(40, false);
  const Vec2 arrow = board.GetArrow()->getNodeToWorldTransform().apply(Vec2{});
  // The board is centred at 300 and 316 high, so half of it, 158, lies on each side.
  EXPECT_GT(arrow.y, 300 - 158.0F);
  EXPECT_LT(arrow.y, 300 + 158.0F) << "the arrow on the last partial floor stands inside the board";
}

TEST_F(ActWindows, APavilionThrowWalksTheArrowAndARefusedThrowGivesTheButtonsBack) {
  OpenActs({{4, 3}});
  ViewDef("ActCanbaoge").Open();
  Wait(1.5);
  auto& pavilion = ViewOf<ActCanbaogeView>("ActCanbaoge");
  EXPECT_EQ(pavilion.BoardStep(), 0);
  EXPECT_THAT(Texts(), Has("今日剩余免费次数：3"));
  EXPECT_THAT(Texts(), Has("0/10步"));
  Tap("layout_throw_free");
  EXPECT_FALSE(pavilion.IsThrowEnabled());
  // The walk is over when the board stands on the step that the data holds. The check for a step
  // above 0 keeps it from being met before the throw was answered, when both are 0.
  const auto walked = [&] {
    const int step = ActShopQueries::GetCanbaogeData()["step_num"].AsInt();
    return step > 0 && pavilion.BoardStep() == step;
  };
  ASSERT_TRUE(RunUntil(walked, 8)) << "the arrow walks to the step of the data";
  EXPECT_GT(pavilion.BoardStep(), 0);
  EXPECT_TRUE(pavilion.IsThrowEnabled());
  Shot("activity_treasure_pavilion");
  // The buttons come back as the arrow starts to walk; a throw is taken once it stands on the new step.
  for (int i = 0; i < 2; ++i) {
    const int before = ActShopQueries::GetCanbaogeData()["step_num"].AsInt();
    Tap("layout_throw_free");
    ASSERT_TRUE(RunUntil(
        [&] {
          const int step = ActShopQueries::GetCanbaogeData()["step_num"].AsInt();
          // The step must differ from the one before the throw. Without that the old step would
          // match the old data at once and the wait would end early.
          return step != before && pavilion.BoardStep() == step;
        },
        8));
    Wait(0.2);
  }
  // The fourth throw has no free one left and is refused. No new step comes to start the arrow, so
  // the buttons have to come back without it.
  Tap("layout_throw_free");
  EXPECT_FALSE(pavilion.IsThrowEnabled());
  Wait(5.5);
  EXPECT_TRUE(pavilion.IsThrowEnabled()) << "no free throw was left, and the buttons work again";
}

}  // namespace

// The treasure hunt's score tier, whose rows are the hunt page's.
GALLERY(TreasureAwardView) {
  Gm("@actopen 77 3");
  // Replaces the opened activity's configuration by one with a single tier of three awards, so it
  // has to come after the line that opens it.
  Gm("@actcfg 77 {act_id=77,act_name=\"寻宝\",config={integralAward={{needIntegral=100,award={{id=5937,count=2},"
     "{id=338,count=1},{id=345,count=1}}}}}}");
  // Kept beyond this body, as a local view would end with it before the picture is taken.
  Keep<TreasureAwardView>(0, 1).Open();
}

// The first-charge window, with its activity open: over the page of the window of activities that the activity
// belongs to, the first, which covers the HUD, so that no picture shows a HUD with the icons of an activity that the
// common world does not run.
// The role charged 18元 today, in the common set-up, before the activity opened, and spent them.
GALLERY(FirstChargeView) {
  Gm("@actopen 71 3");
  Wait(1.5);
  ViewDef("ActivityBrilliant1").Open();
  // The window below must cover the HUD before the first-charge window opens over it, so the order
  // of the two matters.
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance().IsBackRenderHeld(); }, 3));
  ViewDef("FirstChargeView").Open();
}

// The first charge's activity, of a window of its own, leaves the art of the first window of activities as the
// common world shows it: the charges' window, whose icon and title read 充值活动.
TEST_F(GalleryFirstChargeView, LeavesTheArtOfTheWindowOfActivities) {
  // Read before Open(), which runs the set-up above and opens activity 71.
  const int art = ActivityBrilliantData::GetActViewResId(1);
  EXPECT_EQ(art, 2);
  Open();
  Wait(0.5);
  ASSERT_TRUE(ViewDef("FirstChargeView").IsOpen());
  EXPECT_EQ(ActivityBrilliantData::GetActViewResId(1), art);
  EXPECT_TRUE(ViewManager::Instance().IsBackRenderHeld()) << "over the window, which covers the HUD";
}

// The walk's 购买 buys, and gets the diamonds back before the next picture: the day's purchases go back with them, so
// that every tab's line counts the purchases of the set-up, none.
class GmShopGallery : public Gallery {
 protected:
  void GiveBackThePurchases() {
    // The listener lives as long as its handle, which is kept so that purchases made after this
    // function returns are still given back.
    Keep<Handle>() =
        ActivityBrilliantData::Instance().AddEventListener(ActivityBrilliantData::GM_SHOP_BUY_CHANGE, [this] {
          for (const GmShopBought& bought : ActivityBrilliantData::GetGmShopBuyData()) {
            // Rows already at 0 are skipped, so a change caused by the giving back itself finds
            // nothing more to reset and the chain ends.
            if (bought.count > 0) server().RunGm(role(), "@gmshopbought " + std::to_string(bought.good_id) + " 0");
          }
        });
  }
};

GALLERY_OF(GmShopView, GmShopGallery) {
  Gm("@actopen 37 3");
  Wait(1.5);
  // Registered before the window opens, so that no purchase made in it can come ahead of the
  // listener.
  GiveBackThePurchases();
  ViewDef("GmShopView").Open();
}

TEST_F(GalleryGmShopView, APurchaseIsGivenBackWithItsDiamonds) {
  Open();
  Wait(1);
  ASSERT_THAT(Texts(), Has("今日还可购买5种商品"));
  Tap("btn_buy");
  Wait(1);
  // A purchase would leave 1 here and 4 in the line. Both have to be back at their starting values
  // after the wait.
  EXPECT_EQ(ActShopQueries::GetIndexBuyNum(1), 0);
  EXPECT_THAT(Texts(), Has("今日还可购买5种商品"));
}

// The consumption honour ranks the role by the 18元 that it charged and spent today, in the common set-up, among the
// server's others. The window opens over the town, as the HUD's 跨服活动 icon opens it, which stands beside it on
// the HUD.
GALLERY(CrossServerOperateAct) {
  // One activity for each cross-server model, so that the window shows all three tabs.
  for (const int act_id : {200, 201, 202}) Gm("@actopen " + std::to_string(act_id) + " 3");
  Wait(1.5);
  within_link_ = "CrossServerOperateAct";
  ViewDef("CrossServerOperateAct").Open();
}

}  // namespace tavo
