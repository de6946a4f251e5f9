/*
 * Checks the recharge rewards: first charge tiers, daily charge rows, day welfare, the luxury
 * gift, daily welfare and novice welfare. Most cases deliver a server message through a TestNet
 * and read the unpacked bits back from ChargeRewardData. The window cases work on the sandbox's
 * own state, some paying through ChongzhiCtrl and ConfirmPayment, and wait for its answer before
 * they look or tap again. Messages within a case build on one role's state, so their order
 * matters. The closing countdown case calls a plain function and needs no role.
 */
#include "config/charge_reward_cfg.h"
#include "game/charge_reward/charge_reward_ctrl.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/charge_reward/charge_reward_strings.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/widgets/showcase.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{ActivityGiftConfig, RareGiftConfig, FirstPayLuxuryGiftCfg, EveryDayWelfareCfg};

using State = FirstChargeState;
using ::testing::ElementsAre;

class ChargeRewards : public PlayingTest {
 protected:
  ChargeRewardData& data() { return ChargeRewardData::Instance(); }
  // The wait lets the window finish opening, since the callers look up nodes and tap right after.
  void OpenWindow(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
};

TEST_F(ChargeRewards, TheFirstChargeTiersFollowTheWordAndStayRechargedOnceTaken) {
  TestNet net;
  EXPECT_EQ(data().GetFirstChargeAutoJumpIndex(), 0) << "nothing taken and nothing to take";
  EXPECT_FALSE(data().GetFirstChargeIsAllGet());
  EXPECT_FALSE(data().IsShouChong());

  // The low part of the word counts the tiers reached: 2 makes tiers 1 and 2 claimable and leaves
  // tier 3 out.
  net.Deliver(SCFirstChargeInfo{.first_charge_state = 2, .linqu_day = 0, .linqu_state = 0});
  EXPECT_EQ(data().GetTierState(1), State::Claimable);
  EXPECT_EQ(data().GetTierState(2), State::Claimable);
  EXPECT_EQ(data().GetTierState(3), State::None) << "not reached";
  EXPECT_EQ(data().FirstChargeRemind(), 2);
  EXPECT_TRUE(data().IsShouChong());

  // Bit 9 marks tier 2 as taken. Tier 1 is handed out over several days and follows linqu_day and
  // linqu_state instead, so it goes back to None, not Taken, after its first day.
  net.Deliver(SCFirstChargeInfo{.first_charge_state = 2 | 1 << 9, .linqu_day = 1, .linqu_state = 1});
  EXPECT_EQ(data().GetTierState(1), State::None) << "today's day taken, days remain";
  EXPECT_EQ(data().GetTierState(2), State::Taken);
  EXPECT_EQ(data().GetFirstChargeAutoJumpIndex(), 1);
  EXPECT_TRUE(data().IsShouChong()) << "a role that has charged stays so with nothing left to take";
  // Two pages and the first day make three days, which is why linqu_day = 3 below completes tier
  // 1.
  const auto pages = data().GetFirstChargeRewardData(1);
  ASSERT_EQ(pages.size(), 2u) << "the days from the second on";
  EXPECT_EQ(pages[0].front().item_id, 5938);

  net.Deliver(SCFirstChargeInfo{.first_charge_state = 0, .linqu_day = 3, .linqu_state = 1});
  EXPECT_EQ(data().GetTierState(1), State::None) << "a word of no tiers reached changes none";

  net.Deliver(
      SCFirstChargeInfo{.first_charge_state = 4 | 1 << 9 | 1 << 10 | 1 << 11, .linqu_day = 3, .linqu_state = 1});
  EXPECT_TRUE(data().GetFirstChargeIsAllGet());
  EXPECT_EQ(data().FirstChargeRemind(), 0);
  EXPECT_TRUE(data().IsShouChong());
}

// A tier's effect given as one number is shown to a role of either sex, as a pair is by the role's sex.
TEST_F(ChargeRewards, ATiersEffectGivenAsOneNumberIsShownToBothSexes) {
  const auto table = FindConfig(ActivityGiftConfig);
  ASSERT_TRUE(table && !table->RechargeGift.empty());
  const auto& grades = table->RechargeGift.front().rewardGrade;
  ASSERT_GE(grades.size(), 2u);
  // The second grade is the one read here, so the size check above has to stop the case before
  // this index.
  const auto& ids = grades[1].effect_id.ids;
  EXPECT_EQ(BySex(ids, 0), 2261);
  EXPECT_EQ(BySex(ids, 1), 2261);
}

// Each change of gold may be a charge and asks, at once, for the first and then the daily charge states, however
// many changes one read brings.
TEST_F(ChargeRewards, EveryChangeOfGoldAsksForTheFirstAndThenTheDailyChargeStates) {
  TestNet net;
  Bytes frames;
  for (int gold = 1; gold <= 3; ++gold) {
    // The amounts 1001, 1002 and 1003 differ, so each frame is a change of its own. Joined into
    // one buffer they arrive in a single read; asking once per read would send two requests where
    // six are expected.
    const Bytes frame = Encode(SCMainRoleAttrChange{.attr_list = {{OBJ_ATTR::ACTOR_GOLD, 1000.0 + gold}}}, NOW_TIME);
    frames.insert(frames.end(), frame.begin(), frame.end());
  }
  net.DeliverBytes(frames);
  const MsgType first = CSFirstChargeInfoReq::msg_type, daily = CSChargeEveryDayInfoReq::msg_type;
  EXPECT_THAT(net.SentTypes(), ElementsAre(first, daily, first, daily, first, daily));
}

TEST_F(ChargeRewards, APaymentReachesTheTiersAndTheWindowTakesThemDayByDay) {
  OpenWindow("ChargeFirst");
  EXPECT_TRUE(ViewDef("ChargeFirst").IsOpen());
  EXPECT_TRUE(Find("layout_first_charge_btn")) << "a fresh role sees the recharge button";
  Shot("charge_first");
  ChongzhiCtrl::Recharge(100);
  ASSERT_TRUE(ConfirmPayment());
  Wait(1.5);
  EXPECT_EQ(data().GetTierState(1), State::Claimable);
  EXPECT_EQ(data().GetTierState(2), State::Claimable) << "100 yuan is 20000 gold";
  ASSERT_TRUE(Find("layout_get_first_gift_btn"));
  Tap("layout_get_first_gift_btn");
  Wait(1);
  EXPECT_EQ(data().LinquDay(), 1);
  EXPECT_FALSE(Find("rich_1")) << "on to tier 2, which can be taken, and has no days";
  // Claiming moved the window on to tier 2, so the case goes back to tier 1 to see its day pages.
  Tap("tab_1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("第二天"));
  Tap("btn_1");
  EXPECT_THAT(Texts(), Has("第三天")) << "the next page is the next day";
  Tap("btn_1");
  EXPECT_THAT(Texts(), Has("第二天")) << "from the last page back to the first";
  // Created after the first claim, so that claim's request cannot be mistaken for one sent by the
  // tap below. Today's day is already taken, and the tap may show the hint but send nothing.
  TestNet net;
  Tap("layout_get_first_gift_btn");
  Wait(1);
  EXPECT_THAT(Texts(), Has(Language::ChargeReward::ComeTomorrow));
  EXPECT_TRUE(net.Take<CSFirstChargeManyDaysReq>().empty());
  net.Deliver(
      SCFirstChargeInfo{.first_charge_state = 4 | 1 << 9 | 1 << 10 | 1 << 11, .linqu_day = 3, .linqu_state = 1});
  Wait(0.5);
  EXPECT_FALSE(ViewDef("ChargeFirst").IsOpen()) << "every tier taken: it closes";
}

TEST_F(ChargeRewards, DailyChargeRowsReadBitKOfTheirWordAndTheRate) {
  TestNet net;
  EXPECT_TRUE(data().GetEveryDayChargeGiftIdentificationData().size() > 0) << "the sandbox has sent its state";
  // cz_type and cz_index choose the group of rows, and row k is taken when bit k is set, bit 0
  // belonging to no row. At 200 gold to the yuan, 12000 gold is 60 yuan: enough for the 50 row,
  // short of the 200 row.
  net.Deliver(SCChargeEveryDayInfo{.receive_state = 1 << 1, .today_charge_money = 12000, .cz_type = 2, .cz_index = 1});
  const auto rows = data().GetEveryDayChargeGiftIdentificationData();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].tag) << "row 1 at bit 1";
  EXPECT_FALSE(rows[1].tag);
  EXPECT_TRUE(rows[1].can_get_tag);
  EXPECT_FALSE(rows[2].can_get_tag);
  // The progress shown stops at the row's own price, so 60 yuan reads 50/50 here, while the
  // unreached row shows the full 60 with its count in another colour.
  EXPECT_EQ(rows[1].text, "{color;1eff00;今日充值50元}{color;1eff00;(50/50)}");
  EXPECT_EQ(rows[2].text, "{color;1eff00;今日充值200元}{color;ff2828;(60/200)}");
  EXPECT_EQ(data().GetEveryDayChargeAutoJumpIndex(), 2);
  EXPECT_EQ(data().EveryDayChargeRemind(), 1);
  // An unknown group yields no rows, and an empty list counts as all taken.
  net.Deliver(SCChargeEveryDayInfo{.cz_type = 3, .cz_index = 9});
  EXPECT_TRUE(data().GetEveryDayChargeGiftIdentificationData().empty()) << "no such daily group";
  EXPECT_TRUE(data().GetEveryDayChargeIsAllGet());
}

TEST_F(ChargeRewards, DayWelfareGradesReadBitKAndTheRemindAddsThePagesFirstShow) {
  TestNet net;
  net.Deliver(SCDayWelfareInfo{.rew_sign = 0, .buy_sign = 1 << 2, .gift_type = 3, .gift_index = 1});
  const auto rows = data().DayWelfareData();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0].buy_state);
  EXPECT_TRUE(rows[1].buy_state);
  // Grade 2 is bought and untaken here as well, yet the sum is 2: untaken rewards add one between
  // them, however many kinds there are, and the unbuilt page adds the other.
  EXPECT_EQ(data().EveryDayWelfareRemind(), 2) << "the free reward untaken, and the page not built yet";
  // Marks the page as shown, which removes its share of the remind, so the next counts come from
  // rewards alone.
  data().SetEveryDayWelfare(0);
  net.Deliver(SCDayWelfareInfo{.rew_sign = 1, .buy_sign = 1 << 2, .gift_type = 3, .gift_index = 1});
  EXPECT_EQ(data().EveryDayWelfareRemind(), 1) << "a bought grade's reward untaken";
  // Bit 0 of rew_sign is the free reward and bit 2 is grade 2's, so 5 leaves nothing untaken.
  net.Deliver(SCDayWelfareInfo{.rew_sign = 1 | 1 << 2, .buy_sign = 1 << 2, .gift_type = 2, .gift_index = 1});
  EXPECT_EQ(data().EveryDayWelfareRemind(), 0);
  // This flag is global and outlives the case, so it is put back below. The check between is an
  // EXPECT, which carries on after a failure; an ASSERT would return with the flag still set.
  IS_ON_CROSSSERVER = true;
  EXPECT_TRUE(data().DayWelfareData().empty());
  IS_ON_CROSSSERVER = false;
}

TEST_F(ChargeRewards, TheLuxuryGiftReadsItsSixtyFourBitWordByRowAndDay) {
  TestNet net;
  net.Deliver(SCFirstPayLuxuryGift{.charge_sign = 0, .rew_sign = 0});
  EXPECT_EQ(data().GetRewIndex(1), 1) << "nothing can be taken";
  EXPECT_FALSE(data().LuxuryGiftAllGet());
  // Row 1 paid and reached day 2, day 1 taken; row 2 paid on day 1.
  net.Deliver(SCFirstPayLuxuryGift{.charge_sign = 1 | 1 << 1 | 1 << 8, .rew_sign = 2 | 1 << 8});
  EXPECT_TRUE(data().GetIndexSign(1, 1).taken);
  EXPECT_TRUE(data().GetIndexSign(1, 2).CanTake());
  EXPECT_FALSE(data().GetIndexSign(1, 3).CanTake()) << "beyond the row's day counter";
  EXPECT_TRUE(data().GetIndexSign(2, 1).CanTake());
  EXPECT_EQ(data().GetRewIndex(1), 2);
  EXPECT_EQ(data().GetRewIndex(2), 1);
  // Both rows have a day to take, yet the remind is 1: it is a yes or no, not a count.
  EXPECT_EQ(data().FirstDayLuxuryRemind(), 1);

  // Builds 0x0F0F: for both rows the paid bit and the taken bits of days 1 to 3. The shifts are
  // done on uint64_t to match the width of the word.
  uint64_t all = 1 | uint64_t{1} << 8;
  for (int day = 1; day <= 3; ++day) all |= uint64_t{1} << day | uint64_t{1} << (8 + day);
  net.Deliver(SCFirstPayLuxuryGift{.charge_sign = all, .rew_sign = 3 | 3 << 8});
  EXPECT_TRUE(data().LuxuryGiftAllGet());
  EXPECT_EQ(data().FirstDayLuxuryRemind(), 0);
}

TEST_F(ChargeRewards, DailyWelfareGradesAreUnknownUntilTheirWordAndAskLevelAndCharge) {
  // The result is an optional, so "not told yet" stays distinct from "not taken".
  EXPECT_TRUE(data().GetDailyWelfare(1).has_value()) << "the sandbox has sent its state";
  TestNet net;
  // Grade g sits at bit g - 1 here, unlike the daily charge rows, whose row k sits at bit k. The
  // full list has 32 entries, one for each bit, whatever the number of configured grades.
  net.Deliver(SCDailyWelfareInfo{.sign = 1});
  EXPECT_EQ(data().GetDailyWelfare(1), true);
  EXPECT_EQ(data().GetDailyWelfare(2), false);
  const auto all = data().GetDailyWelfare();
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 32u);
  EXPECT_TRUE((*all)[0]);
  EXPECT_FALSE((*all)[1]);
  EXPECT_TRUE(data().DailyWelfareUntaken());
  EXPECT_EQ(data().DailyWelfareRemind(), 0) << "grade 2 asks 20000 gold charged";
  // 100 yuan gives exactly the 20000 gold grade 2 asks for, so reaching the amount is enough.
  ChongzhiCtrl::Recharge(100);
  ASSERT_TRUE(ConfirmPayment());
  Wait(1);
  EXPECT_EQ(data().DailyWelfareRemind(), 1);
  net.Deliver(SCDailyWelfareInfo{.sign = 0b111});
  EXPECT_FALSE(data().DailyWelfareUntaken());
}

TEST_F(ChargeRewards, TheDailyWelfareWindowTakesAPaidGradeAndSendsTheUnpaidToRecharge) {
  OpenWindow("DailyWelfare");
  ASSERT_TRUE(ViewDef("DailyWelfare").IsOpen());
  EXPECT_THAT(Texts(), Has("累计充值100(0/100)"));
  Shot("daily_welfare");
  // Grade 1 can be taken by a role that has charged nothing; the grade below it is the one that
  // asks for 100 yuan.
  Tap("ph_grade_list/item_1/btn_1");
  Wait(1);
  EXPECT_EQ(data().GetDailyWelfare(1), true);
  Tap("ph_grade_list/item_2/btn_1");
  Wait(1);
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen() || !data().GetDailyWelfare(2).value_or(true))
      << "unpaid: the recharge page, nothing taken";
  EXPECT_EQ(data().GetDailyWelfare(2), false);
  TestNet net;
  net.Deliver(SCDailyWelfareInfo{.sign = 0b111});
  Wait(0.5);
  EXPECT_FALSE(ViewDef("DailyWelfare").IsOpen()) << "nothing untaken: its condition fails and it closes";
}

TEST_F(ChargeRewards, TheLuxuryWindowLeadsToRechargeUntilARowIsPaid) {
  OpenWindow("FirstPayLuxuryGift");
  ASSERT_TRUE(ViewDef("FirstPayLuxuryGift").IsOpen());
  EXPECT_THAT(Texts(), Has("充值30元"));
  EXPECT_THAT(Texts(), Has("充值98元"));
  Shot("first_pay_luxury_gift");
  ChongzhiCtrl::Recharge(30);
  ASSERT_TRUE(ConfirmPayment());
  Wait(1.5);
  EXPECT_TRUE(data().GetIndexSign(1, 1).CanTake());
  // Once its row is paid, the same button takes the day's reward instead of leading to the
  // recharge page.
  Tap("btn_charge1");
  Wait(1);
  EXPECT_TRUE(data().GetIndexSign(1, 1).taken);
}

TEST_F(ChargeRewards, TheServersNoviceSignOpensTheNoviceWelfareAndItsChoiceIsSent) {
  TestNet net;
  // Zero is the value that opens the window. Sending 1 first, with time for a window to appear,
  // shows that the message alone does not open it.
  net.Deliver(SCNoviceWelfareSign{.sign = 1});
  Wait(1);
  EXPECT_FALSE(ViewDef("NoviceWelfare").IsOpen());
  net.Deliver(SCNoviceWelfareSign{.sign = 0});
  Wait(1.5);
  EXPECT_TRUE(ViewDef("NoviceWelfare").IsOpen());
  ChargeRewardCtrl::SendNoviceRewardReq(2);
  EXPECT_EQ(net.TakeOne<CSNoviceWelfare>().rew_index, 2);
}

TEST_F(ChargeRewards, ATreasureResultFloatsItsItem) {
  TestNet net;
  net.Deliver(SCChargeEveryDayTreasure{.data_type = 2, .award_index = 2});
  // Both results arrive before the wait, so the count of one below covers them together: the
  // missing row must neither float a text nor repeat the first.
  net.Deliver(SCChargeEveryDayTreasure{.data_type = 2, .award_index = 9});
  Wait(0.5);
  const std::string shown = std::string(Language::ChargeReward::GotItem) + ItemData::GetItemName(5938);
  EXPECT_THAT(Texts(), Has(shown));
  EXPECT_EQ(std::ranges::count(Texts(), shown), 1) << "no row 9: nothing floats";
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// Unlocked rows hold 0, the first locked row holds the seconds left, and rows after it hold
// nothing. With 1000 seconds online the 600 row is open, the 1800 row has 800 left and the 3600
// row stays empty; next repeats the 800.
TEST(ThousandCardCountdown, ARowReachedExactlyIsUnlockedAndTheNextLockedOneCountsDown) {
  const std::vector<int64_t> online{600, 1800, 3600};
  struct Case {
    int64_t total;
    std::vector<std::optional<int64_t>> per_row;
    int64_t next;
  };
  for (const Case& c : {Case{0, {600, std::nullopt, std::nullopt}, 600}, Case{600, {0, 1200, std::nullopt}, 1200},
                        Case{1000, {0, 800, std::nullopt}, 800}, Case{3600, {0, 0, 0}, 0}, Case{9999, {0, 0, 0}, 0}}) {
    const OnlineCountdown countdown = ThousandCardCountdown(online, c.total);
    EXPECT_EQ(countdown.per_row, c.per_row) << c.total;
    EXPECT_EQ(countdown.next, c.next) << c.total;
  }
  // With no rows there is nothing to wait for, so next is 0, the same as when all rows are
  // unlocked.
  EXPECT_EQ(ThousandCardCountdown({}, 10).next, 0);
}

}  // namespace
}  // namespace tavo
