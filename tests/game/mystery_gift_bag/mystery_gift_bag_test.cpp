/*
 * Checks the gift bag's remaining-time text and its window, from an offer made by chat command
 * through a purchase to the closing when none is left. Both the server's answers and messages
 * delivered by the test change MysteryGiftBagData, and the open window follows.
 */
#include "config/welfare_cfg.h"
#include "game/common/view_def.h"
#include "game/mystery_gift_bag/mystery_gift_bag_ctrl.h"
#include "game/mystery_gift_bag/mystery_gift_bag_view.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{mysteriousGiftCfg};

// Leading zero units are left out, but once a larger unit counts the smaller ones stay: 3600
// seconds read 1, 0 and 0. At 0 only the label remains.
TEST(MysteryBagTime, ShowsOnlyTheUnitsThatCount) {
  const std::string g = "{color;1eff00;";
  EXPECT_EQ(MysteryBagTimeLeft(30), "剩余时间：" + g + "30}秒");
  EXPECT_EQ(MysteryBagTimeLeft(3600), "剩余时间：" + g + "1}小时" + g + "0}分" + g + "0}秒");
  EXPECT_EQ(MysteryBagTimeLeft(0), "剩余时间：");
}

class MysteryGiftBag : public PlayingTest {};

TEST_F(MysteryGiftBag, TheSecondPurchaseWaitsForTheDaysRechargeAndABagWithoutAwardsShowsNoCells) {
  EXPECT_FALSE(MysteryGiftBagData::Instance().HasPurchaseLeft()) << "no bag is offered at first";
  Gm("@mysterybag 1 1 1 2");
  Wait(0.5);
  EXPECT_TRUE(MysteryGiftBagData::Instance().HasPurchaseLeft());
  ViewDef("MysteryGiftBag").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("MysteryGiftBag").IsOpen());
  EXPECT_THAT(Texts(), Has("立即抢购"));
  EXPECT_THAT(Texts(), Has("298"));
  Gm("@attr 93 1000");
  TestNet net;
  Tap("btn_buy");
  Wait(0.5);
  // One tap must send exactly one request; the server's answer then moves times_1 to 1.
  EXPECT_EQ(net.Take<CSMysteryGiftBagBuyReq>().size(), 1u);
  EXPECT_EQ(MysteryGiftBagData::Instance().GetData().times_1, 1);
  EXPECT_THAT(Texts(), Has("再购买一次"));
  EXPECT_THAT(Texts(), Has("元宝即可再购买一次"));
  Shot("mystery_gift_bag");

  // Award index 3 has no awards to show, so the first cell must be hidden.
  net.Deliver(SCMysteryGiftBagInfo{.type_id = 1, .grade = 1, .award_index = 3, .times_1 = 0, .times_2 = 1});
  Wait(0.5);
  EXPECT_FALSE(Visible("ph_cell_list/item_1")) << "nothing but the price";
  // With times_1 now at 1 as well, both purchases are used up and the window closes by itself.
  net.Deliver(SCMysteryGiftBagInfo{.type_id = 1, .grade = 1, .award_index = 1, .times_1 = 1, .times_2 = 1});
  Wait(0.5);
  EXPECT_FALSE(ViewDef("MysteryGiftBag").IsOpen()) << "no purchase left";
}

}  // namespace
}  // namespace tavo
