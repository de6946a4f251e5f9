// What a claim or a use gives is said on the screen: the lucky bag that a new role carries pays bound diamonds, which
// fly nowhere as an item would, and the notice and the chat name them; the claims of the first hour (a dungeon's sweep,
// the first charge's day, the daily charge, the day welfare's free box, a mail's attachments) name every award that
// they pay.
#include "game/common/view_def.h"
#include "protocolcommon/obj_attr.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kLuckyBag = 522;

class JourneyClaims : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "claims", .name = "s1.福至"}));
    DismissItemOffers();
  }
};

// 幸运福袋 → 使用 in the bag, as the player did: the bound diamonds rise by 88 and the screen says "获得绑定钻石×88".
TEST_F(JourneyClaims, ALuckyBagSaysWhatItGave) {
  const int64_t before = role().Get(OBJ_ATTR::ACTOR_BIND_GOLD);
  TapInTheBag(kLuckyBag);  // a new role carries a lucky bag
  Tap("使用");
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_BIND_GOLD) == before + 88; }, 3));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("获得绑定钻石×88"));
  Shot("claims_lucky_bag");
}

// The first charge, as the player met it: the HUD's 首充 icon has a red dot while the day's reward waits, and taking it
// names each award; after it the dot goes.
TEST_F(JourneyClaims, TheFirstChargesDayIsDottedAndSaysWhatItGave) {
  const auto dotted = [this] { return Find("MainUi/ChargeFirst/remind_flag") != nullptr; };
  Gm("@level 10");
  Wait(0.5);
  EXPECT_FALSE(dotted()) << "nothing to take before a charge";
  Gm("@charge 2000");
  ASSERT_TRUE(RunUntil(dotted, 3)) << "the day's reward waits";
  Tap("ChargeFirst");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 3));
  Wait(0.5);
  Tap("layout_get_first_gift_btn");  // 领取奖励
  ASSERT_TRUE(RunUntil([this] { return Shows("获得小还丹×20"); }, 3)) << testing::PrintToString(Texts());
  EXPECT_THAT(Texts(), Has("获得绑钻礼包×3"));
  EXPECT_THAT(Texts(), Has("获得钻石×500"));
  Shot("claims_first_charge_day");
  EXPECT_TRUE(RunUntil([&] { return !dotted(); }, 3)) << "today's reward is taken";
}

// The daily charge's row, the day welfare's free box and the daily rebate's first day, in the money bag's 投资理财:
// each names what it paid.
TEST_F(JourneyClaims, TheMoneyBagsClaimsSayWhatTheyGave) {
  Gm("@level 41");
  Gm("@charge 2000");
  Wait(0.5);
  ViewDef("Investment#DailyChange").Open();
  Wait(1);
  Tap("领取");
  ASSERT_TRUE(RunUntil([this] { return Shows("获得小还丹×10"); }, 3)) << testing::PrintToString(Texts());
  Shot("claims_daily_charge");
  ViewDef("Investment#EveryDayWelfare").Open();
  Wait(1);
  Shot("claims_free_box");
  Tap("layout_box_rew");  // 每日免费宝箱
  ASSERT_TRUE(RunUntil([this] { return Shows("获得小还丹×2"); }, 3)) << testing::PrintToString(Texts());
  Wait(0.5);
  EXPECT_FALSE(Shows("可领取")) << "the box is opened";
  Shot("claims_free_box_taken");
  ViewDef("Investment#Everyrebate").Open();
  Wait(1);
  Tap("领取");  // 累计充值1天
  ASSERT_TRUE(RunUntil([this] { return Shows("获得钻石×200"); }, 3)) << testing::PrintToString(Texts());
  EXPECT_THAT(Texts(), Has("获得小还丹×5"));
  Shot("claims_rebate");
}

// 扫荡 in the material dungeons and 领取 on the sweep's awards: the notice names the stones that came.
TEST_F(JourneyClaims, ASweepsAwardsSayWhatTheyGave) {
  Gm("@level 50");
  Wait(0.5);
  ViewDef("Dungeon#Material").Open();
  Wait(1);
  Tap("强化副本");
  Wait(0.5);
  Tap("btn_go2");  // 扫 荡
  ASSERT_TRUE(RunUntil([] { return ViewDef("SweepResult").IsOpen(); }, 5)) << "the sweep's awards";
  Wait(0.3);
  Tap("btn_get_one");  // 领 取
  ASSERT_TRUE(RunUntil([this] { return Shows("获得强化石×"); }, 3)) << testing::PrintToString(Texts());
  Shot("claims_sweep");
}

// 提取 on the new role's gift mail: its coins and items are named as they come.
TEST_F(JourneyClaims, AMailsAttachmentsSayWhatTheyGave) {
  ViewDef("Society#Mail").Open();
  ASSERT_TRUE(RunUntil([this] { return Shows("新手礼包"); }, 3));
  Tap("新手礼包");
  Wait(0.5);
  Tap("btn_tiqu");
  ASSERT_TRUE(RunUntil([this] { return Shows("获得绑定金币×5000"); }, 3)) << testing::PrintToString(Texts());
  Shot("claims_mail");
}

// A new role's box holds only what a new role can have: no proceeds of a sale it never listed.
TEST_F(JourneyClaims, ANewRolesMailHoldsNoSaleItNeverMade) {
  ViewDef("Society#Mail").Open();
  ASSERT_TRUE(RunUntil([this] { return Shows("新手礼包"); }, 3));
  EXPECT_FALSE(Shows("寄售收益"));
  EXPECT_FALSE(Shows("已售出"));
}

}  // namespace
}  // namespace tavo
