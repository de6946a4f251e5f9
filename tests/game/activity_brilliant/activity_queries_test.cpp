/*
 * Checks the activity queries, reminder rules and draw state against configuration tables and
 * server records written inline as table text. A test first stages the activities with their
 * configuration through a TestNet, then delivers records for them, and then asks the static query
 * classes, which read the state those messages left behind. The order of deliveries therefore
 * matters: an assertion describes the latest record and configuration, and several tests query
 * before the first record to pin down the defaults. Most expected values follow from small bit
 * masks, one-based positions and sort rules, so the numbers in a record and the rows expected from
 * it have to be changed together.
 */
#include <set>

#include "base/format.h"
#include "config/client_global_cfg.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/god_furnace/god_furnace_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reduces rows to their index field in the order given, so one ElementsAre checks both which rows
// a query kept and how it sorted them. Row needs a member named index that converts to int. The
// numbers are copied out, which lets callers pass the content of a temporary optional directly.
template <typename Row>
std::vector<int> IndexesOf(const std::vector<Row>& rows) {
  std::vector<int> indexes;
  for (const Row& row : rows) indexes.push_back(row.index);
  return indexes;
}

// --- Shops, exchanges and gifts

// The fault of the skipped shelf slot: each row keeps the bought mark of its own shelf position.
TEST_F(Activities, ShelfRowsAreMarkedByTheirShelfPosition) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::SHOP), R"({act_name = 's', config = {items = {
                  {award = {{id = 11, count = 1}}, money = 80, money_old = 100, money_type = 3},
                  {award = {{id = 12, count = 1}}, money = 75, money_old = 90, money_type = 3}}}})"},
              {ActNum(ACT_ID::THLB), R"({act_name = 't', config = {items = {
                  {award = {{id = 21, count = 1}}, money = 0, paypoint = 30}}}})"}});
  // The three entries are shelf positions 1 to 3, and each value names a configured item. Position
  // 1 asks for item 9, which the two-item configuration lacks, so its row is dropped while
  // positions 2 and 3 keep their numbers. The mask 4 is binary 100: position p reads bit p - 1, so
  // position 2 is unmarked and position 3 is marked.
  net.Deliver(Data(ActNum(ACT_ID::SHOP), "{item_list = {9, 1, 2}, sign = 4}"));
  net.Deliver(Data(ActNum(ACT_ID::THLB), "{thlb_buy_times_list = {1}, money_44_spot = 12, sign = 1}"));

  const auto shop = ActShopQueries::GetShopItemList();
  // The ASSERT forms leave the test at once, so the dereferences and fixed subscripts below run
  // only on a list that exists and has the right length.
  ASSERT_TRUE(shop);
  ASSERT_EQ(shop->size(), 2u) << "position 1 holds no configured goods";
  EXPECT_EQ((*shop)[0].index, 2);
  EXPECT_EQ((*shop)[0].sign, 0) << "bit 1 is clear, though it is the first row";
  EXPECT_EQ((*shop)[1].index, 3);
  EXPECT_EQ((*shop)[1].sign, 1) << "bit 2, its shelf position's";
  // Position 3 holds item 2, so the old price comes from the second configured item. The item is
  // looked up by the shelf's value, while the mark is looked up by the position.
  EXPECT_EQ((*shop)[1].old_money, 90);

  const auto offers = ActShopQueries::GetTHlibaoItemList();
  ASSERT_TRUE(offers);
  EXPECT_EQ(offers->money_44_spot, 12);
  ASSERT_EQ(offers->rows.size(), 1u);
  EXPECT_EQ(offers->rows[0].paypoint, 30);
  EXPECT_EQ(offers->rows[0].sign, 1);
  EXPECT_FALSE(ActShopQueries::GetCabinetItemList()) << "without a configuration, nothing";

  // The cabinet's refresh rewards: the claimed after the others whatever their VIP level, the lower level first.
  Stage(net, {{ActNum(ACT_ID::ZBG), R"({act_name = 'z', config = {items = {{award = {{id = 11, count = 1}}}},
                  refreshtimes = {{viplv = 3}, {viplv = 1}, {viplv = 0}, {viplv = 2}}, params = {0, 0, 50}}})"}});
  // The mask 2 is binary 10, so refresh reward 2 is claimed. Of the rewards with a VIP level, 4
  // (level 2) and 1 (level 3) come first by level, and 2 (level 1) falls behind them as claimed.
  // Reward 3 has level 0 and therefore belongs to the common list. In cabinet_list the 0 marks an
  // empty slot and the 1 in slot 2 names the single configured item.
  net.Deliver(Data(ActNum(ACT_ID::ZBG), "{flush_sign = 2, cabinet_list = {0, 1}}"));
  EXPECT_THAT(IndexesOf(*ActShopQueries::GetCabinetVipList()), ElementsAre(4, 1, 2));
  EXPECT_THAT(IndexesOf(*ActShopQueries::GetCabinetCommonList()), ElementsAre(3));
  EXPECT_EQ(ActShopQueries::GetZBGFlushCost(), 50);
  EXPECT_THAT(IndexesOf(*ActShopQueries::GetCabinetItemList()), ElementsAre(2)) << "slot 1 holds nothing";
}

TEST_F(Activities, GiftPacksCountTheirLevelsAndRealMoneyOffersTheirPurchases) {
  TestNet net;
  // Four price levels shared by all three gifts, so that differing answers can come only from the
  // bought bits and not from the prices.
  const char* four =
      "{{money = {type = 3, count = 10}}, {money = {type = 3, count = 20}}, "
      "{money = {type = 3, count = 30}}, {money = {type = 3, count = 40}, award = {{id = 7, count = 1}}}}";
  Stage(net, {{ActNum(ACT_ID::THGIFT),
               Format("{act_name = 'g', config = {{id = 1, giftName = 'a', GiftLevels = %s}, "
                      "{id = 2, giftName = 'b', GiftLevels = %s}, {id = 3, giftName = 'c', GiftLevels = %s}}}",
                      four, four, four)},
              {ActNum(ACT_ID::MSGIFT), "{act_name = 'm', config = {GiftLevels = {{}, {}, {}, {}}}}"},
              {ActNum(ACT_ID::XSZG), R"({act_name = 'x', config = {paycfg = {
                  {rmb = 6, max_tms = 1}, {rmb = 30, max_tms = 2}, {rmb = 68, max_tms = 1}}}})"},
              {ActNum(ACT_ID::CBG), R"({act_name = 'p', config = {speicalpoint = {{point = 10}, {point = 20}},
                  totalpiles = {{piles = 1}, {piles = 2}}}})"}});
  // Gift 1 has bits 0 and 2, gift 2 bits 4 and 5; gift 3 all four of bits 8 to 11.
  net.Deliver(Data(ActNum(ACT_ID::THGIFT), Format("{buy_level = %d}", 0x35 | 0xf00)));
  // The level on sale is the lowest one whose bit is clear, not the one after the highest bought.
  // Gift 1 owns the lowest four bits, 0101: levels 1 and 3 are bought, so level 2 is next. Gift 2
  // owns the following four, 0011, which leads to level 3 and its price of 30.
  EXPECT_EQ(ActShopQueries::GetGiftMsgByIndex(1)->first.level, 2);
  EXPECT_EQ(ActShopQueries::GetGiftMsgByIndex(2)->first.need_yuanbao, 30) << "level 3 is on sale";
  const auto sold = ActShopQueries::GetGiftMsgByIndex(3);
  // With all four bits set no level is left to sell. The query still returns a filled row showing
  // level 4, and can_buy is what tells this apart from a level 4 that is still on sale.
  EXPECT_FALSE(sold->first.can_buy);
  EXPECT_EQ(sold->first.level, 4);
  EXPECT_EQ(sold->first.need_yuanbao, 40) << "the top level's price";
  // Only three gifts are configured, so index 4 yields no value at all, unlike the sold-out gift
  // 3.
  EXPECT_FALSE(ActShopQueries::GetGiftMsgByIndex(4));
  // Being sold out does not remove gift 3 from the grid, nor does it stop it from being selected.
  EXPECT_THAT(IndexesOf(*ActShopQueries::GetGiftGridData()), ElementsAre(1, 2, 3));
  EXPECT_TRUE(ActShopQueries::GetGiftGridCanSelect(3));

  EXPECT_EQ(ActShopQueries::GetMSGIFTLevel(), 1) << "no data";
  // Four levels, one bit each: 0 leaves level 1 open, 3 (binary 11) leads to level 3, and 15
  // (binary 1111) has no clear bit and gives 0. Here 0 means finished, which differs from the 1
  // returned before any data.
  for (const auto& [sign, level] : std::vector<std::pair<int, int>>{{0, 1}, {3, 3}, {15, 0}}) {
    net.Deliver(Data(ActNum(ACT_ID::MSGIFT), Format("{sign = %d}", sign)));
    EXPECT_EQ(ActShopQueries::GetMSGIFTLevel(), level) << sign;
  }

  // Each entry names a gift by zs_num and its purchases by change_time. Gift 1 has used 1 of 1 and
  // is bought up, gift 2 has used 1 of 2, and gift 3 has no entry and counts as untouched. That
  // leaves 2 and 3 in configured order with 1 behind them.
  net.Deliver(
      Data(ActNum(ACT_ID::XSZG), "{rechaege_data = {{zs_num = 1, change_time = 1}, {zs_num = 2, change_time = 1}}}"));
  const std::vector<ZhigouGift> gifts = ActShopQueries::GetZhigouData();
  EXPECT_THAT(IndexesOf(gifts), ElementsAre(2, 3, 1)) << "the bought-up gift goes last";
  EXPECT_TRUE(gifts[2].is_falg);
  // Purchases left: the limit of 1 less the 1 made.
  EXPECT_EQ(gifts[2].is_have_time, 0);

  // The pavilion: the first reached unclaimed step wins; with all claimed, the last row is the goal.
  EXPECT_TRUE(ActShopQueries::CheckAndGetStepCanLingquIdx()->index == 1 &&
              !ActShopQueries::CheckAndGetStepCanLingquIdx()->claimable);
  // The 25 steps pass both goals, 10 and 20, and nothing is claimed, so row 1 wins although row 2
  // is reached too. The 5 floors also pass both goals, but the mask 3 (binary 11) marks both as
  // claimed, which leaves row 2 as an unclaimable goal.
  net.Deliver(Data(ActNum(ACT_ID::CBG), "{step_num = 25, step_lingqu_sign = 0, floor_num = 5, floor_lingqu_sign = 3}"));
  EXPECT_TRUE(ActShopQueries::CheckAndGetStepCanLingquIdx()->claimable);
  EXPECT_EQ(ActShopQueries::CheckAndGetStepCanLingquIdx()->index, 1);
  EXPECT_FALSE(ActShopQueries::CheckAndGetFloorCanLingquIdx()->claimable);
  EXPECT_EQ(ActShopQueries::CheckAndGetFloorCanLingquIdx()->index, 2);
}

TEST_F(Activities, TheGmShopNamesItsTabsAndPutsTheSoldOutLast) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::GMSHOP), R"({act_name = 'gm', config = {items = {
                  {{goods_id = 3, limit = 2}, {goods_id = 1, limit = 0}, {goods_id = 2, limit = 5}}, {}, {}}}})"}});
  // Goods 3 appears twice, with counts 1 and 2. The single count takes the later entry, 2, while
  // the tab's total adds all of them: 1 + 1 + 2 = 4.
  net.Deliver(SCGmShopData{.gm_lv = 1, .shop_data = {{3, 1}, {2, 1}, {3, 2}}});
  std::vector<std::string> names;
  for (const GmShopTab& tab : ActShopQueries::GetShopTabbar()) names.push_back(tab.name);
  EXPECT_THAT(names, ElementsAre("福利", "GM1", "GM2"));
  std::vector<int> goods;
  for (const GmShopGoods& row : ActShopQueries::GetShopData(1)) goods.push_back(row.goods_id);
  // Goods 3 has reached its limit of 2 and moves to the end. Goods 1 has limit 0 and stays in
  // front, so a limit of 0 does not count as sold out.
  EXPECT_THAT(goods, ElementsAre(1, 2, 3));
  EXPECT_EQ(ActShopQueries::GetBuyOneNum(3), 2) << "the last entry of goods 3";
  EXPECT_EQ(ActShopQueries::GetIndexBuyNum(1), 4) << "every entry of the tab's goods counts";
  EXPECT_EQ(ActShopQueries::GetIndexBuyNum(2), 0);
  EXPECT_THAT(ActShopQueries::GetShopData(4), IsEmpty());

  // Only keys 1 and 4 exist here. A tab's name follows its key, not its place in the list: key 1
  // is the welfare tab and key k after it is named GM followed by k - 1, so key 4 becomes GM3
  // although it is the second tab.
  net.Deliver(Config(ActNum(ACT_ID::GMSHOP), "{act_name = 'gm', config = {items = {[4] = {}, [1] = {}}}}"));
  names.clear();
  for (const GmShopTab& tab : ActShopQueries::GetShopTabbar()) names.push_back(tab.name);
  EXPECT_THAT(names, ElementsAre("福利", "GM3")) << "tabs by their keys";
}

// The pavilion's and the tower's conditions hold while their configuration is there; the gift pictures default.
TEST_F(Activities, ThePavilionConditionFollowsItsConfigurationAndGiftPicturesHaveADefault) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::CBG), "{act_name = 'p', config = {}}"}});
  // Check evaluates the condition and GetValue reads the result, so the test calls Check again
  // after each staging before it reads the value.
  GameCondMgr::Instance().Check("CanbaogeOpen");
  EXPECT_TRUE(GameCondMgr::Instance().GetValue("CanbaogeOpen")) << "before its first data, as with the icon's name";
  EXPECT_TRUE(ActShopQueries::IsActCanbaogeOpen());
  EXPECT_FALSE(ActShopQueries::IsActBabelTowerOpen());
  // Staging again replaces the set of open activities. CBG is not in the new one, so its condition
  // has to turn false, while the tower opens from its configuration alone.
  Stage(net, {{ActNum(ACT_ID::TTT), "{act_name = 't', config = {money = 20}}"}});
  GameCondMgr::Instance().Check("CanbaogeOpen");
  EXPECT_FALSE(GameCondMgr::Instance().GetValue("CanbaogeOpen")) << "closed with its list";
  EXPECT_TRUE(ActShopQueries::IsActBabelTowerOpen());
  EXPECT_EQ(ActShopQueries::GetTowerDrawCost(), 20);
  EXPECT_EQ(ActShopQueries::GetTowerLevel(), 1) << "no data: level 1";

  // The liveness grid: its tasks keyed from 0, their counts keyed by task id.
  Stage(net, {{ActNum(ACT_ID::XYC),
               "{act_name = 'x', config = {pool = {{}, {}, {}}, "
               "livenessTask = {[0] = {id = 2}, [1] = {id = 5}}}}"}});
  EXPECT_EQ(ActShopQueries::GetActivityGridLevel(), 1) << "no level yet";
  // red_rope_level is a bit mask, not a number: 3 is binary 11, so the first clear bit belongs to
  // level 3. The progress entry is found by task id 5, which is the configured entry with key 1.
  // That entry is the second grid row, so its tag is 2 and its count is 4.
  net.Deliver(Data(ActNum(ACT_ID::XYC), "{red_rope_level = 3, red_rope_type = {[5] = {finish_target_time = 4}}}"));
  EXPECT_EQ(ActShopQueries::GetActivityGridLevel(), 3);
  const auto grid = ActShopQueries::GetActivityGridData();
  ASSERT_TRUE(grid && grid->size() == 2u);
  EXPECT_EQ((*grid)[0].title, "挑战材料副本") << "entry 0 comes first";
  EXPECT_EQ((*grid)[1].tag, 2);
  EXPECT_EQ((*grid)[1].finish_num, 4);
  // 7 is binary 111, one bit for each of the three pool entries. No clear bit remains, so this 3
  // comes from the pool's size, while the 3 checked before came from the first clear bit.
  net.Deliver(Data(ActNum(ACT_ID::XYC), "{red_rope_level = 7}"));
  EXPECT_EQ(ActShopQueries::GetActivityGridLevel(), 3) << "all set: the pool's size, not 0";

  // The exchange's flag is unknown until a record carries it, and then read as it came.
  EXPECT_FALSE(ActShopQueries::GetIsExchange()) << "no record yet: unknown, not false";
  Stage(net, {{ActNum(ACT_ID::DH), "{act_name = 'e', config = {}}"}});
  EXPECT_FALSE(ActShopQueries::GetIsExchange());
  for (const auto& [record, flag] : std::vector<std::pair<const char*, bool>>{
           {"{is_exchange = 1}", true}, {"{is_exchange = 0}", false}, {"{is_exchange = true}", true}}) {
    net.Deliver(Data(ActNum(ACT_ID::DH), record));
    // Compared as an optional, because an optional<bool> that holds false still converts to true.
    // A plain EXPECT_FALSE, as used for the unknown case, tests only whether a value is present
    // and would fail on a known false.
    EXPECT_EQ(ActShopQueries::GetIsExchange(), std::optional<bool>(flag)) << record;
  }

  // Without an index there is no look at all, while an index that has no entry of its own, such as
  // 99, gets the default one.
  EXPECT_FALSE(ActShopQueries::GetGiftEffectCfg(std::nullopt));
  const std::optional<Value> look = ActShopQueries::GetGiftEffectCfg(99);
  ASSERT_TRUE(look);
  EXPECT_EQ((*look)["img_effect"].AsInt(), 1);
  EXPECT_EQ((*look)["img_pos_shift"].Items().size(), 2u);
}

// --- Draws

// The score wheel counts a draw only while its cost is below the score left: an equal score pays for none.
TEST_F(Activities, DrawCountsPayOnlyForScoresAboveTheCostAndAZeroDivisorGivesNoDraws) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::XYC), "{act_name = 'x', config = {draw_cost = {100, 200, 300}}}"},
              {ActNum(ACT_ID::CZZP), "{act_name = 'c', config = {money = 300, maxTime = 5}}"},
              {ActNum(ACT_ID::DRAWFL), "{act_name = 'd', config = {consumMoney = 100, maxTime = 3}}"}});
  const int xyc = ActNum(ACT_ID::XYC);
  // The mask 1 marks the first draw as made, so the costs still to pay are 200 and then 300, each
  // taken off the score before the next is compared. A score of 500 pays 200 and leaves 300, which
  // is not above 300, so it gives 1 draw. A score of 501 leaves 301 and gives 2. The pair 200 and
  // 201 shows the same edge at the first payment.
  for (const auto& [score, draws] :
       std::vector<std::pair<int, int>>{{450, 1}, {500, 1}, {501, 2}, {200, 0}, {201, 1}, {199, 0}}) {
    net.Deliver(Data(xyc, Format("{mine_num = %d, sign = 1}", score)));
    EXPECT_EQ(ActDrawQueries::Get57RewCount(xyc), draws) << score;
  }
  // The second part is the cost of the next draw, here the 200 that follows the one draw made.
  EXPECT_EQ(ActDrawQueries::Get57Score(xyc).second, 200);
  // The mask 7 marks all three draws as made, so even a score of 900 gives none. The displayed
  // cost then falls back to the first entry, 100.
  net.Deliver(Data(xyc, "{mine_num = 900, sign = 7}"));
  EXPECT_EQ(ActDrawQueries::Get57RewCount(xyc), 0);
  EXPECT_EQ(ActDrawQueries::Get57Score(xyc).second, 100);

  // 900 / 300 gives 3 draws, less the 1 already made. The bar stops at 100 percent even though the
  // score is three times the price, while the text beside it shows the raw numbers.
  net.Deliver(Data(ActNum(ACT_ID::CZZP), "{mine_num = 900, cz_draw_num = 1}"));
  ChargeWheel wheel = ActDrawQueries::GetCZZPData();
  EXPECT_EQ(wheel.per, 100);
  EXPECT_EQ(wheel.str, "900/300");
  EXPECT_EQ(wheel.draw_num, 2);
  // Half of the price fills half of the bar, and a part of a draw counts as none.
  net.Deliver(Data(ActNum(ACT_ID::CZZP), "{mine_num = 150}"));
  EXPECT_EQ(ActDrawQueries::GetCZZPData().per, 50);
  EXPECT_EQ(ActDrawQueries::GetCZZPData().draw_num, 0);

  // 250 at 100 per draw earns 2 draws, and 1 is used. At 350 all 3 draws that maxTime allows are
  // earned, so the gold figure becomes 0 and not 50.
  net.Deliver(Data(ActNum(ACT_ID::DRAWFL), "{gold_46_num = 250, draw_46_num = 1}"));
  EXPECT_EQ(ActDrawQueries::GetFanliNum(), 1);
  EXPECT_EQ(ActDrawQueries::GetFanliGold(), 50);
  net.Deliver(Data(ActNum(ACT_ID::DRAWFL), "{gold_46_num = 350}"));
  EXPECT_EQ(ActDrawQueries::GetFanliGold(), 0);

  // Divisors of 0: no draws, an empty bar, nothing to consume.
  net.Deliver(Config(ActNum(ACT_ID::CZZP), "{act_name = 'c', config = {money = 0, maxTime = 5}}"));
  net.Deliver(Config(ActNum(ACT_ID::DRAWFL), "{act_name = 'd', config = {consumMoney = 0, maxTime = 3}}"));
  net.Deliver(Data(ActNum(ACT_ID::CZZP), "{mine_num = 900}"));
  net.Deliver(Data(ActNum(ACT_ID::DRAWFL), "{gold_46_num = 350}"));
  EXPECT_EQ(ActDrawQueries::GetCZZPData().draw_num, 0);
  EXPECT_EQ(ActDrawQueries::GetCZZPData().per, 0);
  EXPECT_EQ(ActDrawQueries::GetFanliNum(), 0);
  EXPECT_EQ(ActDrawQueries::GetFanliGold(), 0);
}

TEST_F(Activities, EggsWheelsAndRecordsReadTheirData) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::EGG), "{act_name = 'e', config = {egg_award = {{money = 100}, {money = 300}}}}"},
              {ActNum(ACT_ID::TSMB),
               "{act_name = 't', config = {award_pool = {{{cost_dmkj_tms = 4}, {cost_dmkj_tms = 9}}}}}"},
              {ActNum(ACT_ID::ZPHL), R"({act_name = 'z', config = {tasks = {[0] = {task_id = 5, max_tms = 3,
                  add_score = 5}, [1] = {task_id = 1, max_tms = 0, add_score = 7}},
                  award_pool = {{cost_score = 10}, {cost_score = 20}}}})"}});
  // The mask 4 is binary 100 and marks the third egg, which is row 2 when counted from 0. The list
  // has 12 rows whatever the record names, so an egg without an entry still has a row, with idx 0.
  net.Deliver(Data(ActNum(ACT_ID::EGG), "{num_2_list = {{value = 3}}, num_list = {{value = 2, idx = 1}}, sign = 4}"));
  const std::vector<EggRow> eggs = ActDrawQueries::GetDestorList();
  ASSERT_EQ(eggs.size(), 12u);
  EXPECT_EQ(eggs[2].idx, 2);
  EXPECT_EQ(eggs[2].sign, 1);
  EXPECT_EQ(eggs[0].idx, 0) << "no entry names egg 1";

  // The configuration nests steps inside cycles: cycle 1 needs 4 hunts for its first step and 9
  // for its second. With luck_time 0 the first step applies, so 4 - 1 = 3 hunts remain.
  net.Deliver(Data(ActNum(ACT_ID::TSMB),
                   "{tsmb_list = {cound_time = 1, luck_time = 0, xunbao_time = 1, "
                   "record_list = 'a#1#2;b#1#3;c#1#4'}}"));
  EXPECT_EQ(ActDrawQueries::GetTSMBData().draw_num, 3) << "step 1 of the cycle, less the hunts done";
  const std::vector<ActRecord> records = ActDrawQueries::GetTSMBRecordList();
  ASSERT_EQ(records.size(), 3u);
  // The text lists records from old to new, split by semicolons and then by #. The query reverses
  // them, so the last one written comes first.
  EXPECT_EQ(records[0].Field(0), "c") << "newest first";
  EXPECT_EQ(ActDrawQueries::GetNeedXunbaoTime(5, 0), 0) << "a cycle missing from the pool";

  // Tasks keyed from 0: entry 0 is row 1, counting daily task 6, and the done ones go last.
  const std::vector<WheelTaskRow> tasks = ActDrawQueries::GetZPHLList();
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0].index, 1);
  EXPECT_EQ(tasks[0].task, 6);
  EXPECT_EQ(tasks[1].task, 2);
  EXPECT_EQ(tasks[0].score, 5);
  EXPECT_EQ(tasks[1].can_receive, 1);

  // Bit 0 marks award 1 as won, so the price shown is award 2's. With the mask 3 both are won and
  // the result is empty instead of 0.
  net.Deliver(Data(ActNum(ACT_ID::ZPHL), "{zphl_data = {hl_sign = 1, hl_score = 20}}"));
  EXPECT_EQ(ActDrawQueries::GetIndexCostScore(), 20);
  net.Deliver(Data(ActNum(ACT_ID::ZPHL), "{zphl_data = {hl_sign = 3}}"));
  EXPECT_FALSE(ActDrawQueries::GetIndexCostScore()) << "every award won";
}

// The lists that the pages of later windows read: their order, marks and pages.
TEST_F(Activities, ShowcasesRebatesAndRankingsListWhatTheirPagesShow) {
  TestNet net;
  // Builds 40 ids, 101 to 140, so that an id is its list position plus 100 and a page's first and
  // last id show where it was cut. Table syntax accepts the comma left after the last one.
  std::string ids;
  for (int id = 1; id <= 40; ++id) ids += std::to_string(100 + id) + ",";
  // Read from the role data because the personal rebate list is filtered by this name, and the
  // record text has to contain the same one.
  const std::string me = RoleData::Instance().GetRoleName();
  Stage(net, {{ActNum(ACT_ID::XB), Format("{act_name = 'x', config = {showType = 5, ShowList = {list = {%s}}}}", ids)},
              {ActNum(ACT_ID::DBFL), R"({act_name = 'd', config = {
                  {rmb = 30, max_tms = 2}, {rmb = 6, max_tms = 1}, {rmb = 68, max_tms = 1}}})"},
              {ActNum(ACT_ID::GOLDZP), "{act_name = 'g', config = {add_tms_award = {{}, {}, {}}}}"},
              {ActNum(ACT_ID::DRAWFL), "{act_name = 'r', config = {consumMoney = 100, maxTime = 3}}"},
              {ActNum(ACT_ID::DH), "{act_name = 'h', config = {{cost = 50}, {cost = 80}}}"},
              {ActNum(ACT_ID::GMHD), "{act_name = 'k', config = {rankings = {{count = 500}, {count = 300}}}}"},
              {ActNum(ACT_ID::YSJD), "{act_name = 'y', config = {giftBox = {{}, {}}, openCount = {5, 10}}}"}});

  const auto page1 = ActShopQueries::GetShowItemList(ActNum(ACT_ID::XB), 1);
  ASSERT_TRUE(page1);
  EXPECT_EQ(page1->size(), 13u) << "a type above 3 counts as 1";
  EXPECT_EQ(page1->back().id, 113);
  // The stored type is returned unchanged, although the paging treats 5 like 1.
  EXPECT_EQ(ActShopQueries::GetShowItemListType(ActNum(ACT_ID::XB)), 5);
  net.Deliver(
      Config(ActNum(ACT_ID::XB), Format("{act_name = 'x', config = {showType = 3, ShowList = {list = {%s}}}}", ids)));
  const auto page3 = ActShopQueries::GetShowItemList(ActNum(ACT_ID::XB), 3);
  // Type 3 shows 15 entries a page, so page 3 covers positions 31 to 45. The list ends at 40, yet
  // the page keeps its full size: ten real rows, then five with id 0.
  ASSERT_EQ(page3->size(), 15u);
  EXPECT_EQ(page3->front().id, 131) << "page 3 starts at position 31";
  EXPECT_EQ((*page3)[9].id, 140);
  EXPECT_EQ((*page3)[10].id, 0) << "past the list: no id";
  EXPECT_FALSE(ActShopQueries::GetShowItemList(ActNum(ACT_ID::QG), 1)) << "not open";

  // zs_num is the position in the configuration, not in the sorted result: entry 2 is the 6 price,
  // bought 1 of 1. It stays first because this list is ordered by price alone, unlike the gift
  // list, which moves bought-up rows to the end. The 30 price has no entry, so both of its
  // purchases remain.
  net.Deliver(Data(ActNum(ACT_ID::DBFL), "{rechaege_data = {{zs_num = 2, change_time = 1}}}"));
  const std::vector<FanliGear> gears = ActShopQueries::GetFanliData();
  ASSERT_EQ(gears.size(), 3u);
  EXPECT_EQ(gears[0].rmb_num, 6) << "by price";
  EXPECT_TRUE(gears[0].is_falg);
  EXPECT_EQ(gears[1].remind_num, 2);
  EXPECT_EQ(gears[2].act_id, ActNum(ACT_ID::DBFL)) << "the payment names the act";

  // The mask 5 is binary 101: rewards 1 and 3 are claimed and go behind reward 2, in their own
  // order. Each row also carries the draw count, so a row can be shown without a second query.
  net.Deliver(Data(ActNum(ACT_ID::GOLDZP), "{draw_num = 12, sign = 5, jc_record = 'A#1#2#3;B#4#5#6'}"));
  const auto turns = ActDrawQueries::GetTurntableRewardList();
  EXPECT_THAT(IndexesOf(*turns), ElementsAre(2, 1, 3)) << "the unclaimed first";
  EXPECT_EQ((*turns)[0].draw_num, 12);
  EXPECT_EQ(ActDrawQueries::GetTurntableList().front().Field(0), "B");

  // Two of the three records carry the role's own name. The personal list keeps those two and
  // reverses them, so the one with 30 leads, while the full list keeps all three.
  net.Deliver(Data(ActNum(ACT_ID::DRAWFL), Format("{fl_qf_record = '%s#10#5;B#20#6;%s#30#7'}", me, me)));
  const std::vector<RebateRecord> own = ActDrawQueries::GetGRFanliRecord();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].gold, "30") << "newest first";
  EXPECT_TRUE(own[0].is_per);
  EXPECT_EQ(ActDrawQueries::GetQFFanliRecord()->size(), 3u);

  // A score of 60 covers the first cost of 50 but not the second of 80. num_list is matched by
  // position, so the 2 belongs to exchange 1, and the mask 2 (binary 10) marks exchange 2.
  net.Deliver(Data(ActNum(ACT_ID::DH), "{mine_num = 60, num_list = {2}, sign = 2}"));
  const std::vector<DuihuanRow> exchanges = ActShopQueries::GetDuihuanItemList();
  ASSERT_EQ(exchanges.size(), 2u);
  EXPECT_TRUE(exchanges[0].can_duihuan);
  EXPECT_EQ(exchanges[0].my_num, 2);
  EXPECT_FALSE(exchanges[1].can_duihuan);
  EXPECT_EQ(exchanges[1].sign, 1);

  // A ranking entry is read by position: place, name, amount. The rows come from the
  // configuration, so place 2 is listed with its required amount even though the record has nobody
  // for it.
  net.Deliver(Data(ActNum(ACT_ID::GMHD), "{rank_list = {{1, 'A', 900}}}"));
  const std::vector<GmhdRow> ranks = ActEventQueries::GetGMHDData();
  ASSERT_EQ(ranks.size(), 2u);
  EXPECT_EQ(ranks[0].name, "A");
  EXPECT_EQ(ranks[0].cz_money, 900);
  EXPECT_EQ(ranks[1].name, "") << "nobody in place 2";
  EXPECT_EQ(ranks[1].money, 300);

  // These marks start at bit 1, unlike the masks above where row 1 reads bit 0. With the mask 2
  // box 1 is marked, and box 2 reads bit 2, which is clear.
  net.Deliver(Data(ActNum(ACT_ID::YSJD), "{Grif_get_tag = 2}"));
  const std::vector<AppraisalBox> boxes = ActDrawQueries::GetGiftList();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].sign, 1) << "box 1 reads bit 1";
  EXPECT_EQ(boxes[1].sign, 0);
  EXPECT_EQ(boxes[1].times, 10);
  EXPECT_EQ(boxes[1].show_index, 1) << "no picture given";

  // The level competition compares level and circle each on its own.
  const Value row = *Value::ParseTable("{value1 = 80, value2 = 2}");
  EXPECT_EQ(ActEventQueries::GetJingJiGearValue(ActNum(ACT_ID::DJJJ), row), (std::pair<int64_t, int64_t>{80, 2}));
  const Value old_row = *Value::ParseTable("{value = 3}");
  // A row with a single value puts it in the second part of the pair, where value2 goes otherwise.
  EXPECT_EQ(ActEventQueries::GetJingJiGearValue(ActNum(ACT_ID::DJJJ), old_row).second, 3);
}

// --- Events

TEST_F(Activities, NoticesSignInsBossesAndRedPacketsReadTheirMarks) {
  TestNet net;
  // Thirty whole days and one more minute ago, which makes today day 31 of an activity begun then.
  const int64_t begun = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 30 * 86400 - 60;
  Stage(net, {{ActNum(ACT_ID::GG), Format("{act_name = 'g', beg_time = %d, config = {}}", begun)},
              {ActNum(ACT_ID::DLJS), "{act_name = 'd', config = {award = {{}, {}, {}, {}, {}}}}"},
              {ActNum(ACT_ID::BOSS), R"({act_name = 'b', config = {bosscfg = {{indx = 2, type_desc = 'second'},
                  {indx = 1, type_desc = 'first', view_str = 'Boss'}}}})"},
              {ActNum(ACT_ID::JDBS), "{act_name = 'j', config = {}}"},
              {ActNum(ACT_ID::FHB), "{act_name = 'f', config = {redPackList = {{name = 'A'}, {name = 'B'}}}}"},
              {ActNum(ACT_ID::ZLJJ),
               "{act_name = 'z', config = {std_awards = {{value = 4, count = 1}, {value = 4, count = 2}}}}"}});
  // The daily login opens on the day since its start day's midnight, at most its last day.
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  net.Deliver(
      Config(ActNum(ACT_ID::DL), Format("{act_name = 'l', beg_time = %d, config = {award = {{}, {}, {}}}}", now)));
  EXPECT_EQ(ActEventQueries::GetDengluOpenDay(), 1);
  net.Deliver(Config(ActNum(ACT_ID::DL),
                     Format("{act_name = 'l', beg_time = %d, config = {award = {{}, {}, {}}}}", now - 86400)));
  // A start exactly one day earlier gives day 2. The start 30 days back would give far more, but
  // only three awards exist, so the result stops at 3.
  EXPECT_EQ(ActEventQueries::GetDengluOpenDay(), 2);
  net.Deliver(
      Config(ActNum(ACT_ID::DL), Format("{act_name = 'l', beg_time = %d, config = {award = {{}, {}, {}}}}", begun)));
  EXPECT_EQ(ActEventQueries::GetDengluOpenDay(), 3) << "the last day";
  net.Deliver(Data(ActNum(ACT_ID::DL), "{sign = 2}"));
  // The list is counted from 0, so at(1) is day 2, whose mark is bit 1 of the mask 2.
  EXPECT_EQ(ActEventQueries::GetDengluRewardList()->at(1).sign, 1);

  EXPECT_TRUE(ActEventQueries::GetNoticeActRecSign(31));
  EXPECT_FALSE(ActEventQueries::GetNoticeActRecSign(1));
  EXPECT_EQ(ActRemindRules::GetNoticeActRemindNum(), 0) << "day 31 offers nothing";

  // One bit per day: 7 (binary 111) has days 1 to 3 claimed and leads to day 4, and 0 leads to day
  // 1. With 31 all five are claimed, and the result stays on the last day instead of passing the
  // end.
  for (const auto& [sign, day] : std::vector<std::pair<int, int>>{{7, 4}, {31, 5}, {0, 1}}) {
    net.Deliver(Data(ActNum(ACT_ID::DLJS), Format("{lq_sign = %d, dl_day = 5}", sign)));
    EXPECT_EQ(ActEventQueries::GetDLJSRewardIndex(), day) << sign;
  }

  // The configuration lists index 2 before index 1 so that sorting by indx shows. The lookups
  // below also take indx, and an unknown one such as 9 gets a default view but no tips.
  EXPECT_THAT(ActEventQueries::GetBossNameTypeList(), ElementsAre("first", "second"));
  EXPECT_EQ(ActEventQueries::GetBossViewStrByIndex(1), "Boss");
  EXPECT_EQ(ActEventQueries::GetBossViewStrByIndex(9), "NewlyBossView#Wild#WildBoss");
  EXPECT_FALSE(ActEventQueries::GetBossModBossTipsByIndex(9));
  EXPECT_EQ(ActEventQueries::GetBossModBossTipsByIndex(2), "1");
  // Kill data belongs to the configured row, not to indx: index 2 is row 1 and reads entry 1, and
  // index 1 is row 2 and reads key 2. The entry with key 5 stands between them, so code that
  // counted entries instead of reading their keys would return 1 for row 2.
  net.Deliver(Data(ActNum(ACT_ID::BOSS), "{boss_list = {{kill_num = 3}, [5] = {kill_num = 1}, [2] = {kill_num = 7}}}"));
  EXPECT_EQ(ActEventQueries::GetBossKilldataByIndex(2)["kill_num"].AsInt(), 3) << "row 1's kills, by position";
  EXPECT_EQ(ActEventQueries::GetBossKilldataByIndex(1)["kill_num"].AsInt(), 7) << "row 2's kills, under its key";
  EXPECT_FALSE(ActEventQueries::GetBossKilldataByIndex(9).Has("kill_num"));

  // Group 1 has two bosses, and its kill mask 3 (binary 11) marks both. The awake mask is a single
  // number for all groups and starts at bit 1.
  net.Deliver(Data(ActNum(ACT_ID::JDBS), "{boss_count = 1, boss_num = {2}, boss_kill_tag = {3}, boss_awake_tag = 2}"));
  const std::vector<BossGroup> groups = ActEventQueries::GetBossKillList();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_THAT(groups[0].killed, ElementsAre(1, 1));
  EXPECT_EQ(groups[0].awake_sign, 1) << "bit 1 marks group 1";

  // The fourth field of a record is the packet type, an index into redPackList. The first record
  // has type 2 there, so it shows the second configured name. The list is reversed, which puts
  // that record at position 1.
  net.Deliver(Data(ActNum(ACT_ID::FHB), "{red_packet_record = '1#A#1#2#0;2#B#0#1#500'}"));
  const auto packets = ActEventQueries::GetRedPacketRrecord();
  ASSERT_TRUE(packets && packets->size() == 2u);
  EXPECT_EQ((*packets)[0].name, "B") << "the rob came last";
  EXPECT_EQ((*packets)[1].red_name, "B") << "type 2's name";

  // The battle power competition needs the row's value times the power rate; a row taken up is not claimable.
  const int zljj = ActNum(ACT_ID::ZLJJ);
  const int64_t rate = Config(CLIENT_GAME_GLOBAL_CFG).power_rate;
  net.Deliver(Data(zljj, "{receive_count_list = {1, 0}, sign = 0}"));
  // One point below the threshold first, then exactly on it, to show that reaching the required
  // value is enough. Both rows need 4 times the rate and differ only in their number of places.
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 4 * rate - 1);
  std::vector<CompetitionRow> rows = ActEventQueries::GetJingJiGearList(zljj, true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(ActEventQueries::GetJingJiGearValue(zljj, rows[0].cfg).first, 4 * rate);
  EXPECT_FALSE(rows[1].Reached()) << "one short of the value times the rate";
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 4 * rate);
  rows = ActEventQueries::GetJingJiGearList(zljj, true);
  EXPECT_TRUE(rows[0].Reached());
  // Row 1 offers one place and receive_count_list shows one taken. Row 2 offers two with none
  // taken, so it alone can be claimed at the same battle power.
  EXPECT_FALSE(rows[0].Claimable()) << "its one place is taken";
  EXPECT_TRUE(rows[1].Claimable());
  // Bit 1 marks row 2 as claimed, so it goes last. With 5 (binary 101) row 1 is claimed and the
  // order turns round; bit 2 has no row and changes nothing.
  net.Deliver(Data(zljj, "{receive_count_list = {1, 0}, sign = 2}"));
  EXPECT_THAT(IndexesOf(ActEventQueries::GetJingJiGearList(zljj, true)), ElementsAre(1, 2));
  net.Deliver(Data(zljj, "{sign = 5}"));
  EXPECT_THAT(IndexesOf(ActEventQueries::GetJingJiGearList(zljj, true)), ElementsAre(2, 1)) << "unclaimed first";
}

// The war pet's stage comes from its feature: a tenth of its level, rounded up.
TEST_F(Activities, TheWarPetCompetitionMeasuresThePetsStage) {
  TestNet net;
  const int zcjj = ActNum(ACT_ID::ZCJJ);
  Stage(net, {{zcjj, "{act_name = 'w', config = {std_awards = {{value = 30, count = 9}, {value = 31, count = 9}}}}"}});
  EXPECT_THAT(ActEventQueries::GetJingJiCollNameList(),
              ElementsAre("翅膀竞技", "魂石竞技", "官职竞技", "宝石竞技", "龙魂竞技", "主宰竞技", "战宠竞技"))
      << "no data yet: the fixed captions";
  net.Deliver(Data(zcjj, "{}"));
  EXPECT_EQ(ActEventQueries::GetJingJiCollNameList().back(), "w") << "the tab's own name once it has one";

  // The lambda captures level by reference, so assigning to it later changes what the provider
  // reports without registering again. level is declared before the handle and is therefore
  // destroyed after it.
  int level = 25;
  const Handle pet = ActivityBrilliantData::WarPetLevels().Add(-1, [&level] { return std::optional<int>(level); });
  // 25 / 10 is 2.5, rounded up to stage 3. The rows' values go through the same conversion: 30 is
  // stage 3 and reached, while 31 is already stage 4.
  EXPECT_EQ(ActEventQueries::GetJingJiGearConditions(zcjj).first, 3);
  std::vector<CompetitionRow> rows = ActEventQueries::GetJingJiGearList(zcjj, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].Claimable()) << "level 30 is stage 3";
  EXPECT_FALSE(rows[1].Reached()) << "level 31 is stage 4";
  level = 0;
  EXPECT_EQ(ActEventQueries::GetJingJiGearConditions(zcjj).first, 1) << "at least stage 1";
}

// The gem stone's and the dragon spirit's competitions count again when their furnace slot's level changes.
TEST_F(Activities, TheFurnaceCompetitionsCountAgainWhenTheirSlotRises) {
  Gm("@level 70");  // a role below the reminders' level shows no dots
  TestNet net;
  const int bsjj = ActNum(ACT_ID::BSJJ), hzjj = ActNum(ACT_ID::HZJJ);
  Stage(net, {{bsjj, "{act_name = 'b', config = {std_awards = {{value = 2, count = 9}}}}"},
              {hzjj, "{act_name = 'h', config = {std_awards = {{value = 3, count = 9}}}}"}});
  net.Deliver(Data(bsjj, "{}"));
  net.Deliver(Data(hzjj, "{}"));
  // Lets the reminders settle after the two records, so the zeros checked next are a true starting
  // point and the later change comes from the furnace messages.
  Wait(1);
  const auto gem = ActivityBrilliantData::GetActRemindName(ACT_ID::BSJJ);
  const auto spirit = ActivityBrilliantData::GetActRemindName(ACT_ID::HZJJ);
  ASSERT_TRUE(gem && spirit);
  EXPECT_EQ(RemindManager::Instance().GetRemind(*gem), 0);
  EXPECT_EQ(RemindManager::Instance().GetRemind(*spirit), 0);
  // Each slot rises exactly to the value its competition asks for, 2 and 3, so equality has to
  // count as reached. The two reminders are checked separately because each follows its own slot.
  Push(SCGodFurnaceUpResult{.slot = GodFurnaceData::Slot::GemStonePos, .level = 2});
  Push(SCGodFurnaceUpResult{.slot = GodFurnaceData::Slot::DragonSpiritPos, .level = 3});
  Wait(1);  // the reminders count again after their delay
  EXPECT_EQ(RemindManager::Instance().GetRemind(*gem), 1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(*spirit), 1);
}

// --- The free first charge and the legend contest

TEST_F(Activities, TheFreeFirstChargeTickerFillsUpWithMadeUpNamesAndTheVoucherReadsItsFlags) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::QMDJQ), "{act_name = 'q', config = {}}"},
              {ActNum(ACT_ID::CQZF), "{act_name = 'c', config = {join_award = {{count = 1}, {count = 2}}}}"}});
  net.Deliver(
      Data(ActNum(ACT_ID::QMDJQ), Format("{sz_play_name = 'A#1;B#2', sign = %d, sign_2 = %d}", 1 << 29, 1 << 29)));
  EXPECT_THAT(*ActChargeQueries::GetQMDJQList(), ElementsAre("B", "A"));
  EXPECT_THAT(ActChargeQueries::GetNeedAddInfo(), IsEmpty()) << "before the names are made";
  // Has to run before the ticker is read: until the names are made, GetNeedAddInfo returns an
  // empty list even though real claims are present.
  ActChargeQueries::GetAddRoleName();
  const std::vector<std::string> ticker = ActChargeQueries::GetNeedAddInfo();
  ASSERT_EQ(ticker.size(), 25u);
  EXPECT_EQ(ticker[0], "B");
  EXPECT_EQ(ticker[1], "A");
  // The stand-in name table gives 22 names that pass the filter: each one once before any comes again.
  const std::set<std::string> made_up(ticker.begin() + 2, ticker.end());
  EXPECT_EQ(made_up.size(), 22u) << "no player claims twice";
  // Positions count from the highest of 32 bits: bit 31 is position 1, bit 30 is 2 and bit 29 is
  // 3.
  EXPECT_EQ(ActChargeQueries::GetDjjIndex(), 3) << "bit 29 stands at position 3";
  EXPECT_EQ(ActChargeQueries::DjjIsReward(), 1);

  // Marks start at bit 1 here, so 2 claims row 1 and the answer moves on to row 2. The value 6
  // sets bits 1 and 2, which claims both rows.
  net.Deliver(Data(ActNum(ACT_ID::CQZF), "{Legend_tag = 2}"));
  EXPECT_EQ(ActChargeQueries::LegendAward()->grade, 2) << "bit 1 marks row 1";
  net.Deliver(Data(ActNum(ACT_ID::CQZF), "{Legend_tag = 6}"));
  EXPECT_EQ(ActChargeQueries::LegendAward()->sign, 1) << "all claimed: the last row";
}

// --- The card flip and the dragon treasure

TEST_F(Activities, TheCardTableAndTheDragonTreasureAreKeptBetweenMessages) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::XYFP), R"({act_name = 'f', config = {
                  allCards = {{{awards = {{id = 101, count = 1}}}, {awards = {{id = 102, count = 1}}},
                               {awards = {{id = 103, count = 1}}}}}, extraCostYb = {0, 20, 50}}})"},
              {ActNum(ACT_ID::LZMB),
               "{act_name = 'l', config = {timesAward = {{times = 1}, {times = 5}}, things = {{}}}}"}});
  // A reference to the one shared state, which the messages below update in place. It is taken
  // once and read again after each delivery.
  ActDrawState& state = *ActDrawState::Find();
  // Each pair is a card number and its pool, with 0 for a card still face down. Position 2 shows
  // card 3 of pool 1, which is item 103. One card is open, so the next flip costs the second entry
  // of extraCostYb, 20.
  net.Deliver(Data(ActNum(ACT_ID::XYFP), "{cards = {{0, 1}, {3, 1}, {0, 2}}, can_flip_count = 2}"));
  EXPECT_EQ(state.HaveBrandNum(), 1);
  ASSERT_NE(state.GetBrandData(2), nullptr);
  EXPECT_TRUE(state.GetBrandData(2)->is_open);
  EXPECT_EQ(state.GetBrandData(2)->item_data.item_id, 103);
  EXPECT_EQ(state.GetBrandData(3)->item_data.item_id, 0) << "pool 2 has no card 0";
  EXPECT_EQ(state.GetCurTurnBrandNeedGold(), 20);
  EXPECT_EQ(ActDrawState::GetBrandTimes(), 2);
  // Ending the round empties the table but keeps the list itself, so it can still be dereferenced
  // and the open count returns to 0.
  ActivityBrilliantCtrl::EndCurBrand();
  EXPECT_THAT(*state.GetBrandDataList(), IsEmpty());
  EXPECT_EQ(state.HaveBrandNum(), 0);

  net.Deliver(SCActivityBrilliant{.type = 4,
                                  .act_id = ActNum(ACT_ID::XYFP),
                                  .act_result = "{opt_type = 3, record_type = 1, record_str = 'A#1#1#1;B#2#1#2'}"});
  // Record type 1 brought the first two records and type 2 adds one behind them. This list stays
  // in order of arrival, while the record lists of the other draws put the newest first.
  net.Deliver(SCActivityBrilliant{.type = 4,
                                  .act_id = ActNum(ACT_ID::XYFP),
                                  .act_result = "{opt_type = 3, record_type = 2, record_str = 'C#3#1#3'}"});
  std::vector<std::string> names;
  for (const BrandRecord& record : *state.GetTurnRecordList()) names.push_back(record.role_name);
  EXPECT_THAT(names, ElementsAre("A", "B", "C"));

  net.Deliver(Data(ActNum(ACT_ID::LZMB),
                   "{dragon_treasure_data = {buy_times = 3, times_award = 5, all_log = 'a#1#2#3@b#4#5#6'}}"));
  // The 32 flags are stored with the highest bit first, so bit b stands at 31 - b. The mask 5
  // (binary 101) sets entries 31 and 29, which are rewards 1 and 3, and entry 30 for reward 2
  // stays 0.
  const std::vector<int>& claimed = state.GetDragonTreasureTimesAward();
  EXPECT_EQ(claimed[31], 1);
  EXPECT_EQ(claimed[29], 1);
  EXPECT_EQ(claimed[30], 0);
  const auto log = state.GetDragonTreasureAllLog();
  ASSERT_EQ(log->size(), 2u);
  EXPECT_EQ((*log)[0].name, "a") << "in the text's order";
  EXPECT_EQ(state.GetDragonTreasureAllLog(), log) << "the same list while the text stands";
  // With 3 plays reward 1 is reached but already claimed, and reward 2 is still short of its goal,
  // so nothing is left to remind of.
  EXPECT_EQ(ActRemindRules::GetDragonTreasureRemind(), 0) << "reward 2 needs 5 plays";
}

}  // namespace
}  // namespace tavo
