// The wheel pages: the base's boxes, automatic draw and stop button, the draw road that always ends, and each wheel.
#include <cmath>

#include "base/server_table.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/draw/act_gold_turntable_view.h"
#include "game/activity_brilliant/draw/chaozhi_turntable_view.h"
#include "game/activity_brilliant/draw/charge_wheel_page.h"
#include "game/activity_brilliant/draw/consumption_wheel_page.h"
#include "game/activity_brilliant/draw/lucky_draw_page.h"
#include "game/activity_brilliant/draw/lucky_gift_wheel_page.h"
#include "game/activity_brilliant/draw/pointer_wheel_kit.h"
#include "game/activity_brilliant/draw/score_wheel_page.h"
#include "game/activity_brilliant/draw/turnble_gift_pages.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/widgets/record_list.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/act_wheel_draw.h"
#include "sandbox/role.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/log_check.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// Take hands over the requests gathered since the last call and empties the queue, so a result
// covers just the time since the previous check. One call also discards what it filters out: a
// request of another act or type is gone for any later look. Type 4 is the draw, and the index
// sent with it differs by wheel (0, 1 or 2 in the tests below).
std::vector<int> Draws(TestNet& net, int act_id) {
  std::vector<int> indexes;
  for (const auto& request : net.Take<CSSendActivityBrillantReq>()) {
    if (request.type == 4 && request.act_id == act_id) indexes.push_back(request.activity_index);
  }
  return indexes;
}

// The hold is one flag shared by the whole client, so this tells that the bag is held but not by
// whom.
bool BagHeld() { return BagData::Instance().IsDaley(); }

// Fixture for the pages that run against the sandbox. Tests that need full control of the answers
// stage their own data through TestNet and use Result instead of Show.
class WheelPages : public Activities {
 protected:
  void SetUp() override {
    Activities::SetUp();
    // The sum of waited time is static and outlives both page and test. Left over from an earlier
    // test, it would bring the first automatic draw forward and upset the timings checked below.
    ActTurnbleBaseView::WaitAccumulator() = 0;
  }

  // Opens the act on the sandbox, then its tab.
  template <class Page>
  Page& Show(int act_id, int window = 1) {
    Gm("@actopen " + std::to_string(act_id) + " 3");
    // Time for the sandbox to answer and for the window to open; selecting the act before its tab
    // exists would find no page.
    Wait(1.5);
    ViewDef("ActivityBrilliant" + std::to_string(window)).Open();
    Wait(1.5);
    Window(window).SelectActByActId(act_id);
    Wait(0.5);
    // The cast also checks that the act id is served by the page class the test asks for.
    auto* page = dynamic_cast<Page*>(Window(window).PageOf(act_id));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Plays the server's accepting answer (result 0) with the won slot; a refusal is delivered by
  // hand with result 1. The slot is passed on unchecked, so tests can send 0 or a slot outside the
  // pool.
  void Result(TestNet& net, int act_id, int slot) {
    net.Deliver(SCActivityBrilliant{.type = 4, .act_id = act_id, .result = 0, .activity_index = slot});
  }
};

// --- The base, on the consumption wheel, the one page that draws by itself.

TEST_F(WheelPages, TheAutomaticDrawStartsAtTheNextDrawRepeatsEveryWaitAndStopsByButtonBoxOrSwitch) {
  // Far more than this test uses at 500 a turn, so that no draw below stops for want of turns.
  Gm("@wheelspend 100000");
  auto& page = Show<Act_27_View>(27);
  TestNet net;
  // The call toggles the box. The repeating run starts only with the click on the wheel, which is
  // why nothing may be sent during the next second.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  EXPECT_TRUE(page.GetIsAutoDraw());
  Wait(1);
  EXPECT_TRUE(Draws(net, 27).empty()) << "turning the box on draws nothing";

  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 27), std::vector<int>{0}) << "the click draws at once";
  EXPECT_TRUE(page.IsAutoDrawRunning());
  ASSERT_TRUE(page.StopButton());
  EXPECT_TRUE(page.StopButton()->isVisible());
  // The run ticks every 0.5 s and adds to the shared sum. After 3.8 s seven ticks have made 3.5,
  // still under the wait of 4; the eighth, at 4.0 s, falls into the next 0.5 s and draws.
  Wait(3.8);
  EXPECT_TRUE(Draws(net, 27).empty()) << "the first automatic draw comes one wait later";
  Wait(0.5);
  EXPECT_EQ(Draws(net, 27).size(), 1u);
  // The clock now stands at 8.3 s, past the tick at 8.0. The 0.8 s that follow bring it to 9.1 and
  // take in the ticks at 8.5 and 9.0, hence the 1.0 left in the sum.
  Wait(4);
  EXPECT_EQ(Draws(net, 27).size(), 1u) << "every 4 s";

  // Stopped 2 ticks after a draw: 1.0 s stays in the shared sum.
  Wait(0.8);
  page.CancelAutoDraw();
  EXPECT_FALSE(page.GetIsAutoDraw());
  EXPECT_FALSE(page.IsAutoDrawRunning());
  EXPECT_FALSE(page.StopButton()->isVisible());
  EXPECT_TRUE(ShownIn(page, "img_1"));
  EXPECT_DOUBLE_EQ(ActTurnbleBaseView::WaitAccumulator(), 1.0);

  // A sum already at the wait draws at the first tick and empties it.
  ActTurnbleBaseView::WaitAccumulator() = 5.5;
  // Cancelling cleared the box, so this toggle turns it on again.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  page.OnClickTurntableHandler();
  // Throws away the request of the click itself, so that the count below holds the tick's draw
  // alone.
  net.Take<CSSendActivityBrillantReq>();
  Wait(0.55);
  EXPECT_EQ(Draws(net, 27).size(), 1u);
  EXPECT_DOUBLE_EQ(ActTurnbleBaseView::WaitAccumulator(), 0);

  // With the skip box on, a draw every tick, the sum untouched.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kSkipBox);
  // The run is 0.55 s old here, so this wait covers its ticks at 1.0, 1.5 and 2.0 s: three draws.
  Wait(1.55);
  EXPECT_EQ(Draws(net, 27).size(), 3u);
  EXPECT_DOUBLE_EQ(ActTurnbleBaseView::WaitAccumulator(), 0);

  // Switching away ends it and keeps the skip box.
  page.SwitchIndexView();
  EXPECT_FALSE(page.IsAutoDrawRunning());
  EXPECT_FALSE(page.GetIsAutoDraw());
  EXPECT_TRUE(page.GetIsIgnoreAction());
  // Long enough for four ticks; had the timer survived the switch, the skip box, still on, would
  // have let it draw at every one.
  Wait(2);
  EXPECT_TRUE(Draws(net, 27).empty());

  // The box turned off while running cancels, as does the stop button.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  page.OnClickTurntableHandler();
  EXPECT_TRUE(page.IsAutoDrawRunning());
  // The same call that turned the box on now turns it off, and that must stop the timer as well,
  // not just clear the flag.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  EXPECT_FALSE(page.IsAutoDrawRunning());
  EXPECT_FALSE(page.StopButton()->isVisible());
}

// With the automatic box on, a click that is not allowed must clear the box too, or the player
// would be left with a box that is on and no run behind it.
TEST_F(WheelPages, AnAutomaticDrawThatIsNotAllowedCancelsAndTheSkipSendsAtOnce) {
  auto& page = Show<Act_27_View>(27);
  TestNet net;
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  page.OnClickTurntableHandler();
  EXPECT_FALSE(page.IsAutoDrawRunning()) << "no turns: not allowed";
  EXPECT_FALSE(page.GetIsAutoDraw());

  // Two turns at 500 each: one for the skipped draw, one to keep the button on afterwards.
  Gm("@wheelspend 1000");
  Wait(0.5);
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kSkipBox);
  // Empties the queue so that the next check sees the skipped draw alone.
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 27), std::vector<int>{0});
  // A skipped draw is sent without being marked as out and without holding the bag, as there is no
  // animation for the reward notices to wait for.
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  Wait(0.5);
  EXPECT_FALSE(page.IsRunning()) << "the result finds the box on and is not animated";
  EXPECT_TRUE(ButtonOn(page, "btn_go")) << "one turn is left";
}

// The bag's hold has no owner recorded in it, so the page has to remember whether it took the hold
// itself. Releasing it blindly at the end of a draw would let go of a hold that another window
// still relies on.
TEST_F(WheelPages, AnEndWithNoDrawOutLeavesAnotherHoldOfTheBagAlone) {
  Gm("@wheelspend 1000");
  auto& page = Show<Act_27_View>(27);
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kSkipBox);
  BagData::Instance().SetDaley(true, 10);  // another window's draw
  page.OnClickTurntableHandler();          // skipped: sent at once, with no draw out
  // Showing the page again runs its end of draw, here with nothing to end.
  page.ShowIndexView();
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_TRUE(BagHeld()) << "the page held nothing, so it releases nothing";
  EXPECT_TRUE(ButtonOn(page, "btn_go"));
  // BagData is a single shared instance; the hold taken by hand must be given back or it would
  // reach into the next test.
  BagData::Instance().SetDaley(false);
}

// --- The draw road

TEST_F(WheelPages, ADrawHoldsTheBagRunsToTheWonCellAndEndsThere) {
  Gm("@wheelspend 1500");  // three turns
  auto& page = Show<Act_27_View>(27);
  ASSERT_TRUE(ButtonOn(page, "btn_go"));
  TestNet net;
  page.OnClickTurntableHandler();
  // Nothing has been waited for yet: request, hold and run all start within the click.
  EXPECT_EQ(Draws(net, 27), std::vector<int>{0});
  EXPECT_TRUE(page.IsDrawing());
  EXPECT_TRUE(BagHeld());
  EXPECT_TRUE(ButtonOn(page, "btn_go")) << "turns are left: the button follows them alone";
  EXPECT_TRUE(page.IsRunning()) << "the run that fills the wait";
  Wait(0.3);  // the sandbox answers
  EXPECT_TRUE(page.IsDrawing());
  // A second click during the run starts a new run to cell 1 and draws again.
  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 27), std::vector<int>{0});
  Wait(0.3);
  EXPECT_TRUE(page.IsRunning());
  // Enough for the second run to finish on the cell the answer named. Both draws are then
  // answered, and the hold must be gone although it was asked for twice.
  Wait(4);
  EXPECT_FALSE(page.IsRunning());
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_GE(page.HighlightedCell(), 1);
  // Three turns less the two draws made.
  EXPECT_TRUE(ButtonOn(page, "btn_go")) << "a third turn is left";
}

// A click made by hand is sent even without turns and left to the server to judge. The check comes
// after 0.3 s, well before the 5 s hold could lapse, so it is the refusal that ends the draw.
TEST_F(WheelPages, ARefusalEndsTheDrawAtOnce) {
  auto& page = Show<Act_27_View>(27);
  TestNet net;
  page.OnClickTurntableHandler();  // no turns: the sandbox refuses
  Wait(0.3);
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_FALSE(page.IsRunning());
}

// On the client alone, so that no answer comes but the test's.
TEST_F(WheelPages, NoSlotASlotOutsideThePoolNoAnswerAndACloseMidRunAllEndTheDraw) {
  TestNet net;
  // The staged acts and the data delivered after them stand in for the server, which makes the
  // time and content of every answer the test's choice.
  Stage(net, {{27,
               "{act_name = 'x', config = {params = {100, 10, 15}, award = {{awards = {type = 15, id = 0, "
               "count = 5}}}}}"}});
  // Turns in hand, so that each of the clicks below starts a real draw.
  net.Deliver(Data(27, "{consum_gold = 500, draw_num = 5, all_num = 5}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  Window(1).SelectActByActId(27);
  Wait(0.5);
  auto* page = dynamic_cast<Act_27_View*>(Window(1).PageOf(27));
  ASSERT_NE(page, nullptr);
  // Fits the rule of GetDrawNum: 500 spent at 100 a turn has earned 5 of the day's 10, leaving 5
  // to earn, and the 5 in hand make 10.
  EXPECT_EQ(page->FindNode<XText>("text_today_hav")->getString(), "10");
  // The two sides of the valid range: 14, used further down, still runs, 15 is one past it, and 0
  // means no slot. Either must end the draw within 0.1 s rather than run towards a cell that does
  // not exist, and the button must come back for the next round.
  for (const int slot : {15, 0}) {
    page->OnClickTurntableHandler();
    Result(net, 27, slot);
    Wait(0.1);
    EXPECT_FALSE(page->IsDrawing()) << slot;
    EXPECT_FALSE(page->IsRunning()) << slot;
    EXPECT_TRUE(ButtonOn(*page, "btn_go")) << slot;
  }
  page->OnClickTurntableHandler();
  // The two waits bracket the 5 s hold: still out at 4.8 s, lapsed at 5.1 s. Without the lapse a
  // lost answer would keep the bag held for good.
  Wait(4.8);
  EXPECT_TRUE(page->IsDrawing());
  Wait(0.3);
  EXPECT_FALSE(page->IsDrawing()) << "the hold lapsed";
  EXPECT_FALSE(BagHeld());
  EXPECT_TRUE(ButtonOn(*page, "btn_go"));

  page->OnClickTurntableHandler();
  // A valid slot this time, so that the window closes while the wheel is really running.
  Result(net, 27, 14);
  Wait(0.2);
  EXPECT_TRUE(page->IsRunning());
  // Closing is the last chance to let go: the run's own end, which would release the bag, no
  // longer comes.
  ViewDef("ActivityBrilliant1").Close();
  Wait(0.1);
  EXPECT_FALSE(page->IsDrawing());
  EXPECT_FALSE(page->IsRunning());
  EXPECT_FALSE(BagHeld());
}

// --- The consumption wheel

TEST(ConsumptionWheel, TurnsStillPossibleTodayCountWhatIsSpentUpToTheCap) {
  EXPECT_EQ(Act_27_View::GetDrawNum(350, 100, 10, 2), 9);
  EXPECT_EQ(Act_27_View::GetDrawNum(5000, 100, 10, 0), 0);
  EXPECT_EQ(Act_27_View::GetDrawNum(350, 0, 10, 0), 10) << "a turn that costs nothing earns none";
}

// --- The charge wheel

TEST(ChargeWheel, ChargedMoneyRoundsUpAndANoughtRateShowsNothing) {
  // 101 at a rate of 100 is 1.01 and rounds up to 2, while an exact 100 stays 1. A rate of 0 must
  // be caught before the division.
  EXPECT_EQ(Act_54_View::ChargedMoney(101, 100), 2);
  EXPECT_EQ(Act_54_View::ChargedMoney(100, 100), 1);
  EXPECT_EQ(Act_54_View::ChargedMoney(500, 0), 0);
  // 324 is nine steps of 36 degrees. The two wheels rest differently: the score wheel's first slot
  // stands at 4.5 and not at 0.
  EXPECT_DOUBLE_EQ(Act_54_View::SlotAngle(10), 324);
  EXPECT_DOUBLE_EQ(Act_57_View::SlotAngle(1), 4.5);
}

TEST_F(WheelPages, TheChargeWheelRefusesWithoutDrawsThenSpinsSendsAndLandsOnTheWonSlot) {
  auto& page = Show<Act_54_View>(54);
  TestNet net;
  EXPECT_EQ(page.FindNode<XText>("paymoney_text1")->getColor(), COLOR3B::GREEN) << "5 left this period";
  page.OnClickTurntableHandler();
  // An accepted click sends its request only after about a second of spinning, so the check has to
  // wait longer than that; an empty queue at once would prove nothing.
  Wait(1.5);
  EXPECT_TRUE(Draws(net, 54).empty()) << "no draw is earned";

  Gm("@wheeldraws 2");
  Wait(0.5);
  EXPECT_EQ(page.FindNode<XText>("layout_turntable_54/lbl_54_draw_num")->getString(), "2");
  // Starts the pointer away from any slot angle, so that the landing comes out right only if it
  // allows for where the pointer stands.
  page.FindNode("layout_dzp_point")->setRotation(100);
  page.OnClickTurntableHandler();
  EXPECT_FALSE(ButtonOn(page, "btn_54_draw"));
  EXPECT_FALSE(BagHeld()) << "the bag holds from the request on";
  // Just past the second of spinning that comes before the request; the bag's hold starts together
  // with it.
  Wait(1.1);
  EXPECT_EQ(Draws(net, 54), std::vector<int>{0});
  EXPECT_TRUE(BagHeld());
  Wait(3);
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_TRUE(ButtonOn(page, "btn_54_draw"));
  // The sandbox chose the slot at random from the test's point of view, so the expected angle is
  // worked out from its record of the draw.
  const int won = sandbox::WheelLastSlot(role(), 54);
  ASSERT_GE(won, 1);
  EXPECT_NEAR(page.Kit().Wheel().Rotation(), Act_54_View::SlotAngle(won), 0.01);
  EXPECT_EQ(page.FindNode<XText>("layout_turntable_54/lbl_54_draw_num")->getString(), "1");
}

TEST_F(WheelPages, TheLandingTurnsOnToTheSlotAndAClosedWindowStopsTheSpinBeforeItSends) {
  auto& page = Show<Act_54_View>(54);
  TestNet net;
  page.FindNode("layout_dzp_point")->setRotation(100);
  // Calls the landing directly, without a draw and with an empty callback, to check the angle
  // alone.
  page.Kit().LandOn(Act_54_View::SlotAngle(10), {});
  Wait(1.1);
  // 100 + 944 = 1044, which is two full turns and 324; the rotation reads back without the full
  // turns.
  EXPECT_NEAR(page.Kit().Wheel().Rotation(), 324, 0.01) << "944 degrees from 100";
  Gm("@wheeldraws 1");
  Wait(0.5);
  page.OnClickTurntableHandler();
  // Half a second in, the wheel is spinning but the request has not gone out. Closing now has to
  // stop the spin, or its end would send a draw from a closed window.
  Wait(0.5);
  ViewDef("ActivityBrilliant1").Close();
  Wait(0.1);
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(page.Kit().Wheel().IsSpinning());
}

// On the client alone: the spin runs out before any answer, the button works again, and a late result still lands.
TEST_F(WheelPages, ASpinThatRunsOutWithoutAnAnswerGivesTheButtonBackAndALateResultStillLands) {
  TestNet net;
  Stage(net, {{54, "{act_name = 'x', config = {money = 100, maxTime = 5, award = {{type = 15, id = 0, count = 5}}}}"}});
  // 300 in mine_num against a money of 100 is enough for a draw, so the page accepts the click
  // without any server behind it.
  net.Deliver(Data(54, "{mine_num = 300, cz_draw_num = 0}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  Window(1).SelectActByActId(54);
  Wait(0.5);
  auto* page = dynamic_cast<Act_54_View*>(Window(1).PageOf(54));
  ASSERT_NE(page, nullptr);
  page->OnClickTurntableHandler();
  Wait(1.1);
  EXPECT_EQ(Draws(net, 54), std::vector<int>{0});
  EXPECT_FALSE(ButtonOn(*page, "btn_54_draw"));
  // 3.1 s after the click the 3 s spin has ended, but the hold counts from the request at about 1
  // s and lasts until about 6 s. In between the button works while the draw is still out.
  Wait(2);
  EXPECT_FALSE(page->Kit().Wheel().IsSpinning());
  EXPECT_TRUE(ButtonOn(*page, "btn_54_draw")) << "the 3 s spin is over";
  EXPECT_TRUE(BagHeld()) << "the hold waits its 5 s for the result";
  // Arrives inside the hold, with the wheel at rest: the page must start a landing from standstill
  // and then release the bag itself.
  Result(net, 54, 4);
  Wait(1.1);
  EXPECT_NEAR(page->Kit().Wheel().Rotation(), Act_54_View::SlotAngle(4), 0.01);
  EXPECT_FALSE(page->IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_TRUE(ButtonOn(*page, "btn_54_draw"));
}

// --- The score wheel

TEST(ScoreWheel, TaskRowsCountChargesInMoneyOnBothSidesAndFillEachTypesText) {
  // The configuration goes through the real table parser, so a missing field is truly missing and
  // the defaults are tested as well.
  const auto row = [](int type, int64_t progress, int64_t gained, const char* cfg) {
    return ScoreTaskRow{type, progress, gained, *ParseServerTable(cfg, "test")};
  };
  struct Case {
    ScoreTaskRow row;
    const char* text;
  };
  // The first row divides both sides of the progress by the rate: 5000/100 = 50 of 10000/100 =
  // 100. The second takes its level from condition. The third lacks tarval and maxscore, which
  // read as 0. The fourth has a type without a text of its own, so its first line is empty. The
  // total is green while it is below its most and red from there on, so 0/0 is red too.
  for (const Case& c : {
           Case{row(1, 5000, 100, "{tarval = 10000, score = 100, maxscore = 500}"),
                "充值100元+100积分\n进度:50/100\n总积分:{color;1eff00;100/500}"},
           Case{row(5, 1, 400, "{tarval = 3, score = 40, maxscore = 400, condition = {60}}"),
                "击杀60级以上BOSS3个+40积分\n进度:1/3\n总积分:{color;ff2828;400/400}"},
           Case{row(11, 0, 0, "{score = 30}"), "每日月卡领取奖励+30积分\n进度:0/0\n总积分:{color;ff2828;0/0}"},
           Case{row(17, 2, 0, "{tarval = 5, maxscore = 10}"), "\n进度:2/5\n总积分:{color;1eff00;0/10}"},
       }) {
    EXPECT_EQ(Act_57_View::TaskText(c.row, 100), c.text);
  }
  // With a rate of 0 each amount of money shows as 0, on both sides of the progress.
  EXPECT_TRUE(Act_57_View::TaskText(row(1, 5000, 0, "{tarval = 10000}"), 0).starts_with("充值0元+0积分\n进度:0/0"))
      << "no rate: nothing divided";
  EXPECT_EQ(Act_57_View::TaskGoOf(11).fly, 20) << "the month card flies rather than opening the view";
  EXPECT_EQ(Act_57_View::TaskGoOf(1).view, "ZsVip#Recharge");
  // A type that leads nowhere gives neither a place to fly to nor a view to open.
  EXPECT_FALSE(Act_57_View::TaskGoOf(0).fly);
  EXPECT_TRUE(Act_57_View::TaskGoOf(0).view.empty());
  // The colour is stricter than the draw: an equal score is shown red, yet the page still lets it
  // pay.
  EXPECT_NE(Act_57_View::CostText(100, 100).find(COLORSTR::RED), std::string::npos) << "an equal score is red";
  EXPECT_NE(Act_57_View::CostText(101, 100).find(COLORSTR::GREEN), std::string::npos);
  EXPECT_NE(Act_57_View::CostText(99, 100).find(COLORSTR::RED), std::string::npos);
}

TEST_F(WheelPages, TheScoreWheelDrawsWhileTheScorePaysStampsTheWonPrizeAndNeverWinsItTwice) {
  auto& page = Show<Act_57_View>(57);
  TestNet net;
  page.OnClickTurntableHandler();
  // Outlasts the spin that precedes a request, so the empty queue means the click was turned down.
  Wait(1.5);
  EXPECT_TRUE(Draws(net, 57).empty()) << "no score";

  Gm("@wheelscore 300");  // 100, then 200
  Wait(0.5);
  // The count takes a draw only while its cost is below the score left, so the second, whose 200 equals what is left,
  // is not counted; the page still draws it, as it lets an equal score draw.
  EXPECT_EQ(page.FindNode<XText>("layout_act_57/lbl_54_draw_num")->getString(), "1");
  std::vector<int> won;
  // The first draw costs 100 of the 300 and leaves 200, which the second, at 200, uses up exactly.
  // The wait covers the spin, the answer and the landing.
  for (int draw = 0; draw < 2; ++draw) {
    page.OnClickTurntableHandler();
    Wait(4.5);
    EXPECT_FALSE(page.IsDrawing());
    won.push_back(sandbox::WheelLastSlot(role(), 57));
    // The stamp must sit on the slot the sandbox recorded, not merely on the one where the pointer
    // rests.
    EXPECT_TRUE(page.Kit().StampShown(won.back()));
    EXPECT_NEAR(page.Kit().Wheel().Rotation(), Act_57_View::SlotAngle(won.back()), 0.01);
  }
  // Two draws alone could differ by chance; the stamped prize is out of the pool, so they must
  // differ here on every run.
  EXPECT_NE(won[0], won[1]);
  EXPECT_EQ(page.FindNode<XText>("layout_act_57/lbl_54_draw_num")->getString(), "0");
  EXPECT_GT(page.TaskRows(), 0);
  EXPECT_FALSE(page.Kit().NameOf(1).empty());
}

// The charge task pays 100 a step of 1000 up to its most of 1000: a large charge gives 1000, not the gold charged.
TEST_F(WheelPages, TheScoreWheelsScoreIsWhatItsTasksGaveUpToTheirMost) {
  Gm("@charge 21600");
  auto& page = Show<Act_57_View>(57);
  const auto rich = page.FindNode<XRichText>("rich_paymoney");
  ASSERT_TRUE(rich);
  // The brackets hold the score left and the cost of the next draw.
  EXPECT_NE(rich->getShownText().find("(1000 / 100)"), std::string::npos) << rich->getShownText();
  // After 100, 200 and 300 there are 400 left. A further draw would be counted only if it cost
  // less than 400.
  EXPECT_EQ(page.FindNode<XText>("layout_act_57/lbl_54_draw_num")->getString(), "3") << "100, 200 and 300 of 1000";
  Gm("@wheelscore 50");
  Wait(0.5);
  EXPECT_NE(rich->getShownText().find("(1050 / 100)"), std::string::npos) << rich->getShownText();
}

// The text can grow with the score, so the page has to break the line itself. The break must fall
// before the bracket, to keep the two numbers together.
TEST_F(WheelPages, TheScoreWheelCostLineBreaksBeforeTheCountsRatherThanRunIntoTheTaskColumn) {
  auto& page = Show<Act_57_View>(57);
  const auto rich = page.FindNode<XRichText>("rich_paymoney");
  ASSERT_TRUE(rich);
  EXPECT_EQ(rich->getShownText().find('\n'), std::string::npos) << "a short line stays one line";
  Gm("@wheelscore 35000");
  Wait(0.5);
  const std::string shown = rich->getShownText();
  EXPECT_NE(shown.find("抽奖机会\n(35000 / 100)"), std::string::npos) << shown;
  // The text as laid out must be no wider than its box; finding the line break alone would not
  // show that.
  EXPECT_LE(rich->getInnerContainerSize().width, rich->getContentSize().width);
}

// --- The lucky draw

TEST(LuckyDraw, PrizesStandHalfASlotPastTheirEdgesAndTheLandingGoesNineTurnsAndTheWayOn) {
  // Eight prizes take 45 degrees each, so the first has its middle at 0 + 22.5 and the eighth at
  // 315 + 22.5.
  EXPECT_DOUBLE_EQ(Act_45_View::PrizeAngle(1, 8), 22.5);
  EXPECT_DOUBLE_EQ(Act_45_View::PrizeAngle(8, 8), 337.5);
  // The offset is the way forward to the slot's edge plus half a slot. From 10 to the edge at 0 it
  // is 350, and with 22.5 more 372.5. The sum is not cut back to one turn: 10 + 372.5 = 382.5
  // still comes to rest at 22.5.
  EXPECT_DOUBLE_EQ(Act_45_View::LandingOffset(0, 1, 8), 22.5);
  EXPECT_DOUBLE_EQ(Act_45_View::LandingOffset(10, 1, 8), 372.5) << "the way to the edge wraps, the half slot adds";
  const WheelLanding landing = LandWheelBy(22.5);
  // 3262.5 degrees in all, run in about 4.28 s.
  EXPECT_NEAR(TotalDegrees(landing.steps), 9 * 360 + 22.5, 1e-6);
  EXPECT_NEAR(TotalSeconds(landing.steps), 2.5 + 1.74 * 1.025, 1e-6);
}

TEST_F(WheelPages, TheLuckyDrawLandsOnTheWonPrizeSkipsWhenAskedAndShowsAndClosesClean) {
  auto& page = Show<Act_45_View>(45);
  TestNet net;
  EXPECT_EQ(page.PrizeCount(), 8);
  page.OnClickTurntableHandler();
  Wait(0.3);
  // This page turns the click down itself when there are no draws, where the consumption wheel
  // leaves that to the server.
  EXPECT_TRUE(Draws(net, 45).empty()) << "no draws";

  Gm("@wheelspend 3000");
  Wait(0.5);
  EXPECT_EQ(page.FindNode<XText>("lbl_draw_times")->getString(), "3");
  page.OnClickTurntableHandler();
  // This wheel sends its draw with index 1.
  EXPECT_EQ(Draws(net, 45), std::vector<int>{1});
  EXPECT_TRUE(BagHeld());
  EXPECT_FALSE(page.FindNode<Widget>("img_pointer")->isTouchEnabled());
  // Covers the answer and the landing of about 4.3 s, with some room to spare.
  Wait(5.2);
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_TRUE(page.FindNode<Widget>("img_pointer")->isTouchEnabled());
  const int won = sandbox::WheelLastSlot(role(), 45);
  EXPECT_NEAR(page.Wheel().Rotation(), Act_45_View::PrizeAngle(won, 8), 0.01);

  // Skipped: the answer makes the pointer touchable at once and leaves it where it is.
  page.OnSkipAction();
  // Kept so that the end of the skipped draw can be compared with the exact angle; the pointer
  // must not move at all.
  const double rest = page.Wheel().Rotation();
  page.OnClickTurntableHandler();
  EXPECT_FALSE(BagHeld()) << "nothing turns, so nothing is held back";
  EXPECT_FALSE(page.FindNode<Widget>("img_pointer")->isTouchEnabled());
  Wait(0.3);
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_TRUE(page.FindNode<Widget>("img_pointer")->isTouchEnabled());
  EXPECT_DOUBLE_EQ(page.Wheel().Rotation(), rest);

  // Shown again, the skip box is off; closed mid-run, the pointer is back at 0 and touchable.
  Window(1).SelectActByActId(45);
  page.ShowIndexView();
  // With the skip still on, the next click would turn nothing and the close below would not meet a
  // run.
  EXPECT_FALSE(page.SkipOn());
  page.OnClickTurntableHandler();
  // One second into a landing of more than four, so the window closes with the pointer between two
  // prizes.
  Wait(1);
  ViewDef("ActivityBrilliant1").Close();
  Wait(0.1);
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_DOUBLE_EQ(page.Wheel().Rotation(), 0);
  EXPECT_TRUE(page.FindNode<Widget>("img_pointer")->isTouchEnabled());
}

// Diamonds spent on another page count for the lucky draw: the special offers bought for diamonds bring its next draw
// nearer by what they cost, and a thousand spent in all give a draw.
TEST_F(WheelPages, DiamondsSpentOnTheSpecialOffersCountForTheLuckyDraw) {
  // Enough diamonds that the price of the offers does not decide which of them can be bought.
  role().Set(OBJ_ATTR::ACTOR_GOLD, 5000);
  Gm("@actopen 44 3");
  auto& page = Show<Act_45_View>(45);
  // Read anew at each call, as the line is rebuilt whenever the spending changes.
  const auto asks = [&] { return ShownTexts(*page.FindNode<Node>("rich_xf_money")); };
  EXPECT_THAT(asks(), testing::ElementsAre("再消费1000钻石，即可获得一次抽奖机会！"));

  Window(1).SelectActByActId(44);
  Wait(1);
  const int64_t before = role().Get(OBJ_ATTR::ACTOR_GOLD);
  // Tries the first four rows and buys where the button can be tapped. Which of them are on sale
  // does not matter, as the sum spent is measured afterwards.
  for (int row = 1; row <= 4; ++row) {
    const NodePtr buy = Find("ph_tehui_list/item_" + std::to_string(row) + "/btn_libao_buy");
    if (buy && CanTap(*buy)) Tap(*buy);
    Wait(0.5);
  }
  // Taken from the role's own diamonds, so the expectation follows the offers' prices without
  // naming them.
  const int64_t spent = before - role().Get(OBJ_ATTR::ACTOR_GOLD);
  ASSERT_GT(spent, 0);
  // The checks below need a sum between 1 and 999: nothing spent would prove nothing, and 1000
  // would already give a draw. With 300 spent, for instance, the line must ask for 700.
  ASSERT_LT(spent, 1000);
  Window(1).SelectActByActId(45);
  Wait(0.5);
  EXPECT_THAT(asks(), testing::ElementsAre("再消费" + std::to_string(1000 - spent) + "钻石，即可获得一次抽奖机会！"));
  EXPECT_EQ(page.FindNode<XText>("lbl_draw_times")->getString(), "0");
  Shot("lucky_draw_after_offers");

  // Brings the total to exactly 1000. The draw is earned at equality, and the line starts over
  // with the full 1000.
  Gm("@consume " + std::to_string(1000 - spent));
  Wait(0.5);
  EXPECT_EQ(page.FindNode<XText>("lbl_draw_times")->getString(), "1");
  EXPECT_THAT(asks(), testing::ElementsAre("再消费1000钻石，即可获得一次抽奖机会！"));
}

// Bad input on the client alone: a refused draw stops the lucky gift's spin, and a lucky draw refused or answered with
// prize 0 makes its pointer touchable again; no notice stays held.
TEST_F(WheelPages, ARefusedGiftDrawAndALuckyDrawAnsweredWithNothingLeaveTheControlsWorking) {
  TestNet net;
  Stage(
      net,
      {{25, "{act_name = 'x', config = {params = {600, 4, 20}}}"},
       {45, "{act_name = 'y', config = {award = {{type = 15, id = 0, count = 5}, {type = 15, id = 0, count = 6}}}}"}});
  // Draws in hand for both acts, so that each click goes through and the fault comes from the
  // answer alone.
  net.Deliver(Data(25, "{draw_num = 3, flush_time = 0}"));
  net.Deliver(Data(45, "{lk_draw_num = 3}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  Window(1).SelectActByActId(25);
  Wait(0.5);
  auto* gift = dynamic_cast<Act_25_View*>(Window(1).PageOf(25));
  ASSERT_NE(gift, nullptr);
  gift->OnClickTurntableHandler();
  EXPECT_TRUE(gift->IsSpinning());
  // A refusal carries no slot. This wheel spins freely until it is told where to stop, so without
  // handling the refusal it would turn on with nothing to end it.
  net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 25, .result = 1});
  Wait(0.1);
  EXPECT_FALSE(gift->IsSpinning());
  EXPECT_FALSE(gift->IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_TRUE(ButtonOn(*gift, "btn_draw"));

  Window(1).SelectActByActId(45);
  Wait(0.5);
  auto* lucky = dynamic_cast<Act_45_View*>(Window(1).PageOf(45));
  ASSERT_NE(lucky, nullptr);
  const auto pointer = lucky->FindNode<Widget>("img_pointer");
  // The first round answers with a refusal, the second with an accepted draw that names prize 0.
  // The second click also shows that the first round left the page able to draw again.
  for (const bool refused : {true, false}) {
    lucky->OnClickTurntableHandler();
    EXPECT_FALSE(pointer->isTouchEnabled()) << refused;
    if (refused) {
      net.Deliver(SCActivityBrilliant{.type = 4, .act_id = 45, .result = 1});
    } else {
      Result(net, 45, 0);
    }
    Wait(0.1);
    EXPECT_TRUE(pointer->isTouchEnabled()) << refused;
    EXPECT_FALSE(lucky->IsDrawing()) << refused;
    EXPECT_FALSE(BagHeld()) << refused;
  }
}

// --- The super-value and gold multiple wheels

TEST_F(WheelPages, TheSuperValueWheelDrawsForPointsListsItsRecordNewestFirstAndStopsDrawingByItselfWhenShort) {
  auto& page = Show<ChaozhiTurntableView>(78);
  TestNet net;
  EXPECT_EQ(page.FilledCells(), 8);
  // Two draws at 100 each, with 50 left over that cannot pay for a third.
  Gm("@wheelscore 250");
  Wait(0.5);
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  page.OnClickTurntableHandler();
  EXPECT_TRUE(page.IsAutoDrawRunning());
  // One request in these 5 s: this wheel's automatic draw waits longer than the 4 s of the
  // consumption wheel, which leaves the landing time to finish.
  Wait(5);
  EXPECT_EQ(Draws(net, 78), std::vector<int>{0});
  const int won = sandbox::WheelLastSlot(role(), 78);
  EXPECT_NEAR(page.Wheel().Rotation(), ChaozhiTurntableView::SlotAngle(won), 0.01);
  ASSERT_EQ(page.Records().GetRecords().size(), 1u);
  EXPECT_EQ(page.Records().GetRecords()[0].Field(0), role().name);
  Wait(6);  // the second automatic draw
  EXPECT_EQ(page.FindNode<XText>("lbl_jifen")->getString(), "50");
  ASSERT_EQ(page.Records().GetRecords().size(), 2u);
  EXPECT_EQ(Draws(net, 78).size(), 1u);
  // 50 points: the next automatic draw tells once and ends, rather than every wait.
  Wait(1.5);
  // The click and one automatic draw have left 50 points. The run has to end itself here;
  // otherwise it would come back with the same message at each wait.
  EXPECT_FALSE(page.IsAutoDrawRunning());
  EXPECT_FALSE(page.GetIsAutoDraw());
  EXPECT_TRUE(Draws(net, 78).empty());
}

// Bad input: a page built before its prizes arrive, on the client alone.
TEST_F(WheelPages, WheelsBuiltBeforeTheirPrizesFillThemWhenTheyComeAndAMisshapenRecordDrawsNothing) {
  TestNet net;
  // Act 78 has no config at all, and act 102 has a number where the award pool should be a table.
  // Both pages must still build, with empty cells.
  Stage(net, {{78, "{act_name = 'x'}"}, {102, "{act_name = 'y', config = {award_pool = 3}}"}});
  // The points are a word instead of a number, and the record has an empty entry and one without
  // its second field.
  net.Deliver(Data(78, "{draw_integral = 'many', cz_draw_record = 'a#b;;c'}"));
  net.Deliver(Data(102, "{zphl_data = 5}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  Window(1).SelectActByActId(78);
  Wait(0.5);
  auto* page = dynamic_cast<ChaozhiTurntableView*>(Window(1).PageOf(78));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->FilledCells(), 0);
  page->OnClickTurntableHandler();
  EXPECT_TRUE(Draws(net, 78).empty()) << "points that do not read are none";
  const std::string prizes = "{type = 0, id = 5937, count = 1, bind = 1}";
  // Eight equal prizes, one per cell. The three closing braces added below end proTable, config
  // and the table itself.
  std::string table = "{act_name = 'x', config = {proTable = {";
  for (int i = 0; i < 8; ++i) table += prizes + ",";
  net.Deliver(Config(78, table + "}}}"));
  // The page refreshes when data arrives, so the same act gets new data after its new
  // configuration. The record splits at the semicolons into a#b, an empty entry and c#d, of which
  // two become rows.
  net.Deliver(Data(78, "{draw_integral = 0, cz_draw_record = 'a#b;;c#d'}"));
  Wait(0.3);
  EXPECT_EQ(page->FilledCells(), 8);
  EXPECT_EQ(page->Records().GetRecords().size(), 2u) << "an empty entry makes no row";

  Window(1).SelectActByActId(102);
  Wait(0.5);
  auto* tasks = dynamic_cast<TurnbleGiftPage*>(Window(1).PageOf(102));
  ASSERT_NE(tasks, nullptr);
  tasks->OnClickTurntableHandler();
  EXPECT_TRUE(Draws(net, 102).empty()) << "no cost: no draw";
  // The score's icon and the prizes come with a configuration that arrives later.
  net.Deliver(Config(102, "{act_name = 'y', config = {item_icon = 5937, award_pool = {{awards = {" + prizes +
                              "}, cost_score = 10}}}}"));
  // Now a table, where the first delivery had a plain number; the page must recover from the
  // earlier shape without being reopened.
  net.Deliver(Data(102, "{zphl_data = {hl_score = 3, hl_sign = 0}}"));
  Wait(0.3);
  EXPECT_EQ(tasks->FindNode<XImage>("img_item_icon")->getTexturePath(), ResPath::GetItem(5937));
  EXPECT_TRUE(tasks->CellAt(1)->GetData());
}

// A multiple is drawn from pictures, one for each character, with the point and the closing
// multiplication sign under names of their own. A whole number gets no point, and a value below
// one keeps its leading 0.
TEST(GoldWheel, MultiplesBecomeTheirPicturesAndSlotsStandAtTheirPositions) {
  using Tokens = std::vector<std::string>;
  EXPECT_EQ(ActGoldTurntableView::NumberToList(1.5), (Tokens{"1", "point", "5", "mult"}));
  EXPECT_EQ(ActGoldTurntableView::NumberToList(10), (Tokens{"1", "0", "mult"}));
  EXPECT_EQ(ActGoldTurntableView::NumberToList(0.5), (Tokens{"0", "point", "5", "mult"}));
  EXPECT_DOUBLE_EQ(ActGoldTurntableView::SlotAngle(3), 18);
  // 342 is 18 short of a full turn, so slots 3 and 6 stand at equal distances on either side of 0.
  EXPECT_DOUBLE_EQ(ActGoldTurntableView::SlotAngle(6), 342);
}

TEST_F(WheelPages, TheGoldWheelDrawsOncePerUnlockedGradeAndShowsTheNextGradesMultiples) {
  auto& page = Show<ActGoldTurntableView>(38);
  // Reads the line that tells how much charge the current grade still lacks.
  const auto still_to_charge = [&] { return page.FindNode<XRichText>("rich_active_charge")->getShownText(); };
  TestNet net;
  page.OnClickCZZPHandler();
  Wait(0.3);
  EXPECT_FALSE(page.Wheel().IsSpinning()) << "no grade unlocked: nothing happens";
  EXPECT_EQ(still_to_charge(), "本轮抽奖激活还差：1000钻石");
  Gm("@charge 400");
  Wait(0.5);
  // 1000 - 400 = 600: a charge that does not unlock the grade is still counted towards it.
  EXPECT_EQ(still_to_charge(), "本轮抽奖激活还差：600钻石");
  Gm("@charge 600");
  Gm("@addmoney 3 1000");
  Wait(0.5);
  EXPECT_EQ(page.FindNode<XText>("lbl_draw_money")->getString(), "100");
  EXPECT_EQ(still_to_charge(), "本轮抽奖激活还差：0钻石") << "grade 1 is unlocked: nothing is missing";
  page.OnClickCZZPHandler();
  const auto pointer = page.FindNode<Widget>("layout_gold_point");
  EXPECT_FALSE(pointer->isTouchEnabled()) << "the click takes the pointer";
  // The two checks that follow hold at the same moment: the pointer can be touched again while the
  // wheel is still landing. The pointer's state therefore does not tell whether the draw has
  // ended.
  Wait(2.6);
  EXPECT_TRUE(page.Wheel().IsSpinning()) << "landing on the won slot";
  EXPECT_TRUE(pointer->isTouchEnabled()) << "the record that follows the result gives the pointer back";
  Wait(2.4);
  EXPECT_EQ(Draws(net, 38), std::vector<int>{0});
  EXPECT_FALSE(page.IsDrawing());
  const int won = sandbox::WheelLastSlot(role(), 38);
  EXPECT_NEAR(page.Wheel().Rotation(), ActGoldTurntableView::SlotAngle(won), 0.01);
  EXPECT_EQ(page.FindNode<XText>("lbl_draw_money")->getString(), "500") << "grade 2";
  // The charge carries over from grade to grade: the 1000 already charged count towards the 5000,
  // leaving 4000.
  EXPECT_EQ(still_to_charge(), "本轮抽奖激活还差：4000钻石") << "grade 2 needs 5000";
  ASSERT_EQ(page.Records().GetRecords().size(), 1u);
  page.OnClickCZZPHandler();
  Wait(0.3);
  EXPECT_FALSE(page.Wheel().IsSpinning()) << "grade 2 is not unlocked";
}

// --- The task-score and explore wheels

TEST(TaskScoreWheels, SlotsRestFromTheirFormulaAndTasksLeadToTheirPlaces) {
  // The angle depends on the slot and on the number of slots, and it can be below 0. Code that
  // compares it with a rotation has to bring both into the same turn first, as the test of the
  // task-score wheel does.
  EXPECT_DOUBLE_EQ(TurnbleGiftPageBase::SlotAngle(8, 8), 319.5);
  EXPECT_DOUBLE_EQ(TurnbleGiftPageBase::SlotAngle(1, 12), -3) << "3 degrees short of a full turn";
  EXPECT_EQ(TurnbleGiftPage::TaskGoOf(11).fly, 20);
  EXPECT_EQ(TurnbleGiftPage::TaskGoOf(6).view, "ZsVip#Recharge");
  // A task type without an entry leads nowhere: no place to fly to and no view.
  EXPECT_FALSE(TurnbleGiftPage::TaskGoOf(20).fly);
  EXPECT_TRUE(TurnbleGiftPage::TaskGoOf(20).view.empty());
}

TEST_F(WheelPages, TheTaskScoreWheelCostsTheLowestPrizeNotWonAndGreysTheWonPrize) {
  auto& page = Show<TurnbleGiftPage>(102);
  TestNet net;
  EXPECT_GT(page.ListRows(), 0);
  page.OnClickTurntableHandler();
  Wait(1.5);
  EXPECT_TRUE(Draws(net, 102).empty()) << "no score";
  Gm("@wheelscore 50");  // slot 1 costs 50: an equal score pays
  Wait(0.5);
  page.OnClickTurntableHandler();
  EXPECT_FALSE(ButtonOn(page, "btn_86_draw"));
  // Covers the spin before the request, the answer and the landing, so that button, cell and score
  // below are all in their final state.
  Wait(3.5);
  EXPECT_EQ(Draws(net, 102), std::vector<int>{0});
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_TRUE(ButtonOn(page, "btn_86_draw"));
  const int won = sandbox::WheelLastSlot(role(), 102);
  ASSERT_GE(won, 1);
  // The won cell is greyed, so it shows which prize is out of the pool.
  EXPECT_TRUE(page.CellAt(won)->IsGray());
  // The draw took all 50. At this wheel a score equal to the cost pays, as at the score wheel.
  EXPECT_EQ(page.FindNode<XText>("lbl_have_score")->getString(), "0");
  // Adding 360 and taking the remainder brings both angles into 0 to 360, so that -3 and 357 count
  // as the same place.
  EXPECT_NEAR(std::fmod(page.Wheel().Rotation() + 360, 360),
              std::fmod(TurnbleGiftPageBase::SlotAngle(won, 8) + 360, 360), 0.01);
}

// A task gives its score once its daily task is done its number of times: the day's charge gives 50, one feather
// dungeon of three nothing yet. The score pays for the draw like any other.
TEST_F(WheelPages, TheTaskScoreWheelCountsTheScoreOfTheDailyTasksDone) {
  // Both tasks are set before the page opens, so the score has to come from the first data it is
  // given and not from a later update.
  Gm("@activetask 6 1");
  Gm("@activetask 2 1");
  auto& page = Show<TurnbleGiftPage>(102);
  TestNet net;
  EXPECT_EQ(page.FindNode<XText>("lbl_have_score")->getString(), "50");
  page.OnClickTurntableHandler();
  Wait(3.5);
  EXPECT_EQ(Draws(net, 102), std::vector<int>{0});
  EXPECT_EQ(page.FindNode<XText>("lbl_have_score")->getString(), "0");
}

// The sample's tasks are the daily tasks 1, 2, 6, 7 and 11: each row bears the name of the task it counts, not of
// its place in the list.
TEST_F(WheelPages, TheTaskScoreWheelNamesEachRowByTheDailyTaskItCounts) {
  auto& page = Show<TurnbleGiftPage>(102);
  const std::vector<std::string> texts = ShownTexts(*page.GetView());
  // Compares whole texts and not parts of them, so a name inside a longer line does not count as
  // shown.
  const auto shown = [&](std::string_view text) { return std::ranges::find(texts, text) != texts.end(); };
  for (const char* name : {"每日签到", "羽毛副本", "每日充值", "参与任意活动", "护送镖车"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  // Names that would appear if the rows were named by place: the list's third to fifth rows count
  // tasks 6, 7 and 11, not 3, 4 and 5.
  for (const char* name : {"魂珠副本", "护盾副本", "宝石副本"}) EXPECT_FALSE(shown(name)) << name;
}

TEST_F(WheelPages, TheExploreWheelWaitsForItsHuntsAndListsTheDrawsWithTheNameAsPlainText) {
  auto& page = Show<ExploreTurnblePage>(85);
  TestNet net;
  page.OnClickTurntableHandler();
  Wait(1.5);
  EXPECT_TRUE(Draws(net, 85).empty()) << "2 hunts are needed";
  Gm("@acthunts 5");
  Wait(0.5);
  // Skipping leaves out the spin before the request, so the queue can be checked right after the
  // click.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kSkipBox);
  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 85), std::vector<int>{0}) << "skipped: sent at once";
  Wait(0.5);
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_EQ(page.ListRows(), 1);
  const int won = sandbox::WheelLastSlot(role(), 85);
  EXPECT_TRUE(page.CellAt(won)->IsGray());
  // The name is itself written as colour markup. Put into the text unchanged, it would be read as
  // a command and change how the record looks, so it must not be found there as it stands.
  const std::string text = ExploreTurnblePage::RecordText("{color;ff0000;x}", 1, 1);
  EXPECT_EQ(text.find("{color;ff0000;x}"), std::string::npos) << "a name is never markup";
  EXPECT_TRUE(text.starts_with("{color;ffff00;[}{rolename;ffff00;")) << "another's name links to the player";
  // The role's own draws use cccccc where other players' use ffff00, so the two can be told apart
  // in the list.
  EXPECT_TRUE(ExploreTurnblePage::RecordText(role().name, 1, 1).starts_with("{color;cccccc;[}{rolename;cccccc;"));
  EXPECT_NE(text.find("小还丹"), std::string::npos);
}

// --- The lucky gift wheel

TEST(LuckyGiftWheel, TheShopShowsItsMostRowsUnboughtBeforeBoughtAndAnEmptySlotBuysNothing) {
  const Value config =
      *ParseServerTable("{params = {600, 4, 20}, items = {{money = 1}, {money = 2}, {money = 3}}}", "t");
  // Six shop places, each pointing at an item (0 is an empty place), with a sign of 1 on those
  // already bought.
  const Value data = *ParseServerTable("{shop_index = {1, 2, 0, 3, 1, 2}, shop_sign = {0, 1, 0, 0, 1, 0}}", "t");
  const std::vector<LuckyShopRow> rows = Act_25_View::ShopRows(config, data);
  // The list is cut to four places before it is sorted: the first four are 1, 2, an empty one and
  // 4, and moving the bought 2 to the end gives 1, empty, 4, 2. Sorting first would have let the
  // unbought sixth place in.
  ASSERT_EQ(rows.size(), 4u) << "params[2] rows";
  EXPECT_EQ(rows[0].server_index, 1);
  EXPECT_FALSE(rows[1].server_index) << "an empty slot has no place to buy";
  EXPECT_EQ(rows[2].server_index, 4);
  // The index is the place in the server's list, not the row on screen. A purchase must send this
  // one, since sorting has moved the rows.
  EXPECT_EQ(rows[3].server_index, 2) << "bought last";
  EXPECT_TRUE(Act_25_View::ShopRows(*ParseServerTable("{items = {}}", "t"), data).empty()) << "no most: no rows";
}

TEST_F(WheelPages, TheLuckyGiftWheelSpinsFreelyUntilTheResultThenStopsOnTheWonGift) {
  auto& page = Show<Act_25_View>(25);
  TestNet net;
  EXPECT_EQ(page.ShopRowCount(), 4);
  page.OnClickTurntableHandler();
  Wait(0.3);
  EXPECT_TRUE(Draws(net, 25).empty()) << "no draws";
  Gm("@wheeldraws 2");
  Wait(0.5);
  Shot("act_25_lucky_gift_wheel");
  page.OnClickTurntableHandler();
  // This wheel sends its draw with index 2, and at once, where the charge wheel spins for a second
  // first.
  EXPECT_EQ(Draws(net, 25), std::vector<int>{2});
  EXPECT_TRUE(page.IsSpinning());
  EXPECT_TRUE(BagHeld());
  EXPECT_FALSE(ButtonOn(page, "btn_draw")) << "draws are left: dead through the spin";
  // Time for the answer, the remaining free laps and the stop on the gift.
  Wait(5);
  EXPECT_FALSE(page.IsSpinning());
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_TRUE(ButtonOn(page, "btn_draw"));
  const int won = sandbox::WheelLastSlot(role(), 25);
  // The spin is shared and not the page's own. Each gift takes 45 degrees, and the stop may fall
  // anywhere in the first 25 of them: for gift 3, from 135 up to but not including 160.
  EXPECT_GE(Act_25_View::Spin().Angle(), 45 * won) << "stopped on the gift, from lap 5 on";
  EXPECT_LT(Act_25_View::Spin().Angle(), 45 * won + 25);

  // Skipped: sent at once, nothing spins.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kSkipBox);
  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 25), std::vector<int>{2});
  EXPECT_FALSE(page.IsSpinning());
  // Checked right after the click with no wait between: the button goes dead for a spin, not for a
  // request.
  EXPECT_TRUE(ButtonOn(page, "btn_draw"));
}

}  // namespace
}  // namespace tavo
