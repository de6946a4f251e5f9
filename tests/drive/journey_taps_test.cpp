// Two taps on a button that spends or claims, a quarter of a second apart (past the buttons' own guard against a
// bounce), while the server is slow to answer: the store sells once, and the first charge's day and the online time
// pay once. The server then answers as it would, and the screen shows one purchase or one claim. And a double tap on a
// button whose tap closes its page: the second tap does not reach what the closing page uncovered.
#include <algorithm>
#include <optional>

#include "agent/agent_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "protocolcommon/answer_guard.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class JourneyTaps : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "taps", .name = "s1.手快"}));
    DismissItemOffers();
    net_.emplace();
  }
  // The requests that spend or claim among those sent.
  size_t Spent() const {
    return static_cast<size_t>(std::ranges::count_if(net_->SentTypes(), [](MsgType type) {
      return std::ranges::any_of(answer_guard::List(), [type](const auto& guarded) { return guarded.request == type; });
    }));
  }
  static double InBag(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }

  // Made once the client runs, it records what goes to the server.
  std::optional<TestNet> net_;
};

// 神羽 on the treasure tab, 15 bound diamonds, one at a time: two taps on 购买 buy one.
TEST_F(JourneyTaps, ADoubleTapOnTheStoresBuyBuysOnce) {
  constexpr int kFeather = 3477;
  Gm("@addmoney 2 1000");
  ViewDef("Shop#Bind_yuan").Open();
  Wait(1.5);
  Tap("ph_items_list/item_5");
  Wait(0.3);
  ASSERT_TRUE(Shows("神羽"));
  const int64_t balance = role().Get(OBJ_ATTR::ACTOR_BIND_GOLD);
  net_->Clear();
  TapTwiceWhileTheServerIsSlow("btn_buy");
  EXPECT_EQ(net_->Take<CSBuyItemFromStore>().size(), 1u);
  EXPECT_EQ(InBag(kFeather), 1);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BIND_GOLD), balance - 15) << "the server debits once";
  Shot("taps_store");
}

// The first charge's day: 领取奖励 tapped twice claims it once.
TEST_F(JourneyTaps, ADoubleTapOnTheFirstChargesDayClaimsOnce) {
  Gm("@level 10");
  Gm("@charge 2000");
  ASSERT_TRUE(RunUntil([this] { return Find("MainUi/ChargeFirst/remind_flag") != nullptr; }, 3));
  Tap("ChargeFirst");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 3));
  Wait(0.5);
  net_->Clear();
  TapTwiceWhileTheServerIsSlow("layout_get_first_gift_btn");  // 领取奖励
  EXPECT_EQ(Spent(), 1u);
  EXPECT_TRUE(Shows("获得小还丹×20"));
  EXPECT_FALSE(Shows("已领取")) << "no second claim for the server to refuse";
}

// Ten minutes online: the online reward's first row tapped twice pays one bead.
TEST_F(JourneyTaps, ADoubleTapOnAnOnlineTimeAwardClaimsOnce) {
  Gm("@online 600");
  ViewDef("Welfare#OnlineReward").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#OnlineReward").IsOpen(); }, 2));
  Wait(0.5);
  const double beads = InBag(351);
  net_->Clear();
  TapTwiceWhileTheServerIsSlow("ph_list/item_1/btn_get_award");
  EXPECT_EQ(Spent(), 1u);
  EXPECT_EQ(InBag(351), beads + 1);
}

// The recharge page's tile opens the channel's 支付确认 over the other tiles: a double tap on its 确认支付 pays once, and
// its second tap opens no new 支付确认 for the tile that the closing page uncovered.
TEST_F(JourneyTaps, ADoubleTapOnConfirmPaymentPaysOnceAndReachesNoTileBehindIt) {
  Gm("@level 30");
  Tap("ZsVip#Recharge");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ZsVip#Recharge").IsOpen(); }, 3));
  Wait(0.5);
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  Tap("ph_items_list/item_1");
  ASSERT_TRUE(RunUntil([this] { return Find(Language::Agent::PayPageOk) != nullptr; }, 2));
  DoubleTap(Language::Agent::PayPageOk);
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) > gold; }, 5));
  Wait(0.5);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), gold + 2020) << "2000钻石 and 额外赠送20, once";
  EXPECT_FALSE(Find(Language::Agent::PayPageTitle)) << "no second payment page";
  Shot("taps_paid_once");
}

}  // namespace
}  // namespace tavo
