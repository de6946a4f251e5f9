// A new role's first hour, on the thousand-card window under 在线: a card whose online time has come carries a red
// dot, and 一键领取 takes it. Tapped as the player did and checked by what the screen shows and what the bag holds.
#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/charge_reward/charge_reward_strings.h"
#include "game/common/view_def.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyCards : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "cards", .name = "s1.领卡"}));
    DismissItemOffers();
    Gm("@level 50");
    Wait(0.5);
  }
  static double InBag(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }
};

// The time that counts down under 在线 belongs to its icon: a tap on it opens the card window as a tap on the icon
// does, and the tracker's rows beside it keep their own taps.
TEST_F(JourneyCards, ATapOnTheOnlineTimeOpensTheCardWindow) {
  ASSERT_TRUE(RunUntil([this] { return Visible("lbl_online_countdown"); }, 3));
  EXPECT_THAT(ShownTexts(*Find("lbl_online_countdown")), testing::Contains(testing::StartsWith("00:")));
  Tap("lbl_online_countdown");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ThousandCard").IsOpen(); }, 3)) << "the time opens the card window";
  const Rect strip = Find("card_time_strip")->getWorldBoundingBox();
  const Rect rows = Find("ph_task_view")->getWorldBoundingBox();
  EXPECT_GE(strip.x, rows.x + rows.width) << "right of the tracker's rows";
}

// Half an hour online unlocks the first card (a 10元充值卡) while the second still counts down: the first card and
// 一键领取 carry red dots, and a tap on 一键领取 puts the card in the bag, stamps it and takes the dots away, while
// the countdown to the second card goes on.
TEST_F(JourneyCards, TheTakeAllButtonTakesTheCardWhoseRedDotItShows) {
  constexpr int kTenYuanCard = 6230;
  Gm("@online 2000");  // the first card wants 1800 s online
  Wait(1);
  Tap("btn_card");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ThousandCard").IsOpen(); }, 3)) << "在线 opens the card window";
  Wait(0.5);
  ASSERT_TRUE(Find("ThousandCard/item_1/remind_img")) << "the first card's time has come";
  {
    // On the card's frame, 80 wide in the middle of its row, not in the gap beside it.
    const Rect row = Find("ThousandCard/item_1")->getWorldBoundingBox();
    const Vec2 dot = Find("ThousandCard/item_1/remind_img")->getWorldBoundingBox().Center();
    EXPECT_LE(dot.x, row.Center().x + 40 + 4) << "the first card's dot stands beside its frame";
  }
  EXPECT_FALSE(Find("ThousandCard/item_2/remind_img")) << "the second card still waits";
  EXPECT_TRUE(Find("ThousandCard/btn_linqu/remind_img"));
  EXPECT_FALSE(Find("ThousandCard/item_1/img_sign"));

  const double cards = InBag(kTenYuanCard);
  Tap("btn_linqu");
  ASSERT_TRUE(RunUntil([&] { return InBag(kTenYuanCard) > cards; }, 3)) << "一键领取 pays the card";
  Wait(0.5);
  EXPECT_EQ(InBag(kTenYuanCard), cards + 1);
  ASSERT_TRUE(ViewDef("ThousandCard").IsOpen()) << "two cards are still to come";
  EXPECT_TRUE(Find("ThousandCard/item_1/img_sign")) << "the card taken is stamped";
  EXPECT_FALSE(Find("ThousandCard/item_1/remind_img"));
  EXPECT_FALSE(Find("ThousandCard/btn_linqu/remind_img")) << "no dot without a card to take";
  EXPECT_THAT(Texts(), testing::Contains(testing::StartsWith("累计在线")));
  Shot("cards_first_taken");

  // A second tap has nothing to take and pays nothing twice.
  Tap("btn_linqu");
  Wait(1);
  EXPECT_EQ(InBag(kTenYuanCard), cards + 1);
}

// The card that counts down and the window's label read one time, second after second.
TEST_F(JourneyCards, TheNextCardAndTheWindowCountDownTogether) {
  Gm("@online 100");
  Wait(1);
  Tap("btn_card");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ThousandCard").IsOpen(); }, 3));
  // The online time restarts just before the window's next second, so that its step finds the time a second on.
  Wait(0.9);
  Gm("@online 100");
  for (int step = 0; step < 8; ++step) {
    Wait(0.25);
    const NodePtr card = Find("ThousandCard/item_1/lbl_countdown");
    ASSERT_TRUE(card);
    const std::vector<std::string> time = ShownTexts(*card);
    ASSERT_EQ(time.size(), 1u);
    EXPECT_THAT(ShownTexts(*Find("ThousandCard/lbl_time")),
                testing::ElementsAre(Format(Language::ChargeReward::OnlineToTake, time.front())));
  }
}

}  // namespace
}  // namespace tavo
