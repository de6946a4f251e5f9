// The store pages of the activity windows: the treasure cabinet, the refreshable shop and rush purchase, the daily
// rush purchase, the group purchase, the direct purchases, the exchanges, the flash-sale gift's window and the award
// showcase pop-up; and the sandbox's rules for them.
#include "base/clock.h"
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/act_ms_gift.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/activity_show_item.h"
#include "game/activity_brilliant/shop/act_legend_view.h"
#include "game/activity_brilliant/shop/act_shop_view.h"
#include "game/activity_brilliant/shop/act_store_renders.h"
#include "game/activity_brilliant/shop/act_zghd_view.h"
#include "game/activity_brilliant/shop/duihuan_view.h"
#include "game/activity_brilliant/shop/qm_qiang_gou_view.h"
#include "game/activity_brilliant/shop/treasure_cabinet_view.h"
#include "game/bag/bag_data.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/role.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

using testing::ElementsAre;

// ItemAward writes an id and a count as a line of configuration text. Two ids are also typed out
// as literals in the exchange test, 5937 for kPill and 6680 for kOre, so changing one of those
// constants alone would part the bag from what the exchange asks for.
constexpr int kRing = 2;  // items the client knows
constexpr int kPotion = 5938;
constexpr int kPill = 5937;
constexpr int kOre = 6680;
// Orders() counts the sandbox web server's requests for this path, so two equal counts around a
// tap show that the tap started no payment.
constexpr char kPayNotice[] = "/dev/pay.php";

// A node that is absent and a node that is blank both give "", so comparing with a real text also
// proves that the node exists.
std::string TextOf(const UiNodes& page, std::string_view name) {
  const auto text = page.FindNode<XText>(name);
  return text ? text->getString() : "";
}

class StorePages : public Activities {
 protected:
  // Whole seconds of server time, because the records carry their flush times as integers. A test
  // picks how close a refresh is by subtracting: with a period of 60, Now() - 58 leaves about two
  // seconds.
  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }
};

// --- What the pages compute

TEST(StorePageFormulas, PricesDiscountsLimitsAndPictures) {
  // Buy all: the unsold goods' totals by currency, joined by ","; nothing when everything is sold.
  const std::vector<ShelfRow> cabinet = {{.money = 100, .money_type = 3},
                                         {.money = 40, .money_type = 1},
                                         {.money = 30, .money_type = 3, .sign = 1},
                                         {.money = 20, .money_type = 3}};
  // Currency 3 adds up to 100 + 20 = 120; the 30 is left out because its sign marks it as sold.
  // Currency 1 comes second although its number is lower, so the totals are not sorted by currency
  // number.
  EXPECT_EQ(TreasureCabinetView::BuyAllPrice(cabinet), "120钻石,40金币");
  EXPECT_EQ(TreasureCabinetView::BuyAllPrice({{.money = 5, .money_type = 3, .sign = 1}}), "");

  // The rush purchase's discount is capped at 10, and a discount of 0 divides nothing.
  struct Rush {
    int discount;
    int shown;
    // The price before the discount, money * 10 / discount in whole numbers, with the discount
    // capped first: 1000 / 8 = 125, 1000 / 3 = 333 with the remainder dropped, and 12 counts as 10
    // and gives 100. A discount of 0 returns the price itself.
    int64_t full;
  };
  for (const Rush& c : {Rush{8, 8, 125}, Rush{12, 10, 100}, Rush{3, 3, 333}, Rush{0, 0, 100}}) {
    const ShelfRow row{.money = 100, .discount = c.discount};
    EXPECT_EQ(QianggouItemRender::Discount(row), c.shown) << c.discount;
    EXPECT_EQ(QianggouItemRender::FullPrice(row), c.full) << c.discount;
  }
  // The discount is told in tenths of the old price with one decimal: 80 / 100 * 10 reads "8.0".
  // Without an old price there is nothing to divide by, and the text is empty.
  EXPECT_EQ(SecretShopItemRender::DiscountText({.money = 80, .old_money = 100}), "8.0");
  EXPECT_EQ(SecretShopItemRender::DiscountText({.money = 80, .old_money = 0}), "");
  EXPECT_EQ(ActShopView::LuckPercent(35), 35);
  // The luck fills a bar, so a value above the top is held at 100 percent.
  EXPECT_EQ(ActShopView::LuckPercent(130), 100);

  // The exchange's two limits: none, some left, none left.
  const DuihuanRow free{.fullDress = 0, .personal = 0};
  // A limit of 0 means unlimited, not none left. OwnLimit reads fullDress with my_num, and
  // ServerLimit reads personal with all_num, so go by these pairs and not by the field names.
  EXPECT_EQ(DuihuanItemRender::OwnLimit(free), "不限次数");
  EXPECT_EQ(DuihuanItemRender::ServerLimit(free).first, "不限次数");
  // What is shown is the limit less the exchanges made: 5 - 5 = 0 in red, and 5 - 2 = 3 in green
  // below.
  EXPECT_EQ(DuihuanItemRender::OwnLimit({.fullDress = 5, .my_num = 5}), Format("可兑换:{color;%s;0}次", COLORSTR::RED));
  EXPECT_EQ(DuihuanItemRender::OwnLimit({.fullDress = 5, .my_num = 2}),
            Format("可兑换:{color;%s;3}次", COLORSTR::GREEN));
  const auto [text, color] = DuihuanItemRender::ServerLimit({.personal = 10, .all_num = 10});
  EXPECT_EQ(text, "0次");
  EXPECT_EQ(color, COLOR3B::RED);

  // Pictures: the VIP mark, the direct purchase's limit and the group price.
  const ResPath::Folder act = ResPath::GetActivityBrilliant;
  // A two-digit level becomes four pictures: an opening one, one for each digit, and a closing
  // one. Level 0 has a single picture of its own and no digits.
  EXPECT_THAT(QMQiangGouView::QmQianggouItemRender::VipMark(12),
              ElementsAre(act("act_37_4"), act("act_37_lv_1"), act("act_37_lv_2"), act("act_37_2")));
  EXPECT_THAT(QMQiangGouView::QmQianggouItemRender::VipMark(0), ElementsAre(act("act_37_1")));
  EXPECT_TRUE(LegendItemRender::LimitPictures(0).empty());
  EXPECT_THAT(
      LegendItemRender::LimitPictures(3),
      ElementsAre(ResPath::GetCommon("num_10_xg"), ResPath::GetCommon("num_10_3"), ResPath::GetCommon("num_10_c")));
  // One picture for each digit of the price, named by the prefix, followed by the tail picture
  // that the caller passes in.
  EXPECT_THAT(ActZGHDView::PricePictures(648, "num_27_", act("act_102_1")),
              ElementsAre(ResPath::GetCommon("num_27_6"), ResPath::GetCommon("num_27_4"),
                          ResPath::GetCommon("num_27_8"), act("act_102_1")));
  // The charge type joins the activity's id and its cmd_id with "|". An absent cmd_id is written
  // as 0, so the text keeps both halves.
  EXPECT_EQ(LegendItemRender::ChargeType({.act_id = 92}), "92|0") << "a missing cmd_id still pays";
}

// Bad input: configurations of the wrong shape, records without their fields, divisors of 0.
TEST_F(StorePages, EveryPageShowsWhatItCanOfAnEmptyOrMisshapenConfiguration) {
  TestNet net;
  const std::vector<int> acts = {97, 76, 63, 67, 99, 92, 19, 20, 58};
  std::vector<std::pair<int, std::string>> configs;
  for (const int act_id : acts) {
    // Every key here has a type or value that a page could trip over: an award that is a number, a
    // discount of 0 that would be a divisor, a pay list and a pool that are not tables, a refresh
    // period of 0. One text serves all the activities, and each page meets the keys it reads.
    configs.push_back({act_id,
                       "{act_name = 'x', config = {items = {{award = 3, discount = 0, money = 5}}, "
                       "grade = {[6] = {award_pool = 4}}, paycfg = 7, exchanges = {{consume = 1}}, "
                       "params = {0, 0, 'a'}, refreshtimes = 2, addMaxLuckyVal = 0}}"});
  }
  Stage(net, configs);
  for (const int act_id : acts) {
    // The records are as bad as the configurations: a number and a string index where item rows
    // belong, a number in place of the charge list, and a string for the sign bits.
    net.Deliver(Data(act_id,
                     "{item_list = {1, {idx = 'b'}}, cabinet_list = {1, 1}, rank_list = {{key = 6, "
                     "sign = 'x'}}, rechaege_data = 5, sign = 'a'}"));
  }
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  for (const int act_id : acts) {
    Window(1).SelectActByActId(act_id);
    Wait(0.3);
    // The check is that the page was built at all; what it draws from such data is left open.
    EXPECT_NE(Window(1).PageOf(act_id), nullptr) << act_id;
  }
  // Keeps the window open for more than a second, so that work the pages do once a second also
  // runs on the bad data.
  Wait(1.5);
}

// --- The treasure cabinet

constexpr char kCabinetConfig[] = R"({act_name = '珍宝阁', pkg_type = 1, config = {params = {60, 0, 20}, items = {
  {award = {%s}, money = 100, money_type = 3, isspecial = 1},
  {award = {%s}, money = 40, money_type = 1},
  {award = {%s}, money = 30, money_type = 3, isspecial = 1},
  {award = {%s}, money = 10, money_type = 3}},
  refreshtimes = {{award = {%s}, times = 5, viplv = 0}, {award = {%s}, times = 2, viplv = 0},
                  {award = {%s}, times = 1, viplv = 9}}}})";

// The awards fill the placeholders by position: four goods, then three refresh rewards. The tests
// count on the prices 100, 40, 30 and 10, of which only the 40 is in currency 1, and on rewards
// that need 5, 2 and 1 refreshes, the last of them VIP level 9 as well.
std::string CabinetConfig() {
  return Format(kCabinetConfig, ItemAward(kRing, 1), ItemAward(kPotion, 2), ItemAward(kPill, 3), ItemAward(kRing, 4),
                ItemAward(kPill, 1), ItemAward(kPotion, 1), ItemAward(kRing, 1));
}

// One page is led through its whole life, and each step starts from the state the last one left.
// Requests of type 4 are operations, told apart by activity_index: 1 buys a slot, 2 buys
// everything, 3 claims a reward. Type 3 asks for the record again.
TEST_F(StorePages, TheCabinetSellsItsSlotsByNumberTotalsBuyAllAndHoldsItsRewardsWhileAClaimTurns) {
  TestNet net;
  Stage(net, {{97, CabinetConfig()}});
  // Ten listed slots, one of them empty: nine goods, of which the grid shows eight. The first is sold.
  net.Deliver(Data(97, Format("{cabinet_list = {1, 0, 2, 3, 4, 1, 2, 3, 4, 1}, sign = 1, flush_times = 3, "
                              "flush_sign = 0, cabinet_flush_time = %d}",
                              Now() - 58)));
  TreasureCabinetView& page = Show<TreasureCabinetView>(1, 97);
  // The list is 1, 0, 2, 3, 4, 1, 2, 3, 4, 1. Slot 2 is empty but keeps its number, and slot 10
  // falls outside the grid of eight.
  EXPECT_THAT(page.SlotIndexes(), ElementsAre(1, 3, 4, 5, 6, 7, 8, 9)) << "slot numbers skip the empty slot";
  // The goods marked isspecial are 1 and 3. Goods 1 lies in slots 1, 6 and 10, goods 3 in slots 4
  // and 8, which makes five entries.
  EXPECT_EQ(page.ShowcaseShown(), 5) << "the featured goods: 1 and 3, three times between them in the list";
  // With 3 refreshes made, a need of 5 reads 3/5, while a need of 1 reads 1/1 and not 3/1.
  EXPECT_THAT(Texts(), Has("3/5次刷新")) << "refreshes made, short of the need";
  EXPECT_THAT(Texts(), Has("1/1次刷新")) << "a reached count shows the need";
  EXPECT_THAT(Texts(), Has("VIP9可领"));
  Shot("act_treasure_cabinet");

  // A sold slot takes no tap; an unsold one asks with its price and sends its slot number.
  net.Take<CSSendActivityBrillantReq>();
  // SelectSlot takes a place in the grid, counted from 0, and not a slot number. Place 0 is slot
  // 1, whose bit is set in sign = 1; place 1 is slot 3, because the empty slot is skipped.
  page.SelectSlot(0);
  EXPECT_THAT(Texts(), testing::Not(Has("是否花费100钻石"))) << "slot 1 is sold";
  page.SelectSlot(1);
  EXPECT_THAT(Texts(), Has("是否花费40金币购买"));
  Tap("btn_OK");
  std::vector<CSSendActivityBrillantReq> buys = ActRequests(net, 97, 4);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].activity_index, 1);
  EXPECT_EQ(buys[0].act_tag, 3) << "the slot's number";

  // Buy all totals every unsold goods, those past the grid too.
  Tap("btn_63_all_buy");
  // Slots 3 to 10 are unsold. Currency 3 gives 30 + 10 + 100 + 30 + 10 + 100 = 280 and currency 1
  // gives 40 + 40 = 80. The last 100 is slot 10, which the grid does not show, so a total over the
  // grid alone would read 180.
  EXPECT_THAT(Texts(), Has("是否花费280钻石,80金币购买珍宝阁内全部宝物"));
  Tap("btn_OK");
  buys = ActRequests(net, 97, 4);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].activity_index, 2);

  // A claim short of refreshes does nothing; one without the VIP level is sent and holds nothing.
  page.SelectReward(false, 0);
  EXPECT_TRUE(ActRequests(net, 97, 4).empty());
  // The first argument chooses the list with VIP rewards, the second a place in it. The request
  // names the reward by its place in the configuration, so the first VIP reward goes out as 3.
  page.SelectReward(true, 0);
  std::vector<CSSendActivityBrillantReq> claims = ActRequests(net, 97, 4);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].act_tag, 3);
  EXPECT_FALSE(page.RewardListsHeld());

  // Within the VIP level the row turns over, and the lists wait for the turn before they take the claim.
  page.SelectReward(false, 1);
  claims = ActRequests(net, 97, 4);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].activity_index, 3);
  EXPECT_EQ(claims[0].act_tag, 2);
  EXPECT_TRUE(page.RewardListsHeld());
  // The answer to the claim comes while the row is still turning. sign = 3 sets the bits of both
  // slots and so sells the whole cabinet, which the buy-all step below relies on, and flush_sign =
  // 2 is the bit of the second reward.
  net.Deliver(Data(97, Format("{cabinet_list = {1, 2}, sign = 3, flush_times = 3, flush_sign = 2, "
                              "cabinet_flush_time = %d}",
                              Now() - 58)));
  // Short enough to look while the row turns; the wait of a second further down outlasts the turn.
  // If the turn gets longer or shorter, both waits must still fall on their own side of its end.
  Wait(0.2);
  EXPECT_THAT(page.SlotIndexes(), ElementsAre(1, 2)) << "the cabinet follows the data while the lists wait";
  EXPECT_TRUE(page.RewardListsHeld());
  Wait(1);
  EXPECT_FALSE(page.RewardListsHeld());

  // Everything sold: buy all says so and opens nothing.
  Tap("btn_63_all_buy");
  EXPECT_THAT(Texts(), Has("宝物已全部售罄"));
  EXPECT_TRUE(ActRequests(net, 97, 4).empty());

  // The refresh is due: the page asks for the data once a second until the time moves on.
  Wait(3);
  // The last record was stamped 58 seconds back with a period of 60, so the time has run out by
  // now. No new record is delivered, and the requests therefore repeat.
  EXPECT_GE(ActRequests(net, 97, 3).size(), 2u);
  // Nothing is left to claim: reward 1 needs 5 refreshes and has 3, reward 2 is taken, and reward
  // 3 asks for a VIP level the role lacks.
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantZBG"), 0);
}

// The framework drops the configurations with each open list; a page built before follows the one that comes next.
TEST_F(StorePages, TheCabinetCountsDownByTheConfigurationThatCameAfterIt) {
  TestNet net;
  Stage(net, {{97, CabinetConfig()}});
  net.Deliver(Data(97, Format("{cabinet_list = {1}, cabinet_flush_time = %d}", Now())));
  TreasureCabinetView& page = Show<TreasureCabinetView>(1, 97);
  // value_or(0) turns a missing countdown into a failure, since 0 is not within 5 of 60. The slack
  // covers the time that opening the window takes.
  EXPECT_NEAR(TreasureCabinetView::SecondsToRefresh().value_or(0), 60, 5);
  // After a new open list there is no configuration to take the period from, so the countdown has
  // no value, which is different from 0 seconds left.
  net.Deliver(List({{97, 3}}));
  EXPECT_FALSE(TreasureCabinetView::SecondsToRefresh());
  std::string config = CabinetConfig();
  // The replaced text must match kCabinetConfig letter for letter and is 11 characters long. When
  // the params there change, this line has to follow.
  config.replace(config.find("{60, 0, 20}"), 11, "{7200, 0, 20}");
  net.Deliver(Config(97, config));
  net.Deliver(Data(97, Format("{cabinet_list = {1}, cabinet_flush_time = %d}", Now())));
  Wait(1.2);
  // A little over a second has gone from 7200, so the text starts with one hour. A page that had
  // kept the first period of 60 seconds could not show an hour.
  EXPECT_THAT(TextOf(page, "lbl_63_flush_time"), testing::StartsWith("1小时")) << TextOf(page, "lbl_63_flush_time");
}

// --- The refreshable shop and the rush purchase

TEST_F(StorePages, TheShopCountsItsRefreshesAndLuckAndTheRushPurchaseStampsWhatIsSold) {
  TestNet net;
  Stage(net, {{76, "{act_name = 's', pkg_type = 1, config = {params = {60, 0}, maxRefreshTms = 5, items = {{award = {" +
                       ItemAward(kRing, 1) + "}, money = 80, money_old = 100, money_type = 3}, {award = {" +
                       ItemAward(kPill, 1) + "}, money = 10, money_old = 20, money_type = 3}}}}"},
              {63, "{act_name = 'q', pkg_type = 1, config = {params = {60, 0}, items = {{award = {" +
                       ItemAward(kRing, 1) + "}, money = 100, discount = 12, money_type = 3}, {award = {" +
                       ItemAward(kPill, 1) + "}, money = 50, discount = 5, money_type = 3}}}}"}});
  // sign = 2 sets the second bit, so the second goods is sold. flush_num = 5 uses up all of
  // maxRefreshTms = 5, which is why the page shows 0 refreshes left.
  net.Deliver(Data(76, Format("{item_list = {1, 2}, sign = 2, flush_time = %d, flush_num = 5, luck_num = 40}", Now())));
  net.Deliver(Data(63, Format("{item_list = {2, 1}, sign = 1, flush_time = %d}", Now() - 59)));
  ActShopView& shop = Show<ActShopView>(1, 76);
  EXPECT_THAT(Texts(), Has("剩余刷新次数:0"));
  EXPECT_THAT(Texts(), Has("200元宝刷新")) << "no price configured";
  EXPECT_EQ(TextOf(shop, "pro_num"), "40/100");
  EXPECT_THAT(Texts(), Has("8.0"));
  // The number and the character after it are separate texts, so the character must turn up once
  // for each of the two goods.
  EXPECT_EQ(std::ranges::count(Texts(), std::string("折")), 2) << "each discount reads as one";
  EXPECT_THAT(Texts(), Has("已售罄")) << "the second goods is sold";
  Shot("act_refresh_shop");
  net.Take<CSSendActivityBrillantReq>();
  Tap("btn_shop_flush");
  EXPECT_THAT(Texts(), Has("是否花费200钻石")) << "no refreshes left, and the dialog still opens";
  Tap("btn_OK");
  EXPECT_EQ(ActRequests(net, 76, 4).size(), 1u);

  Show<QiangGouView>(1, 63);
  EXPECT_THAT(Texts(), Has("10")) << "a discount of 12 shows 10";
  // The bits of sign follow the places in item_list and not the goods' numbers: the list is 2, 1,
  // and bit one marks its first entry, goods 2.
  EXPECT_EQ(ActShopQueries::GetQianggouItemList()[0].sign, 1);
  Shot("act_rush_purchase");
  net.Take<CSSendActivityBrillantReq>();
  // The stock was stamped 59 seconds back with a period of 60, so it falls due about a second into
  // this wait.
  Wait(2.5);
  EXPECT_GE(ActRequests(net, 63, 3).size(), 1u) << "the restock is due";
  Tap("btn_flush_buy");
  // With the price configured as 0 this page asks for 0, while the refreshable shop above falls
  // back to 200 for the same configuration.
  EXPECT_THAT(Texts(), Has("是否花费0钻石")) << "no price configured";
}

// --- The daily rush purchase

TEST_F(StorePages, TheDailyRushPurchasePutsSoldOutGoodsLastAndKeepsItsScroll) {
  TestNet net;
  const std::string goods =
      "{award = {" + ItemAward(kRing, 1) + "}, money_value = 30, original_price = 60, Maxtimes = %d}";
  // The goods are listed by day. Day 1 is an empty table and the record says act_day = 2, so a
  // page that ignored the day would have no goods.
  Stage(net,
        {{67, "{act_name = 'm', pkg_type = 1, config = {items = {{}, {" + Format(goods, 3) + ", " + Format(goods, 1) +
                  ", " + Format(goods, 2) + ", " + Format(goods, 1) + ", " + Format(goods, 1) + "}}}}"}});
  // Remaining purchases 3, 0, 1, -1, 0 and a goods that is not configured.
  net.Deliver(Data(67,
                   "{act_day = 2, item_list = {{idx = 1, spare_times = 0}, {idx = 2, spare_times = 1}, "
                   "{idx = 3, spare_times = 1}, {idx = 4, spare_times = 2}, {idx = 5, spare_times = 1}, "
                   "{idx = 9}}}"));
  std::vector<int> order;
  for (const QMQiangGouView::Row& row : QMQiangGouView::Rows()) order.push_back(row.index);
  // The record's spare_times counts purchases made, so what remains is Maxtimes less that number.
  // Rows 1 and 3 can be bought and keep their order. The others follow from the highest remainder
  // down: 2, 5 and 6 with 0, then 4 with 1 - 2 = -1.
  EXPECT_THAT(order, ElementsAre(1, 3, 2, 5, 6, 4)) << "buyable in record order, then the most left";
  EXPECT_EQ(QMQiangGouView::Rows()[4].Remaining(), 0) << "a missing goods is an empty row, sold out";
  Show<QMQiangGouView>(1, 67);
  EXPECT_THAT(Texts(), Has("剩余次数：3"));
  Shot("act_daily_rush");
}

// --- The group purchase

constexpr char kGroupConfig[] = R"({act_name = 'z', pkg_type = 1, act_desc = '团购', config = {group_buy_rmb = 648,
  grade = {[6] = {svipexp = 60, award_pool = {{%s, %s, %s}, {%s, %s, %s}}}, [30] = {svipexp = 300}}}})";

// The record tells a gift's state as 2 for paid and waiting to be claimed, and 3 for claimed and
// waiting for its refresh. Its left_time is a span in seconds, which the page turns into a moment
// when the record arrives.
TEST_F(StorePages, TheGroupPurchaseShowsTheServersPicksAndSellsTheSetOnlyWhileEveryGiftIsFresh) {
  TestNet net;
  Stage(net, {{99, Format(kGroupConfig, ItemAward(kRing, 1), ItemAward(kRing, 2), ItemAward(kRing, 3),
                          ItemAward(kPill, 1), ItemAward(kPill, 2), ItemAward(kPill, 3))}});
  // Gift 6: pool 1's pick 2, pool 2's pick 3; bought, so no countdown. Gift 30: claimed, refreshed in 5 seconds.
  net.Deliver(Data(99,
                   "{rank_list = {{key = 30, state = 3, sign = 0, left_time = 5}, "
                   "{key = 6, state = 2, sign = 770, left_time = 100}}}"));
  const std::vector<ActZGHDView::Gift> gifts = ActZGHDView::Gifts();
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(gifts[0].key, 6) << "by key";
  const std::vector<Award> picked = ActZGHDView::GearRender::PickedAwards(gifts[0]);
  // The picks are packed into sign, one byte for each pool: 770 = 3 * 256 + 2, so pool 1 gives its
  // second award and pool 2 its third. The counts 2 and 3 below tell which awards were chosen.
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0].count, 2);
  EXPECT_EQ(picked[1].count, 3);
  EXPECT_EQ(picked[1].id, kPill);
  EXPECT_TRUE(ActZGHDView::GearRender::PickedAwards(gifts[1]).empty()) << "a grade without pools";
  // Gift 6 alone waits to be claimed; a gift that waits for its refresh adds nothing to the count.
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrillianZGHD"), 1);

  Show<ActZGHDView>(1, 99);
  EXPECT_THAT(Texts(), Has("会员经验+60"));
  EXPECT_EQ(std::ranges::count(Texts(), std::string("团购")), 1) << "the page's own top says the description once";
  EXPECT_THAT(Texts(), Has("后刷新")) << "only the claimed gift counts down";
  Shot("act_group_purchase");
  // The set cannot be bought while a gift waits for its refresh, so this tap brings up the notice.
  Tap("layout_1");
  EXPECT_THAT(Texts(), Has("有礼包未刷新,请刷新后再进行团购"));

  // A redraw of the same record counts from the record's coming, not from the redraw.
  const double due = ActZGHDView::Gifts()[1].left_time;
  Wait(2);
  // Exact equality holds because left_time in a Gift is a fixed moment. Were it worked out again
  // from the span at each read, it would have moved by the two seconds just waited.
  EXPECT_DOUBLE_EQ(ActZGHDView::Gifts()[1].left_time, due);

  // The claimed gift's countdown ends with a request for the data.
  net.Take<CSSendActivityBrillantReq>();
  Wait(4);
  // Together with the two seconds above, six have passed since the record came with left_time = 5.
  EXPECT_GE(ActRequests(net, 99, 3).size(), 1u);
  EXPECT_THAT(Texts(), testing::Not(Has("后刷新")));
}

// --- The direct purchases

TEST_F(StorePages, DirectOffersSellWhatIsLeftFirstAndTheMultiplesByPrice) {
  TestNet net;
  const std::string gift = "{rmb = %d, max_tms = %d, giftName = '礼包%d', awards = {" + ItemAward(kRing, 1) + "}}";
  Stage(net, {{92, "{act_name = 'x', pkg_type = 1, config = {paycfg = {" + Format(gift, 6, 1, 1) + ", " +
                       Format(gift, 30, 2, 2) + ", " + Format(gift, 98, 0, 3) + "}}}"},
              {19,
               "{act_name = 'd', pkg_type = 1, config = {{rmb = 30, max_tms = 2, zs_count = 900, mult_count = 3}, "
               "{rmb = 6, max_tms = 3, zs_count = 120, mult_count = 2}, "
               "{rmb = 98, max_tms = 1, zs_count = 3920, mult_count = 4}}}"}});
  // Entries match the offers by place. Only the first is given, so offers 2 and 3 count as not
  // bought at all.
  net.Deliver(Data(92, "{rechaege_data = {{zs_num = 1, change_time = 1}}}"));
  net.Deliver(Data(19, "{rechaege_data = {{zs_num = 1, change_time = 1}}}"));
  std::vector<int> offers;
  for (const ZhigouGift& row : ActShopQueries::GetZhigouData()) offers.push_back(row.index);
  EXPECT_THAT(offers, ElementsAre(2, 1, 3)) << "offer 1 is sold out, and 3 allows none";
  std::vector<int64_t> prices;
  for (const FanliGear& row : ActShopQueries::GetFanliData()) prices.push_back(row.rmb_num);
  // The charges are sorted by price although the configuration lists 30 first. The purchase counts
  // still go by the configured place, so the one purchase belongs to the 30 yuan charge and not to
  // the 6 yuan one at the top.
  EXPECT_THAT(prices, ElementsAre(6, 30, 98));
  Show<ActLegendView>(1, 92);
  EXPECT_THAT(Texts(), Has("30元购买"));
  EXPECT_THAT(Texts(), Has("剩余时间："));
  Shot("act_direct_purchase");
  Show<MagicalComeView>(1, 19);
  EXPECT_THAT(Texts(), Has("充值6元"));
  EXPECT_THAT(Texts(), Has("剩余次数：1")) << "the 30 yuan charge has one of two left";
  Shot("act_charge_multiple");
}

// --- The exchanges

TEST_F(StorePages, TheHolidayExchangeAsksForTheSumOfAnItemAndFollowsTheBag) {
  TestNet net;
  Stage(net, {{58,
               "{act_name = 'j', pkg_type = 1, config = {exchanges = {{consume = {{id = 6680, count = 3}, "
               "{id = 6680, count = 2}}, award = {" +
                   ItemAward(kRing, 1) + "}}}}}"},
              {20, "{act_name = 'h', pkg_type = 1, config = {{item_id = 5937, cost = 10, award = {" +
                       ItemAward(kRing, 1) + "}, fullDress = 0, personal = 0}, {item_id = 5937, cost = 30, award = {" +
                       ItemAward(kRing, 1) + "}, fullDress = 5, personal = 10}}}"}});
  net.Deliver(Data(58, "{}"));
  // The first row has no limits. The second has used up both of its own, 5 of 5 and 10 of 10, and
  // costs more than the 20 points held.
  net.Deliver(Data(20, "{mine_num = 20, num_list = {0, 5}, num_2_list = {0, 10}}"));
  Give(kOre, 4);
  Wait(0.5);
  std::optional<std::vector<JieriRow>> rows = ActShopQueries::GetJieriItemList();
  ASSERT_TRUE(rows && rows->size() == 1);
  // The same item is asked for twice, 3 and 2. Four are enough for either line taken alone, so
  // only adding the lines up gives the right answer. The cells still compare line by line, as the
  // texts below show.
  EXPECT_FALSE(rows->front().can_lingqu) << "4 held, 5 asked for in all";
  JieRiView& holiday = Show<JieRiView>(1, 58);
  EXPECT_THAT(Texts(), Has("4/3"));
  EXPECT_THAT(Texts(), Has("4/2")) << "each cell is green by its own count";
  Shot("act_holiday_exchange");
  Give(kOre, 1);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("5/3")) << "the bag's change redraws the page";
  (void)holiday;

  Show<DuiHuanView>(1, 20);
  EXPECT_THAT(Texts(), Has("不限次数"));
  EXPECT_THAT(Texts(), Has("当前拥有："));
  Shot("act_points_exchange");
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantDuihuan"), 1) << "20 points reach the first row";
}

// --- The flash-sale gift's window

TEST_F(StorePages, TheFlashSaleWindowSellsTheFirstLevelNotBoughtAndClosesWhenAllAre) {
  TestNet net;
  // The award table holds three lists, and the role's profession picks one. Their lengths differ,
  // 3 items in the first and 1 in the others, so the number of items shows which list was taken.
  const std::string level = "{money = {type = 15, count = %d}, award = {{" + ItemAward(kRing, 1) + ", " +
                            ItemAward(kPill, 2) + ", " + ItemAward(kPotion, 3) + "}, {" + ItemAward(kRing, 1) + "}, {" +
                            ItemAward(kRing, 1) + "}}}";
  Stage(net, {{56, "{act_name = 'g', config = {GiftLevels = {" + Format(level, 60) + ", " + Format(level, 180) + ", " +
                       Format(level, 480) + "}}}"}});
  net.Deliver(Data(56, "{}"));
  ASSERT_NE(ActMsGift::Find(), nullptr);
  ActMsGiftView& window = ActMsGift::Instance().View();
  window.Open();
  Wait(1);
  EXPECT_EQ(TextOf(window, "lbl_gold_num"), "60") << "no sign: the first level";
  net.Take<CSSendActivityBrillantReq>();
  Tap("btn_buy");
  std::vector<CSSendActivityBrillantReq> buys = ActRequests(net, 56, 4);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].activity_index, 1);

  // sign holds one bit for each level bought. 3 covers levels 1 and 2, so the window moves on to
  // level 3 at 480, and 7 further down covers all three.
  net.Deliver(Data(56, "{sign = 3}"));
  Wait(0.2);
  EXPECT_EQ(TextOf(window, "lbl_gold_num"), "480");
  const int prof = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF));
  EXPECT_EQ(ActMsGiftView::LevelAwards(3, prof).size(), prof == 1 ? 3u : 1u);
  Shot("act_flash_sale_window");
  Tap("btn_buy");
  buys = ActRequests(net, 56, 4);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].activity_index, 3);

  net.Deliver(Data(56, "{sign = 7}"));
  Wait(0.2);
  EXPECT_FALSE(window.IsOpen()) << "every level is bought";
  // Closing must not look up a fourth level, so the price drawn last stays in place.
  EXPECT_EQ(TextOf(window, "lbl_gold_num"), "480") << "the last level stays drawn";
}

// --- The award showcase

TEST_F(StorePages, TheShowcaseFillsItsGridFromTheListItIsFlushedWith) {
  ActivityShowItem popup;
  popup.Open();
  Wait(0.5);
  Value list = Value::Array();
  for (int k = 1; k <= 3; ++k) list.Push(Value::Object({{"id", kRing}, {"count", k}, {"bind", 1}}));
  popup.Flush(0, "all", Value::Object({{"show_list", list}}));
  Wait(0.2);
  std::vector<std::optional<int>> ids = popup.ShownIds();
  // The grid reports all fifteen cells, with an empty optional for a cell without an item.
  ASSERT_EQ(ids.size(), 15u);
  EXPECT_EQ(std::ranges::count(ids, std::optional(kRing)), 3);
  EXPECT_EQ(ids[2], kRing);
  EXPECT_EQ(ids[3], std::nullopt);
  Shot("act_award_showcase");
  popup.Flush();
  Wait(0.2);
  EXPECT_EQ(std::ranges::count(popup.ShownIds(), std::optional(kRing)), 3) << "a flush without a list";
  // The list grows from 3 to 23 entries. The first 15 fit, so the 3 rings stay and 12 of the 20
  // pills are shown.
  for (int k = 0; k < 20; ++k) list.Push(Value::Object({{"id", kPill}, {"count", 1}}));
  popup.SetDataList(list);
  EXPECT_EQ(std::ranges::count(popup.ShownIds(), std::optional(kPill)), 12) << "fifteen at most";
}

}  // namespace

// --- The sandbox's rules, through the real road

namespace {

// Fixture for the tests in which the sandbox answers: activities are opened by GM lines and
// requests go out through ActivityReq. Replies take a while, so the tests wait for a state with
// RunUntil and do not read it right after a request.
class StorePageRules : public Activities {
 protected:
  // The command id matters to payments, whose charge type repeats it: an activity opened with 4 is
  // charged as "92|4". The pause lets the configuration and the record arrive before a test reads
  // them.
  void Open(int act_id, int cmd_id = 3) {
    Gm(Format("@actopen %d %d", act_id, cmd_id));
    Wait(1.5);
  }
  static const Value& DataOf(int act_id) { return ActivityBrilliantData::GetActData(act_id); }
  size_t Orders() { return sandbox().web().Requests(kPayNotice).size(); }
};

TEST_F(StorePageRules, ShelvesSellOnceARefreshCostsAndCountsAndRewardsNeedTheirRefreshes) {
  for (const int type : {0, 1, 2, 3}) Gm(Format("@addmoney %d 60000", type));
  for (const int act_id : {97, 76, 63}) Open(act_id);
  ASSERT_EQ(ActShopQueries::GetCabinetItemList()->size(), 8u);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 1, 1);
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetCabinetItemList()->front().sign == 1; }, 5));
  // This claim goes out ahead of the refresh, so flush_sign still being 0 once the refresh has
  // come through shows that the claim was refused and not kept for later.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 3, 1);  // one refresh needed, none made
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 0);
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetZBGFlushTimes() == 1; }, 5));
  EXPECT_EQ(DataOf(97)["flush_sign"].AsInt(), 0);
  EXPECT_EQ(ActShopQueries::GetCabinetItemList()->front().sign, 0) << "restocked";
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 3, 1);
  ASSERT_TRUE(RunUntil([] { return DataOf(97)["flush_sign"].AsInt() == 1; }, 5));
  // Operation 2 buys all that is unsold. An empty total is the sign that nothing is left, as in
  // the price test at the top.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 2);
  ASSERT_TRUE(
      RunUntil([] { return TreasureCabinetView::BuyAllPrice(*ActShopQueries::GetCabinetItemList()).empty(); }, 5));

  // The shop: a bought goods stays sold, a paid refresh counts and adds luck.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SHOP, 2);
  ASSERT_TRUE(RunUntil([] { return (*ActShopQueries::GetShopItemList())[1].sign == 1; }, 5));
  // Buys the goods that was just sold. No answer changes the state here, so the test waits a fixed
  // second before it goes on to the refresh.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SHOP, 2);
  Wait(1);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SHOP, 0);
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetShopFlushNum(76) == 1; }, 5));
  EXPECT_EQ(ActShopQueries::GetLuckyValue(76), 10);
  EXPECT_EQ((*ActShopQueries::GetShopItemList())[1].sign, 0);

  // The rush purchase sells at its price, once.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::QG, 1);
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetQianggouItemList()[0].sign == 1; }, 5));

  // Past its flush time a stock is drawn again, unsold, when the page asks for it.
  const int64_t drawn = DataOf(97)["cabinet_flush_time"].AsInt64();
  // Moves the clock past the stocks' flush times. The new stock is drawn when the record is asked
  // for, so the two type 3 requests must come after this line.
  Gm("@time 15:00");
  ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::ZBG);
  ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::QG);
  ASSERT_TRUE(RunUntil([&] { return DataOf(97)["cabinet_flush_time"].AsInt64() > drawn; }, 5));
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetQianggouItemList()[0].sign == 0; }, 5));
  EXPECT_EQ(ActShopQueries::GetZBGFlushTimes(), 1) << "a restock by time is no paid refresh";
}

TEST_F(StorePageRules, GiftsAndOffersArePaidOnTheRechargeRoadAndExchangesSpendTheirPoints) {
  Gm("@addmoney 3 60000");
  for (const int act_id : {99, 92, 19}) Open(act_id, 4);
  for (const int act_id : {20, 67, 58}) Open(act_id);

  // A gift is paid, claimed, and then waits for its refresh; the set is sold only while every gift is fresh.
  ASSERT_EQ(ActZGHDView::Gifts().size(), 3u);
  // The charge names a price and the activity, and 6 is also the key of the gift that turns to
  // state 2 below.
  ChongzhiCtrl::ActivityCharge(6, ActZGHDView::ChargeType());
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([] { return ActZGHDView::Gifts()[0].state == 2; }, 5));
  const auto buyers = [] {
    for (const Value* gift : ActQuery::EntriesOf(DataOf(99)["rank_list"])) {
      if ((*gift)["key"].AsInt() == 6) return (*gift)["buyers"].AsInt();
    }
    return 0;
  };
  EXPECT_GE(buyers(), 1) << "the role is among the gift's buyers";
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZGHD, 6);
  ASSERT_TRUE(RunUntil([] { return ActZGHDView::Gifts()[0].state == 3; }, 5));
  // left_time is a moment on the client's clock, so it is compared with the present time plus a
  // span.
  EXPECT_GT(ActZGHDView::Gifts()[0].left_time, Status::NowTime + 3000);
  // The payment above has already placed its order, so the check compares with this count and not
  // with 0.
  const size_t orders = Orders();
  ViewDef("ActivityBrilliant5").Open();
  Wait(1.5);
  Window(5).SelectActByActId(99);
  Wait(0.5);
  Tap("layout_1");
  Wait(1);
  EXPECT_EQ(Orders(), orders) << "gift 6 waits for its refresh";

  // The direct purchase counts each offer against its limit.
  ChongzhiCtrl::ActivityCharge(6, "92|4");
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetXsGearTime(1) == 1; }, 5));
  // The charge type is made of the activity and the command id it was opened with, so the 4 must
  // agree with the Open calls at the top of this test.
  ChongzhiCtrl::ActivityCharge(30, "19|4");
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([] { return ActShopQueries::GetGearTime(1) == 1; }, 5));

  // Points come by the GM line; an exchange spends them within its limit.
  Gm("@actpoints 50");
  ASSERT_TRUE(RunUntil([] { return DataOf(20)["mine_num"].AsInt() == 50; }, 5));
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DH, 4);  // 200 points: too dear
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DH, 2);
  // Row 2 costs 30, and 50 - 30 = 20 is left. This also shows that the dear row before it took
  // nothing.
  ASSERT_TRUE(RunUntil([] { return DataOf(20)["mine_num"].AsInt() == 20; }, 5));
  EXPECT_EQ(ActShopQueries::GetDuihuanItemList()[1].my_num, 1);

  // The day's goods are bought up to their limit, on their own day only.
  const int day = DataOf(67)["act_day"].AsInt();
  // The tag carries the day the buyer means. One purchase uses up goods 3, which moves it to the
  // end of the rows; the same kind of request for the next day changes nothing.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::QMQG, 3, day);
  ASSERT_TRUE(RunUntil([] { return QMQiangGouView::Rows().back().index == 3; }, 5)) << "sold out goes last";
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::QMQG, 1, day + 1);
  Wait(1);
  EXPECT_EQ(QMQiangGouView::Rows().front().buy_num, 0);

  // A holiday exchange takes the festival items it asks for.
  constexpr int kLantern = 6690;
  Gm("@additem 6690 5");
  Wait(0.5);
  const auto held = [] { return BagData::Instance().GetItemNumInBagById(kLantern); };
  // The role may already hold some of the item, so the cost is checked as a difference of 5 and
  // not as a final count.
  const double before = held();
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JR, 1);
  ASSERT_TRUE(RunUntil([&] { return held() == before - 5; }, 5));
}

}  // namespace
}  // namespace tavo
