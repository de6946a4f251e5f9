/*
 * Plays the escort window against the server from the player's side: refreshing the cart's
 * quality, starting with or without insurance, giving up, and buying. A GM command makes the
 * server open the window, then taps drive it, and the results are read from labels, EscortData and
 * the requests caught by TestNet. Waits between steps give the answers time to arrive. Which
 * questions come before a start depends on the time of day and on the insurance tick.
 */
#include "engine/widgets/x_text.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/common/view_def.h"
#include "game/escort/escort_ctrl.h"
#include "game/escort/escort_data.h"
#include "game/escort/escort_view.h"
#include "gameui/view/alert.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_248_escort.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kToken = 825;

class Escort : public PlayingTest {
 protected:
  void OpenWindow() {
    Gm("@escortview");
    Wait(1.5);
  }
  // Gives an empty string when the node is missing or is no XText, so a comparison with a real
  // label fails instead of crashing.
  std::string TextOf(std::string_view target) const {
    const auto text = std::dynamic_pointer_cast<XText>(Find(target));
    return text ? text->getString() : "";
  }
  // False means either a lit node or no node of that name; true needs the node to exist.
  static bool Grey(std::string_view name, const Escort& test) {
    const NodePtr node = test.Find(name);
    return node && node->isGrey();
  }
};

TEST_F(Escort, TheServerOpensTheWindowWithItsParameters) {
  OpenWindow();
  ASSERT_TRUE(ViewDef("Escort").IsOpen());
  EXPECT_EQ(TextOf("lbl_free_times"), "3次");
  EXPECT_EQ(TextOf("lbl_escort_times"), "3次");
  EXPECT_EQ(TextOf("lbl_state"), "普通护送时间");
  EXPECT_EQ(TextOf("lbl_consume"), "护送令：0");
  EXPECT_FALSE(Grey("img_car_1", *this));
  EXPECT_TRUE(Grey("img_car_2", *this));
  EXPECT_TRUE(Find("ph_award_1/item_2")) << "the first quality's two awards";
  EXPECT_FALSE(Visible("btn_img")) << "not insured at first";
  Give(kToken, 2);
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_consume"), "护送令：2");
  Shot("escort");
}

TEST_F(Escort, RefreshesAreFreeThreeTimesAndThenTakeATokenAndBadQualitiesShowTheFirst) {
  OpenWindow();
  // Created after the window is open, so the count of four below covers just the taps of this
  // test.
  TestNet net;
  for (const char* left : {"2次", "1次", "0次"}) {
    Tap("btn_re");
    Wait(0.5);
    EXPECT_EQ(TextOf("lbl_free_times"), left);
  }
  // The quality drawn is not fixed, so the test checks its range and that the matching cart is
  // lit.
  const int quality = EscortData::Instance().GetRefreQualityData().quality;
  EXPECT_GE(quality, 1);
  EXPECT_LE(quality, 4);
  EXPECT_FALSE(Grey("img_car_" + std::to_string(quality), *this));
  Tap("btn_re");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSRefreshQualityReq>().size(), 4u) << "the client leaves it to the server";
  EXPECT_EQ(EscortData::Instance().GetRefreQualityData().times, 3) << "no token, no fourth refresh";

  // Both values lie out of range. Quality 9 falls back to the first cart. The count is of
  // refreshes used, so 7 is cut to 3 and the label shows 3 - 3 = 0 left.
  Push(SCRefreshQualityResultPost{.quality = 9, .refr_time = 7});
  EXPECT_FALSE(Grey("img_car_1", *this));
  EXPECT_EQ(TextOf("lbl_free_times"), "0次");
  EXPECT_EQ(EscortData::Instance().GetRefreQualityData().times, 3) << "capped and written back";
}

// A refresh spends a free refresh or a token: two taps while the server is slow to answer refresh once.
TEST_F(Escort, ADoubleTapOnRefreshWhileTheServerIsSlowRefreshesOnce) {
  OpenWindow();
  TestNet net;
  // The second tap falls before the first answer and must send nothing. The later single tap
  // proves that the answer lifts the block.
  TapTwiceWhileTheServerIsSlow("btn_re");
  EXPECT_EQ(net.Take<CSRefreshQualityReq>().size(), 1u);
  EXPECT_EQ(TextOf("lbl_free_times"), "2次");
  Tap("btn_re");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_free_times"), "1次") << "the answer lets the next tap refresh";
}

TEST_F(Escort, OutsideItsTimeTheStartAsksFirstAndTheTickedBoxIsNotAskedAgain) {
  OpenWindow();
  TestNet net;
  EscortCtrl& ctrl = EscortCtrl::Instance();
  Tap("btn_common");
  Wait(0.5);
  ASSERT_TRUE(ctrl.NotDoubleEscConfDlg1().IsOpen());
  // The tick is remembered even though the dialog is then cancelled, so the next tap on start
  // sends its request at once.
  Tap("btn_nohint_checkbox");
  Tap("btn_cancel");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSStartEscortingReq>().empty());
  Tap("btn_common");
  Wait(0.5);
  EXPECT_FALSE(ctrl.NotDoubleEscConfDlg1().IsOpen()) << "ticked, though cancelled";
  const auto sent = net.Take<CSStartEscortingReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].is_buy_insure, 0);
  EXPECT_FALSE(ViewDef("Escort").IsOpen()) << "the server closes the window as the escort starts";
  EXPECT_EQ(EscortData::Instance().GetEscortLeftTimes(), 2);
}

// A cart given up is lost: the role may start the next of the day's escorts.
TEST_F(Escort, AnEscortGivenUpLeavesTheNextOneFree) {
  // The window is opened anew in each round because a start closes it. The expected counts, 2 then
  // 1, show that giving up does not return the escort spent.
  for (const int left : {2, 1}) {
    OpenWindow();
    Tap("btn_common");
    Wait(0.5);
    ASSERT_TRUE(EscortCtrl::Instance().NotDoubleEscConfDlg1().IsOpen()) << "outside the escort's time";
    Tap("btn_OK");
    ASSERT_TRUE(RunUntil([] { return ActivityData::IsEscorting(); }, 3)) << left;
    EXPECT_EQ(EscortData::Instance().GetEscortLeftTimes(), left);
    ActivityCtrl::SentQuitEscortReq();
    ASSERT_TRUE(RunUntil([] { return !ActivityData::IsEscorting(); }, 3)) << left;
  }
}

TEST_F(Escort, AnInsuredStartOutsideItsTimeAsksTwice) {
  OpenWindow();
  TestNet net;
  Tap("btn_select");
  EXPECT_TRUE(Visible("btn_img"));
  Tap("btn_common");
  Wait(0.5);
  ASSERT_TRUE(EscortCtrl::Instance().NotDoubleEscConfDlg2().IsOpen());
  // Both questions use a button of the same name: the first tap answers the one about the time,
  // the second, after a wait, the one about insurance. The request goes out after the second.
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSStartEscortingReq>().empty()) << "the insured confirmation comes next";
  Tap("btn_OK");
  Wait(0.5);
  const auto sent = net.Take<CSStartEscortingReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].is_buy_insure, 1);
}

TEST_F(Escort, AnInsuredStartInItsTimeAsksOnlyForTheInsurance) {
  // The level and clock are set before the window opens, so that it opens already in the doubled
  // hour.
  Gm("@level 80");
  Gm("@time 11:30");
  Wait(0.5);
  OpenWindow();
  EXPECT_EQ(TextOf("lbl_state"), "双倍护送时间") << "the escort's hour doubles the awards";
  TestNet net;
  Tap("btn_select");
  Tap("btn_common");
  Wait(0.5);
  EXPECT_FALSE(EscortCtrl::Instance().NotDoubleEscConfDlg2().IsOpen()) << "in its time, no out-of-time question";
  EXPECT_TRUE(Shows("投保后镖车被劫也能获得部分奖励，是否投保并开始护送？"));
  Tap("btn_OK");
  Wait(0.5);
  const auto sent = net.Take<CSStartEscortingReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].is_buy_insure, 1);
}

// The one key to the top quality asks first, with the escort row's price, takes that price and leaves the free
// refreshes as they were; the token is bought through the quick purchase.
TEST_F(Escort, OneKeyRaisesTheCartToTheTopAfterItsQuestionAndTokensAreSold) {
  Gm("@addmoney 3 1000");
  OpenWindow();
  Tap("btn_re");
  Wait(0.5);
  ASSERT_EQ(TextOf("lbl_free_times"), "2次");
  // Read after the ordinary refresh, so the difference checked below is the price of the one key
  // alone.
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  EXPECT_FALSE(Visible("btn_up")) << "only the tick box chooses insurance";
  EXPECT_TRUE(Visible("btn_select"));
  TestNet net;
  Tap("btn_onekey");
  Wait(0.5);
  EXPECT_TRUE(Shows("是否花费200钻石将镖车直接刷新为最高品质？"));
  EXPECT_TRUE(net.Take<CSRefreshQualityReq>().empty()) << "nothing before the answer";
  Tap("btn_OK");
  Wait(0.5);
  const auto sent = net.Take<CSRefreshQualityReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].is_onekey_to_top, 1);
  EXPECT_EQ(sent[0].is_buy_token, 0);
  EXPECT_FALSE(Grey("img_car_4", *this)) << "the top quality is lit";
  // One cart is lit at a time, so reaching quality 4 must also grey the three below it.
  for (int quality = 1; quality <= 3; ++quality) EXPECT_TRUE(Grey("img_car_" + std::to_string(quality), *this));
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), gold - 200) << "the price it named";
  EXPECT_EQ(TextOf("lbl_free_times"), "2次") << "the diamonds paid for it, not a free refresh";

  // Buying goes through the separate QuickBuy window, and its OK adds one token to the label of
  // the escort window without reopening it.
  Tap("btn_buy");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("QuickBuy").IsOpen());
  Shot("escort_buy_token");
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_consume"), "护送令：1") << "the bought token is counted at once";
}

}  // namespace

// As the escort's NPC opens it: with the server's parameters.
GALLERY(Escort) { Gm("@escortview"); }

}  // namespace tavo
