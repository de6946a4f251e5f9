/*
 * Checks which daily gift grade is on offer and what buying and claiming do to it, both from
 * delivered state messages and through the window. In the first case a helper turns pairs of
 * numbers into the server's message, and the grade, the dot and the icon's condition are read back
 * from ChargeGiftData. The second moves the sandbox's open day and reads the offered rows again.
 * The last taps through purchase and claim against the sandbox, so each step has to wait for the
 * answer to the one before.
 */
#include "config/charge_gift_cfg.h"
#include "game/charge_gift/charge_gift_ctrl.h"
#include "game/charge_gift/charge_gift_data.h"
#include "game/common/view_def.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{EveryDayGiftBagConfig};

class DailyGiftBags : public PlayingTest {
 protected:
  // Grades are numbered by position from 1, so {{1, 0}} sends grade 1 as bought and unclaimed, and
  // grades past the end of the list are absent from the message.
  static void Deliver(TestNet& net, std::vector<std::pair<int, int>> states) {
    SCDailyGiftBagInfo info;
    for (int grade = 1; grade <= std::ssize(states); ++grade) {
      info.data_list.push_back({grade, states[grade - 1].first, states[grade - 1].second});
    }
    net.Deliver(info);
  }
};

TEST_F(DailyGiftBags, TheGradeOnOfferMovesOnOnceBoughtAndClaimed) {
  TestNet net;
  EXPECT_EQ(ChargeGiftData::GetGiftGrade(), 1);
  Deliver(net, {{1, 0}});
  EXPECT_EQ(ChargeGiftData::GetGiftGrade(), 1) << "bought, unclaimed";
  EXPECT_EQ(ChargeGiftData::GetDailyGiftBagRemind(), 1);
  Deliver(net, {{1, 1}});
  EXPECT_EQ(ChargeGiftData::GetGiftGrade(), 2);
  EXPECT_EQ(ChargeGiftData::GetDailyGiftBagRemind(), 0);
  EXPECT_FALSE(ChargeGiftData::GetIconOpen());

  // With seven grades claimed the grade reads 1, just as for a fresh role, so the grade alone
  // cannot tell the two apart. GetIconOpen can: it was false while grade 2 was on offer and is
  // true here.
  Deliver(net, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
  EXPECT_EQ(ChargeGiftData::GetGiftGrade(), 1) << "none left: the first";
  EXPECT_TRUE(ChargeGiftData::GetIconOpen());
  EXPECT_TRUE(ChargeGiftData::SetSupremeGiftData().empty());

  net.Deliver(SCDailyGiftBagInfoChange{.grade = {.grade = 30, .buy_num = 1}});
  EXPECT_TRUE(ChargeGiftData::GetIconOpen()) << "a grade beyond the rows changes nothing";
}

TEST_F(DailyGiftBags, SupremeRowsFollowTheOpenDayAndThePriceTheChannel) {
  Gm("@openday 2");
  Wait(0.5);
  auto rows = ChargeGiftData::SetSupremeGiftData();
  EXPECT_EQ(rows.size(), 4u) << "grades from day 3 on are not offered yet";
  Gm("@openday 3");
  Wait(0.5);
  rows = ChargeGiftData::SetSupremeGiftData();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].show_index, 1);
  EXPECT_EQ(rows[0].buy_peice, 6);
  EXPECT_EQ(rows[4].index, 5);
  // Row indexes count from 1 and the config vector from 0, hence the subtraction.
  const GradeGiftRow& grade = Config(EveryDayGiftBagConfig).GradeGift[static_cast<size_t>(rows[0].index - 1)];
  EXPECT_GT(rows[0].payAwards[0]["count"].AsInt64(), 0) << "the row carries the gold a purchase gives at once";
  EXPECT_EQ(rows[0].payAwards[0]["count"].AsInt64(), grade.payAwards[0]["count"].AsInt64());
}

TEST_F(DailyGiftBags, TheWindowBuysTheRingGiftThenClaimsItAndMovesToTheGloves) {
  ViewDef("ChargeGift").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("ChargeGift").IsOpen());
  Shot("charge_gift");
  Tap("layout_btn_1");
  ASSERT_TRUE(ConfirmPayment());
  Wait(1.5);
  const auto orders = sandbox().web().Requests("/dev/pay.php");
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Param("type"), "2");
  EXPECT_EQ(orders[0].Param("amount"), "6");
  EXPECT_EQ(ChargeGiftData::GetDailyGiftBagData(1)->buy_num, 1);
  Shot("charge_gift_bought");
  TestNet net;
  Tap("layout_btn_1");
  Wait(1);
  EXPECT_EQ(net.TakeOne<CSGetDailyGiftDagReq>().index, 1);
  Wait(0.5);
  EXPECT_EQ(ChargeGiftData::GetGiftGrade(), 2);
}

}  // namespace
}  // namespace tavo
