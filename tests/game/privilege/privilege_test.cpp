/*
 * Checks the four privilege cards, from the raw server message up to real purchases. The first
 * test delivers SCPrivilegeInfo by hand and reads the flags, end times, buffs, page order and
 * reminder from PrivilegeData. The others pay through ChongzhiCtrl or charge by GM command, wait
 * for the server's answer and read the same data. The cards are held in page order, not by number,
 * so the tests find card 4 at place 0, card 1 at place 1 and card 2 at place 2.
 */
#include "base/clock.h"
#include "base/lookup.h"
#include "config/chongzhi_cfg.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/made_up_buffs.h"
#include "game/common/remind_manager.h"
#include "game/privilege/privilege_ctrl.h"
#include "game/privilege/privilege_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{PrivilegeCardCfg};

class PrivilegeCards : public PlayingTest {};

TEST_F(PrivilegeCards, FlagsTimesAndThePagesOrder) {
  TestNet net;
  const double now = Status::NowTime;
  // Signs are read as bits from the lowest up: 19 is 16 + 2 + 1, which sets flags 1, 2 and 5. The
  // times are seconds left, so 360 becomes an end at now + 360.
  net.Deliver(SCPrivilegeInfo{.v1_sign = 19, .v2_sign = 0, .v3_sign = 1, .v4_sign = 1, .v1_time = 360, .v2_time = 0});
  EXPECT_EQ(PrivilegeData::PrasePrivilegeInfo(19), (std::array<bool, 6>{true, true, false, false, true, false}));
  EXPECT_TRUE(PrivilegeData::IsTeQuan(1));
  EXPECT_FALSE(PrivilegeData::IsTeQuan(2));
  // The cards are numbered 1 to 4, and a number on either side of that range answers false.
  EXPECT_FALSE(PrivilegeData::IsTeQuan(0));
  EXPECT_FALSE(PrivilegeData::IsTeQuan(5));
  EXPECT_DOUBLE_EQ(PrivilegeData::GetPrivilegeTimeByIdx(1), now + 360);
  EXPECT_EQ(PrivilegeData::GetPrivilegeTimeByIdx(3), 0) << "only cards 1 and 2 run out";
  EXPECT_DOUBLE_EQ(MadeUpBuffs::EndOf(81), now + 360) << "card 1's buff in the HUD ends with the card";
  EXPECT_EQ(MadeUpBuffs::EndOf(83), 0);
  EXPECT_EQ(MadeUpBuffs::EndOf(63), 0) << "the buffs of other states are not the cards'";

  const auto cards = PrivilegeData::GetPrivilegeInfo();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0].index, 4);
  EXPECT_EQ(cards[1].index, 1);
  // Two cards wait and the number is still 1: it tells that something can be taken, not how much.
  EXPECT_EQ(PrivilegeData::GetRemindNum(), 1) << "cards 3 and 4 are active with their rewards untaken";

  // The signs left out of this message fall back to their defaults, so cards 3 and 4 no longer
  // wait and the reminder drops to 0.
  net.Deliver(SCPrivilegeInfo{.v2_sign = 2 | 1});
  EXPECT_TRUE(PrivilegeData::GetPrivilegeInfo()[2].Flag(5)) << "a bought timed card that ran out offers no claim";
  EXPECT_EQ(PrivilegeData::GetRemindNum(), 0);
  EXPECT_TRUE(PrivilegeData::CanOneKeyFnish()) << "card 2 finishes the material dungeons";
  const auto table = PrivilegeData::GetPrivilegeCfg();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Pros.size(), 4u) << "the records of the four cards";
}

TEST_F(PrivilegeCards, ACardIsBoughtByItsPriceAndItsRewardTakenOnce) {
  TestNet net;
  // Read before the purchase, as the check below compares the allowance with this value and not
  // with a fixed number.
  const int allowance = ChongzhiData::FreeRechargeAllowance();
  // The price alone picks the card: 68 is card 2.
  ChongzhiCtrl::BuyPrivilege(68);
  ASSERT_TRUE(ConfirmPayment());
  Wait(1);
  EXPECT_TRUE(PrivilegeData::IsTeQuan(2));
  EXPECT_GT(PrivilegeData::GetPrivilegeTimeByIdx(2), Status::NowTime + 86400);
  EXPECT_EQ(ChongzhiData::FreeRechargeAllowance(), allowance + 1) << "card 2 adds a free recharge";
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::Privilege), 0) << "no red dots at level 1";
  EXPECT_EQ(PrivilegeData::GetRemindNum(), 1);
  // The middle number is the card whose reward is taken, 2 here and 4 further down.
  PrivilegeCtrl::SendPrivilegeReq(2, 2, 3);
  Wait(0.5);
  EXPECT_TRUE(PrivilegeData::GetPrivilegeInfo()[2].Flag(5));
  EXPECT_EQ(PrivilegeData::GetRemindNum(), 1) << "the reward of card 4, which the 68元 of the price opened, is left";
  PrivilegeCtrl::SendPrivilegeReq(2, 4, 3);
  Wait(0.5);
  EXPECT_EQ(PrivilegeData::GetRemindNum(), 0);
}

TEST_F(PrivilegeCards, TheCardThatIsNotSoldComesWithTheChargeTotalOfItsCondition) {
  const PrivilegeCard* card = FindAt(Config(PrivilegeCardCfg).Pros, 3);
  // The limit must exceed 200, or the first charge below would not be a positive amount. In these
  // units 200 make 1元, so that charge stops just short and the second one meets the limit exactly.
  ASSERT_TRUE(card && card->activeLimit.value_or(0) > 200);
  const int limit = *card->activeLimit;
  Gm("@charge " + std::to_string(limit - 200));
  Wait(0.5);
  EXPECT_FALSE(PrivilegeData::IsTeQuan(4)) << "short of the condition by 1元";
  Gm("@charge 200");
  ASSERT_TRUE(RunUntil([] { return PrivilegeData::IsTeQuan(4); }, 3));
  EXPECT_TRUE(PrivilegeData::GetPrivilegeInfo()[0].Flag(2)) << "it shows as the role's, not as its condition";
  EXPECT_EQ(PrivilegeData::GetPrivilegeTimeByIdx(4), 0) << "and lasts";
}

TEST_F(PrivilegeCards, TheBundlesPriceBuysEveryCardThatIsSold) {
  const auto& group = Config(PrivilegeCardCfg).group;
  ASSERT_GE(group.size(), 2u);
  ChongzhiCtrl::BuyPrivilege(group[1]);
  ASSERT_TRUE(ConfirmPayment());
  // The wait ends as soon as card 1 is there, and the other cards are read without a further wait,
  // so they must have arrived by then too.
  ASSERT_TRUE(RunUntil([] { return PrivilegeData::IsTeQuan(1); }, 5));
  EXPECT_TRUE(PrivilegeData::IsTeQuan(2));
  EXPECT_TRUE(PrivilegeData::IsTeQuan(3));
  EXPECT_TRUE(PrivilegeData::IsTeQuan(4)) << "card 4 is not in the bundle, but the bundle's price is past its condition";
  EXPECT_GT(PrivilegeData::GetPrivilegeTimeByIdx(1), Status::NowTime + 86400);
}

}  // namespace
}  // namespace tavo
