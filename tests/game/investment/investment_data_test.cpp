/*
 * Checks the investment model without opening its pages: a message is delivered through TestNet,
 * and the rows, reminder counts and window conditions that InvestmentData derives from it are read
 * back. GM commands supply what the messages leave out, such as the role's level, the charge total
 * and the diamonds spent today. Much of the state arrives as bit flags, and the tests fix which
 * bit belongs to which reward. Two plain tests at the top cover the choice of a day list and the
 * price by platform, which need no playing role.
 */
#include <gmock/gmock.h>

#include "base/saturate.h"
#include "config/charge_reward_cfg.h"
#include "config/investment_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/investment/investment_ctrl.h"
#include "game/investment/investment_data.h"
#include "game/investment/investment_pages.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_220_investment.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{InvestmentCfg,        EveryDayBackCfg,   EveryDayPayGiftCfg, GratitudeGiftCfg,
                          InfiniteResourcesCfg, BossInvestmentCfg, ActivityGiftConfig};

// The lists are numbered from 1, so a remainder of 0 means the last one: 7 % 3 = 1 picks list 1, 6
// % 3 = 0 picks list 3. A value of 0 or below falls back to list 1, and with no lists at all the
// answer is 0.
TEST(InvestmentConsumption, ADayListIsChosenByTheValueModuloTheLists) {
  const std::vector<std::tuple<int, int, int>> cases = {{7, 3, 1},  {6, 3, 3}, {8, 3, 2}, {0, 3, 1},
                                                        {-2, 3, 1}, {1, 1, 1}, {5, 0, 0}};
  for (const auto& [value, lists, chosen] : cases) {
    EXPECT_EQ(InvestmentData::PickDayList(value, lists), chosen) << value << " of " << lists;
  }
}

TEST(InvestmentInfinite, PhonesAndTabletsPayAndShowTheSecondPrice) {
  const InfiniteTier tier{.rmb = {30, 45}};
  const std::vector<std::pair<Platform, double>> cases = {{Platform::Windows, 30},
                                                          {Platform::Mac, 30},
                                                          {Platform::Android, 45},
                                                          {Platform::IPhone, 45},
                                                          {Platform::IPad, 45}};
  for (const auto& [platform, price] : cases) {
    PLATFORM = platform;
    EXPECT_EQ(InfinitePaidPrice(tier), price) << static_cast<int>(platform);
  }
  PLATFORM = Platform::Android;
  EXPECT_EQ(InfinitePaidPrice(InfiniteTier{.rmb = {30}}), 0) << "a missing price pays 0, which the road refuses";
  EXPECT_EQ(InfinitePaidPrice(InfiniteTier{}), 0);
  // PLATFORM is a global that outlives this test, so it is put back to Windows rather than left at
  // Android for the tests that run after it.
  PLATFORM = Platform::Windows;
}

class InvestmentModel : public PlayingTest {
 protected:
  static InvestmentData& Data() { return InvestmentData::Instance(); }
  static int Remind(const char* name) { return Data().GetRemindNum(name); }
  // A condition record of the investment window, evaluated now.
  static bool Cond(const char* record) {
    // Check evaluates the record against the data as it is now; GetValue alone would read the
    // result of an earlier evaluation.
    GameCondMgr::Instance().Check(record);
    return GameCondMgr::Instance().GetValue(record);
  }
  // Packs a row into one number, index times 10 plus state, so that order and state are compared
  // together. 31 is day 3 in state 1. In the expectations below state 0 can be taken, 1 is not
  // reached and 2 is taken.
  static std::vector<int> States(const std::vector<RebateRow>& rows) {
    std::vector<int> states;
    for (const RebateRow& row : rows) states.push_back(row.index * 10 + row.btn_state);
    return states;
  }
};

TEST_F(InvestmentModel, ThePlansBitsSayWhatIsLeftAndATakenRewardMarksItsOwnGroup) {
  TestNet net;
  // Bit 0 of login_sign says that the plan is bought and bit n that login reward n is taken, so 1
  // is a bought plan with nothing taken yet.
  net.Deliver(SCInvestmentResult{.op_type = 1, .login_day_count = 2, .boss_count = 0, .login_sign = 1});
  EXPECT_TRUE(Data().IsActive());
  EXPECT_FALSE(Data().IsClose());
  EXPECT_TRUE(Cond("InvestmentLeft"));
  const auto login = Data().GetInvestmentData(kLoginGroup);
  ASSERT_EQ(login.size(), 5u);
  // A row's sign is true while its reward is still to be taken, the reverse of the message's bits.
  // With two login days, rows 0 and 1 are reached and row 2 is not.
  EXPECT_TRUE(login[0].sign && login[0].Reached());
  EXPECT_TRUE(login[1].Reached());
  EXPECT_FALSE(login[2].Reached());
  EXPECT_EQ(login[0].type, 2);
  EXPECT_EQ(Remind(RemindName::Investment), 1);

  const auto power = Data().GetInvestmentData(kPowerGroup);
  ASSERT_FALSE(power.empty());
  EXPECT_EQ(power[0].cfg_value, 500 * 222) << "battle power is stored times the power rate";
  EXPECT_EQ(power[0].type, 4);

  // Kind 5 is the boss group, which is group 3, not the battle power's.
  net.Deliver(SCInvestmentResult{.op_type = 5, .award_index = 3});
  // The message counts awards from 1 and the rows from 0, so award 3 is row 2. Its sign turns
  // false in the boss group, while the same row of the power group keeps its own.
  EXPECT_FALSE(Data().GetInvestmentData(kBossGroup)[2].sign);
  EXPECT_TRUE(Data().GetInvestmentData(kPowerGroup)[2].sign);

  // Every reward of every group taken: the plan is finished and its condition false.
  net.Deliver(SCInvestmentResult{
      .op_type = 1, .login_sign = 0b111111, .vip_sign = 0b1110, .power_sign = 0b1110, .boss_sign = 0b1110});
  // For login, 0b111111 is the bought bit plus five rewards. The other groups have three rewards
  // in bits 1 to 3, hence 0b1110, with bit 0 left clear.
  EXPECT_TRUE(Data().IsClose());
  EXPECT_FALSE(Cond("InvestmentLeft"));
  EXPECT_EQ(Remind(RemindName::Investment), 0);
}

TEST_F(InvestmentModel, ThePlanNotBoughtAsksAgainWhenTodaysChargeChanges) {
  TestNet net;
  net.Deliver(SCInvestmentResult{.op_type = 1, .login_day_count = 3});
  EXPECT_FALSE(Data().IsActive());
  EXPECT_EQ(Remind(RemindName::Investment), 0) << "rewards reached, but the plan is not bought";
  // Drops what was sent up to now, so that the request found below can only come from the charge.
  net.Clear();
  Gm("@charge 100");
  Wait(0.5);
  EXPECT_THAT(net.Take<CSInvestmentReq>(), testing::Contains(testing::Field(&CSInvestmentReq::op_type, 1)));
  net.Deliver(SCInvestmentResult{.op_type = 1, .login_sign = 1});
  net.Clear();
  Gm("@charge 100");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSInvestmentReq>().empty()) << "once bought, a charge asks nothing";
}

TEST_F(InvestmentModel, TheDailyRebateReadsDayBitsAndTheRolesLevel) {
  TestNet net;
  Gm("@level 40");
  Wait(0.5);
  // Here bit 0 is day 1 itself, with no bit for a purchase: 0b11 means that days 1 and 2 are
  // taken. With two pay days, days 3 to 5 are not reached and stand first, as 31, 41 and 51.
  net.Deliver(SCRebateEveryDayInfo{.charge_state1 = 0b11, .pay_money_day = 2});
  EXPECT_THAT(States(Data().GetRebateEveryDayDataList()), testing::ElementsAre(31, 41, 51, 12, 22))
      << "days 1 and 2 taken sink below the days not reached";
  EXPECT_TRUE(Data().GetRebateEveryDayIsOpen());
  EXPECT_TRUE(Cond("RebateLeft"));
  EXPECT_EQ(Remind(RemindName::EveryDayRebate), 0);
  EXPECT_EQ(Data().GetFanliNextDay(), 3) << "nothing charged today: the invitation looks at the next day";

  // Day 2 loses its taken flag while two pay days remain, so it becomes takeable and moves to the
  // front as 20, which also raises the reminder.
  net.Deliver(SCRebateEveryDayInfo{.charge_state1 = 0b1, .pay_money_day = 2});
  EXPECT_THAT(States(Data().GetRebateEveryDayDataList()), testing::ElementsAre(20, 31, 41, 51, 12))
      << "a second message replaces the rows";
  EXPECT_EQ(Remind(RemindName::EveryDayRebate), 1);

  Gm("@level 10");
  Wait(0.5);
  // Five pay days would reach all five rows at a sufficient level. At level 10 even day 1, whose
  // taken bit is set, shows as not reached, and the rows keep the order of their days.
  net.Deliver(SCRebateEveryDayInfo{.charge_state1 = 0b1, .pay_money_day = 5});
  EXPECT_THAT(States(Data().GetRebateEveryDayDataList()), testing::ElementsAre(11, 21, 31, 41, 51))
      << "below the level every day is not reached, whatever the flags";
}

TEST_F(InvestmentModel, LuxuryGiftsCountTheirTakenFlagsAgainstThePayDays) {
  TestNet net;
  // Bits count from gift 1, so 0b111 is three gifts taken. Against five pay days two are left and
  // the reminder is 1; against three pay days none is left and it is 0, though the page stays
  // available for the later gifts.
  net.Deliver(SCLuxuryGiftsSign{.sign = 0b111, .pay_money_day = 5});
  EXPECT_EQ(Data().GetLuxuryGiftsCurIndex(), 3);
  EXPECT_EQ(InvestmentData::GetLuxuryGiftsRemindIndex(), 1);
  net.Deliver(SCLuxuryGiftsSign{.sign = 0b111, .pay_money_day = 3});
  EXPECT_EQ(InvestmentData::GetLuxuryGiftsRemindIndex(), 0);
  EXPECT_TRUE(Cond("LuxuryGiftsLeft"));
  net.Deliver(SCLuxuryGiftsSign{.sign = 0b1111111, .pay_money_day = 9});
  EXPECT_FALSE(Cond("LuxuryGiftsLeft")) << "all seven taken";
}

TEST_F(InvestmentModel, GratitudeGiftsFollowTheTotalChargeAndTheirFlags) {
  TestNet net;
  net.Deliver(SCOwnGiftsSign{.rew_sign = 0});
  auto rows = Data().GetOwnGiftRewardData();
  ASSERT_EQ(rows.size(), 4u);
  for (const OwnGiftRow& row : rows) EXPECT_EQ(row.lq_state, 2) << "nothing charged";
  EXPECT_TRUE(Cond("OwnGiftsLeft"));
  EXPECT_EQ(Remind(RemindName::OwnGifts), 0);

  Gm("@charge 6000");
  Wait(0.5);
  // Tier 1 is flagged taken and the 6000 charged passes the 5000 of tier 2. The rows sort by
  // state, with 1 for takeable first, 2 for not reached next and 3 for taken last, so tier 2 leads
  // and tier 1 closes the list.
  net.Deliver(SCOwnGiftsSign{.rew_sign = 0b1});
  rows = Data().GetOwnGiftRewardData();
  EXPECT_EQ(rows[0].index, 2);
  EXPECT_EQ(rows[0].lq_state, 1) << "5000 reached, not taken: first";
  EXPECT_EQ(rows[1].lq_state, 2);
  EXPECT_EQ(rows.back().index, 1);
  EXPECT_EQ(rows.back().lq_state, 3);
  EXPECT_EQ(Remind(RemindName::OwnGifts), 1);
}

// The tab of the investment window and the pop-up show a tier's rewards from its one set of rows: each item is bound
// as its row gives it, in both.
TEST_F(InvestmentModel, GratitudeGiftsGiveTheTabAndThePopUpTheBindingOfTheirRows) {
  const std::vector<OwnGiftRow> rows = Data().GetOwnGiftRewardData();
  const auto popup = Data().GetOwnGiftRewardReward();
  ASSERT_EQ(rows.size(), popup.size());
  int bound = 0;
  for (const OwnGiftRow& row : rows) {
    // The pop-up's list is in tier order while the rows may be sorted by state, so the tier is
    // found by the row's index, which counts from 1, and not by its position.
    const auto& items = popup[static_cast<size_t>(row.index - 1)];
    ASSERT_EQ(items.size(), row.award_list.size()) << row.index;
    for (size_t k = 0; k < items.size(); ++k) {
      const auto tab = ItemData::InitItemDataByCfg(row.award_list[k]);
      ASSERT_TRUE(tab) << row.index;
      EXPECT_EQ(tab->is_bind, row.award_list[k].bind) << row.index << " " << k;
      EXPECT_EQ(items[k].item.is_bind, row.award_list[k].bind) << row.index << " " << k;
      // Counts the bound items, since the comparisons above would also hold if every flag were 0
      // on both sides.
      bound += row.award_list[k].bind != 0;
    }
  }
  EXPECT_GT(bound, 0) << "the shipped table gives its rewards bound";
}

// The server's charge total is an int64, which may be anything: the gift still to charge is held at the ends of the
// range, so that a total far below zero leaves every gift unreached and one far above reaches every one.
TEST_F(InvestmentModel, GratitudeGiftsHoldAChargeTotalAtTheEndsOfItsRange) {
  TestNet net;
  net.Deliver(SCOwnGiftsSign{.rew_sign = 0});
  // The amount missing is the need minus the total. For a need of 1000 and a total of kInt64Min
  // the true difference does not fit an int64 and would wrap to a negative one, making the tier
  // look reached. A total of -1 gives 1001, an ordinary case.
  const std::pair<int64_t, bool> kCases[] = {
      {kInt64Min, false}, {kInt64Min + 1000, false}, {-1, false}, {kInt64Max, true}, {kInt64Max - 1000, true}};
  for (const auto& [total, reached] : kCases) {
    SCOPED_TRACE(total);
    net.Deliver(SCChargeInfoData{.charge_gold_sum = total});
    const auto rows = Data().GetOwnGiftRewardData();
    ASSERT_EQ(rows.size(), 4u);
    for (const OwnGiftRow& row : rows) {
      EXPECT_EQ(row.money > 0, !reached) << row.index;
      EXPECT_EQ(row.lq_state, reached ? 1 : 2) << row.index;
    }
    EXPECT_EQ(Remind(RemindName::OwnGifts), reached ? 1 : 0);
  }
}

TEST_F(InvestmentModel, ConsumptionRewardsFollowTodaysDiamondsAndTheirFlags) {
  TestNet net;
  Gm("@consumediamond 600");
  Wait(0.5);
  // Bit 0 is reward 1, which is therefore taken. The 600 diamonds spent reach the reward at 500
  // but not the one at 2000.
  net.Deliver(SCConsumeRewardResult{.con_type = 1, .con_sign = 0b1, .con_day_sum = 1});
  const auto rows = Data().GetXiaofeiList();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[0].sign);
  EXPECT_TRUE(rows[1].sign && rows[1].Reached());
  EXPECT_FALSE(rows[2].Reached());
  // The progress shown stops at the need once it is met, so 600 spent reads 500/500, while the row
  // not reached shows the full 600.
  EXPECT_THAT(rows[1].text, testing::HasSubstr("(500/500)"));
  EXPECT_THAT(rows[2].text, testing::HasSubstr("(600/2000)"));
  EXPECT_EQ(Remind(RemindName::Xiaofei), 1);
}

TEST_F(InvestmentModel, InfiniteTiersRemindOnlyWhileABoughtTierHasTakesLeft) {
  TestNet net;
  net.Deliver(SCInfiniteInfo{.buy_sign = 0b101, .lq_num_list = {0, 0, 0}});
  EXPECT_TRUE(Data().IsInfiniteBought(1));
  EXPECT_FALSE(Data().IsInfiniteBought(2));
  EXPECT_TRUE(Data().IsInfiniteBought(3));
  EXPECT_EQ(Remind(RemindName::Infinite), 1);
  // The list holds the takes already used, not those left. Tier 1 has used 3 and has 0 left; tier
  // 2 has 2 left but its bit is missing from 0b101, so it gives no reminder.
  net.Deliver(SCInfiniteInfo{.buy_sign = 0b101, .lq_num_list = {3, 0, 1}});
  EXPECT_EQ(Data().GetCanReceiveNum(1), 0);
  EXPECT_EQ(Data().GetCanReceiveNum(2), 2);
  EXPECT_EQ(Remind(RemindName::Infinite), 0) << "the bought tiers are used up today; tier 2 is not bought";
  EXPECT_EQ(InvestmentData::GetInfinteTesc(1), "每次领取50万绑定金币");
  EXPECT_EQ(InvestmentData::GetInfinteTesc(2), "每次领取2000绑定钻石");
  EXPECT_EQ(InvestmentData::GetInfinteTesc(3), "每次领取5000钻石") << "the tier of 钻石宝库";
  EXPECT_EQ(InvestmentData::GetInfinteTesc(9), "");
  EXPECT_EQ(InvestmentData::GetInfinteCfg().size(), Config(InfiniteResourcesCfg).size());
}

TEST_F(InvestmentModel, TheBossInvestmentRemindsOfEnoughKillsOnceBought) {
  TestNet net;
  // The outer tag says whether the investment is bought, the tag in a list entry whether that
  // type's reward is taken. Five kills are enough for the first type, so the outer tag alone
  // separates this message from the next.
  net.Deliver(SCBossInvestmentInfo{.tag = 0, .list = {{.count = 5}, {.count = 1}}});
  EXPECT_EQ(Data().GetBossInvestmentRemind(), 0) << "not bought";
  EXPECT_TRUE(Cond("BossInvestmentLeft"));
  net.Deliver(SCBossInvestmentInfo{.tag = 1, .list = {{.count = 5}, {.count = 1}}});
  EXPECT_EQ(Data().GetBossInvestmentRemind(), 1);
  EXPECT_EQ(InvestmentData::GetBossInvestmentTag(), 1);
  // The third entry has no kills but is marked taken: the condition turns false on the taken marks
  // of the three types, whatever their kill counts.
  net.Deliver(SCBossInvestmentInfo{.tag = 1, .list = {{.count = 5, .tag = 1}, {.count = 5, .tag = 1}, {.tag = 1}}});
  EXPECT_EQ(Data().GetBossInvestmentRemind(), 0);
  EXPECT_FALSE(Cond("BossInvestmentLeft")) << "every type taken";
}

}  // namespace
}  // namespace tavo
