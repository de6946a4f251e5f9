// The cross boss window, the flop cards and the six-world entrance, against the sandbox.
#include <algorithm>

#include "base/format.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "tests/gallery/gallery.h"
#include "tests/support/recorded_play_test.h"

namespace tavo {
namespace {

namespace CS = Language::CrossServer;

// Plays against the recorded sandbox and looks for texts on the screen. Requests are read through
// net(), whose Take also empties what it returns, so a Take just before a tap makes the next one
// show that tap's requests only.
class CrossViews : public RecordedPlayTest {
 protected:
  // Compares whole texts, so "2/3" is not found inside "12/3". The number of matches matters where
  // several rows can show the same word.
  long Count(std::string_view text) {
    const auto texts = Texts();
    return std::count(texts.begin(), texts.end(), std::string(text));
  }
  bool Shows(std::string_view text) { return Count(text) > 0; }
};

TEST_F(CrossViews, TheWindowOpensOnTheFirstTabThatMayOpenAndOnNoneBelowBoth) {
  ViewDef("CrossBoss").Open();
  Wait(1);
  EXPECT_FALSE(ViewDef("CrossBoss#CrossBossInfo").IsOpen());
  EXPECT_FALSE(ViewDef("CrossBoss#LuxuryEquipCompose").IsOpen());
  // The window picks its tab when it opens, so it is closed before the level changes and then
  // opened afresh.
  ViewManager::Instance().CloseAllView();
  Gm("@level 60");
  Wait(1);
  ViewDef("CrossBoss").Open();
  Wait(1);
  EXPECT_TRUE(ViewDef("CrossBoss#CrossBossInfo").IsOpen());
  // Level 60 lies between the two tabs' requirements, so exactly one of them is available.
  EXPECT_FALSE(Visible("豪装")) << "its tab waits for level 70";
}

TEST_F(CrossViews, TheTokenStripStandsOnTheTabRowAboveTheBossPanel) {
  Gm("@level 60");
  Wait(1);
  ViewDef("CrossBoss").Open();
  Wait(1);
  const NodePtr strip = Find("layout_add_time");
  const NodePtr panel = Find("layout_boss_info");
  ASSERT_TRUE(strip && panel);
  // The two nodes may have different parents, so their own positions cannot be compared. Both
  // corners are converted to world space, and their difference gives the size as drawn, including
  // any scale.
  const auto box = [](const NodePtr& node) {
    const Size size = node->getContentSize();
    const Vec2 low = node->convertToWorldSpace({0, 0});
    const Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return Rect(low, Size(high.x - low.x, high.y - low.y));
  };
  // The y axis points up: the strip's lower edge must be at or above the panel's upper edge.
  EXPECT_GE(box(strip).y, box(panel).Top()) << "the strip would hide the top of the boss's backdrop";
}

TEST_F(CrossViews, ABossRowWhoseCountdownEndsIsDrawnAsUpAgain) {
  // Level and circle are raised first, so that the boss tab and its rows are available when the
  // window opens.
  Gm("@level 80");
  Gm("@circle 2");
  Wait(1);
  ViewDef("CrossBoss").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("CrossBoss#CrossBossInfo").IsOpen());
  // The sandbox reported 106 waiting ten minutes; now it comes back in two seconds.
  const long up = Count(Language::Boss::Text_10);
  // Only boss 106 is in the message, so a change in the count of "up" rows can come from its row
  // alone.
  Deliver(SCCrossCopyBosses{.copy_id = 301, .boss_list = {{.boss_id = 106, .refresh_time = NOW_TIME + 2}}});
  Wait(0.5);
  EXPECT_EQ(Count(Language::Boss::Text_10), up) << "106 still counts down";
  // With the 0.5 s above, 3 s have passed since the message, one more than the countdown of 2 s.
  // No second message arrives, so the row has to change by its own timer.
  Wait(2.5);
  EXPECT_EQ(Count(Language::Boss::Text_10), up + 1) << "its row reads up again";
}

TEST_F(CrossViews, ABossThatCostsCrossTokensShowsThemAndTooFewDoNotJoin) {
  Gm("@level 80");
  Gm("@circle 5");
  // One token short of the cost of 3, which is the nearest case that must be refused.
  Gm("@attr 107 2");  // cross devil tokens
  ViewDef("CrossBoss").Open();
  Wait(1);
  Tap("跨服魔域");
  Wait(0.5);
  // 110 is up, 109 waits: 110 is the first row, and costs 3.
  EXPECT_TRUE(Shows("2/3"));
  EXPECT_TRUE(Shows(CS::TokenCost));
  EXPECT_TRUE(Shows(CS::TokenName)) << "the strip over the page names the token that the cost line pays";
  // Drops any join sent earlier, so the check below sees only what the tap on the button sends.
  net().Take<CSJoinCrossServerReq>();
  Tap("btn_enter");
  EXPECT_TRUE(net().Take<CSJoinCrossServerReq>().empty()) << "too few: a tip to get more instead";
  // The window is opened again with 3 tokens, and the tab is tapped again because a fresh window
  // starts on its first tab.
  ViewManager::Instance().CloseAllView();
  Gm("@attr 107 3");
  Wait(1);
  ViewDef("CrossBoss").Open();
  Wait(1);
  Tap("跨服魔域");
  Tap("btn_enter");
  const auto joins = net().Take<CSJoinCrossServerReq>();
  // Having exactly the cost is enough: 3 of 3 sends one join, where 2 of 3 sent none.
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(std::pair(joins[0].cross_server_type, joins[0].entrance_index), std::pair(2, 1));
}

TEST_F(CrossViews, EachCopyTabDescribesItsOwnBosses) {
  Gm("@level 80");
  Wait(1);
  ViewDef("CrossBoss").Open();
  Wait(1);
  Tap("layout_tip");
  EXPECT_THAT(Texts(), Has("跨服秘境的BOSS每隔一段时间刷新"));
  // The first description must be gone before the second is opened, since the last check looks for
  // the first text anywhere on the screen.
  ViewDef("DescTip").Close();
  Tap("跨服魔域");
  Tap("layout_tip");
  EXPECT_THAT(Texts(), Has("跨服魔域的BOSS等级更高"));
  EXPECT_THAT(Texts(), testing::Not(Has("跨服秘境的BOSS每隔一段时间刷新")));
}

TEST_F(CrossViews, TheFirstFlipIsFreeAndTheNextAsksForGold) {
  // Grants three flips, so the refusals and questions below do not come from having run out.
  Gm("@crossflop 3");
  Wait(1);
  ViewDef("CrossBoss#FlopCard").Open();
  Wait(1);
  Tap("card_1");
  // The free flip goes out on the tap itself, with no question before it.
  ASSERT_EQ(net().Take<CSCrossTurnBrandReq>().size(), 1u);
  Wait(1.5);
  DismissItemOffers();  // the card's item came into the bag
  // The price moves from free to 20 after the first flip, and the question for the second card
  // must name the same number.
  EXPECT_EQ(CrossServerData::Instance().GetTurnCurBrandConsume(), 20);
  EXPECT_EQ(CrossServerData::Instance().GetBrandRecord().size(), 1u);
  // The record line is put together from the role's name in brackets and the text for a free flip.
  EXPECT_THAT(Texts(), Has("[" + Scene::Instance().GetMainRole().GetVo().name + "]" + CS::FreeFlip));
  Tap("card_1");
  // An open card sends nothing, even though flips are left.
  EXPECT_TRUE(net().Take<CSCrossTurnBrandReq>().empty()) << "a card that shows its face";
  ViewDef("ItemTip").Close();  // the tap fell on the item of its face
  Wait(0.5);
  Tap("card_2");
  EXPECT_THAT(Texts(), Has("本次翻牌需要消耗20元宝"));
  Tap(Language::Common::Confirm);
  const auto turns = net().Take<CSCrossTurnBrandReq>();
  ASSERT_EQ(turns.size(), 1u);
  // Turning a card is opt_type 1 with the card's index, here 2. Ending the deal, below, is
  // opt_type 2 with index 0, as no card is meant.
  EXPECT_EQ(std::pair(turns[0].opt_type, turns[0].brand_index), std::pair(1, 2));
  Wait(1.5);
  DismissItemOffers();
  Tap("btn_end_deal");
  const auto ends = net().Take<CSCrossTurnBrandReq>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(std::pair(ends[0].opt_type, ends[0].brand_index), std::pair(2, 0));
}

TEST_F(CrossViews, EndingADealBeforeItsFreeFlipAsksFirst) {
  // One flip is earned and not yet used, which is the case in which ending the deal would waste
  // the free one.
  Gm("@crossflop 1");
  Wait(1);
  ViewDef("CrossBoss#FlopCard").Open();
  Wait(1);
  Tap("btn_end_deal");
  EXPECT_TRUE(Shows(CS::NoFlipYet));
  Tap(Language::Common::Confirm);
  EXPECT_FALSE(Shows(CS::NoFlipYet));
  EXPECT_TRUE(net().Take<CSCrossTurnBrandReq>().empty()) << "both buttons only close it";
}

TEST_F(CrossViews, WithoutFlipsACardOnlySaysHowToEarnThem) {
  ViewDef("CrossBoss#FlopCard").Open();
  Wait(1);
  Tap("card_1");
  EXPECT_TRUE(Shows(CS::KillBossCanTurn));
  // No flips were granted in this test, so the tap ends in a tip and the server hears nothing.
  EXPECT_TRUE(net().Take<CSCrossTurnBrandReq>().empty());
}

// Flips are available here, so it is only the place that forbids the turn. The switch test plays
// the same page on a cross server, where the card does turn.
TEST_F(CrossViews, TheBrandPageTurnsNothingOffACrossServer) {
  Gm("@crossflop 3");
  Wait(1);
  ViewDef("CrossBattle#Brand").Open();
  Wait(1);
  Tap("card_1");
  EXPECT_TRUE(Shows(CS::OnCrossServerCanTurn));
  EXPECT_TRUE(net().Take<CSCrossTurnBrandReq>().empty());
}

TEST_F(CrossViews, TheEntranceOfTheRolesBandIsChosenAndAnotherCannotBeEntered) {
  Gm("@circle 3");
  Wait(1);
  ViewDef("CrossBattle").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("CrossBattle#Entrance").IsOpen());
  // The entrance is chosen from the role's circle when the page opens: circle 3 belongs to
  // entrance 1.
  EXPECT_TRUE(Visible("img_select1"));
  EXPECT_FALSE(Visible("img_select2"));
  EXPECT_TRUE(Shows(CS::EnterBattle));
  // Any entrance can be selected to look at; the role's circle is checked only when the enter
  // button is tapped.
  Tap("entrance_2");
  EXPECT_TRUE(Visible("img_select2"));
  net().Take<CSJoinCrossServerReq>();
  Tap("btn_enter");
  EXPECT_TRUE(Shows(CS::CircleNotRight));
  EXPECT_TRUE(net().Take<CSJoinCrossServerReq>().empty());
  Tap("entrance_1");
  Tap("btn_enter");
  const auto joins = net().Take<CSJoinCrossServerReq>();
  ASSERT_EQ(joins.size(), 1u);
  // The entrance index follows the selection, and the type is 4 here, whereas the cross boss
  // window joined with type 2.
  EXPECT_EQ(std::pair(joins[0].cross_server_type, joins[0].entrance_index), std::pair(4, 1));
}

TEST_F(CrossViews, TheDevilValueAndItsPurchaseFollowTheServer) {
  ViewDef("CrossBattle").Open();
  Wait(1);
  // With no purchases left the button gives a tip instead of the question.
  Deliver(SCNeedValSceneInfo{.val = 0, .can_buy_times = 0, .consume = 50, .get_val = 100});
  Tap("btn_buy_tumo");
  EXPECT_TRUE(Shows(CS::BuyTumoNoTimes));
  Deliver(SCNeedValSceneInfo{.val = 1, .can_buy_times = 2, .consume = 50, .get_val = 100});
  Tap("btn_buy_tumo");
  // Both numbers come from the message: consume is the price of 50 and get_val the 100 points
  // gained.
  EXPECT_TRUE(Shows("是否花费50钻石购买100点屠魔值？"));
}

TEST_F(CrossViews, TheAwardPreviewShowsTheOwnerOrNoneAndRobsOnlyAnOwner) {
  // Owner id 0 with an empty name stands for a boss that nobody owns, so there is nobody to rob.
  CrossServerCtrl::OpenRewardView(109, 0, "");
  Wait(1);
  ASSERT_TRUE(ViewDef("BossRewardPreview").IsOpen());
  EXPECT_TRUE(Shows(Format(CS::Owner, CS::NoOwner)));
  EXPECT_FALSE(Enabled("btn_rob"));
  ViewDef("BossRewardPreview").Close();
  Wait(0.5);
  // The preview's data is shared state outside the view, so closing has to reset it or the next
  // reader would find the old boss.
  EXPECT_EQ(CrossServerCtrl::GetRewardViewData().boss_id, 0) << "forgotten on close";
  // An owner who is not in the scene: the button only closes the preview.
  CrossServerCtrl::OpenRewardView(109, 424242, "s1.路人");
  Wait(1);
  EXPECT_TRUE(Shows(Format(CS::Owner, "s1.路人")));
  EXPECT_TRUE(Enabled("btn_rob"));
  Tap("btn_rob");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("BossRewardPreview").IsOpen());
}

TEST_F(CrossViews, TheTrailerCountsToTheOpeningDayAndThenSaysNothing) {
  // Set before the trailer is asked, because the remaining time is derived from the server's
  // opening day.
  Gm("@openday 2");
  Wait(1);
  // Cross-server play opens on day 4: the rest of today and one more day.
  const std::optional<double> left = TrailerView::SecondsToOpen();
  ASSERT_TRUE(left);
  // On day 2 the whole of day 3 is still to come, 86400 s, plus whatever is left of today. The
  // result therefore lies above 86400 and is at most 172800, whatever the hour of the run.
  EXPECT_GT(*left, 86400);
  EXPECT_LE(*left, 2 * 86400);
  ViewDef("Trailer").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("开启倒计时："));
  ViewDef("Trailer").Close();
  Gm("@openday 4");
  Wait(1);
  // From the opening day on there is no value at all rather than zero, and the view leaves the
  // countdown line out.
  EXPECT_FALSE(TrailerView::SecondsToOpen());
  ViewDef("Trailer").Open();
  Wait(1);
  EXPECT_THAT(Texts(), testing::Not(Has("开启倒计时：")));
}

}  // namespace

// The boss's awards with its owner, as a tap on a cross boss shows them.
GALLERY(BossRewardPreview) { CrossServerCtrl::OpenRewardView(109, 424242, "s1.紫烟"); }

}  // namespace tavo
