// The wheel pages: the base's boxes, automatic draw and stop button, the draw road that always ends, and each wheel.
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_childer_view/act_27_view.h"
#include "game/bag/bag_data.h"
#include "sandbox/role.h"
#include "tests/game/activity_brilliant/activities_fixture.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

std::vector<int> Draws(TestNet& net, int act_id) {
  std::vector<int> indexes;
  for (const auto& request : net.Take<CSSendActivityBrillantReq>()) {
    if (request.type == 4 && request.act_id == act_id) indexes.push_back(request.activity_index);
  }
  return indexes;
}

bool ButtonOn(const ActBaseView& page, std::string_view name) {
  const auto button = page.FindNode<XButton>(name);
  return button && button->isEnabled();
}

bool ShownIn(const ActBaseView& page, std::string_view name) {
  const NodePtr node = page.FindNode(name);
  return node && node->isVisible();
}

bool BagHeld() { return BagData::Instance().IsDaley(); }

class WheelPages : public Activities {
 protected:
  void SetUp() override {
    Activities::SetUp();
    ActTurnbleBaseView::WaitAccumulator() = 0;
  }

  // Opens the act on the sandbox, then its tab.
  template <class Page>
  Page& Show(int act_id, int window = 1) {
    Gm("@actopen " + std::to_string(act_id) + " 3");
    Wait(1.5);
    ViewDef("ActivityBrilliant" + std::to_string(window)).Open();
    Wait(1.5);
    Window(window).SelectActByActId(act_id);
    Wait(0.5);
    auto* page = dynamic_cast<Page*>(Window(window).PageOf(act_id));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  void Result(TestNet& net, int act_id, int slot) {
    net.Deliver(SCActivityBrilliant{.type = 4, .act_id = act_id, .result = 0, .activity_index = slot});
  }
};

// --- The base, on the consumption wheel, the one page that draws by itself.

TEST_F(WheelPages, TheAutomaticDrawStartsAtTheNextDrawRepeatsEveryWaitAndStopsByButtonBoxOrSwitch) {
  Gm("@wheelspend 100000");
  auto& page = Show<Act_27_View>(27);
  TestNet net;
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  EXPECT_TRUE(page.GetIsAutoDraw());
  Wait(1);
  EXPECT_TRUE(Draws(net, 27).empty()) << "turning the box on draws nothing";

  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 27), std::vector<int>{0}) << "the click draws at once";
  EXPECT_TRUE(page.IsAutoDrawRunning());
  ASSERT_TRUE(page.StopButton());
  EXPECT_TRUE(page.StopButton()->isVisible());
  Wait(3.8);
  EXPECT_TRUE(Draws(net, 27).empty()) << "the first automatic draw comes one wait later";
  Wait(0.5);
  EXPECT_EQ(Draws(net, 27).size(), 1u);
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
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  page.OnClickTurntableHandler();
  net.Take<CSSendActivityBrillantReq>();
  Wait(0.55);
  EXPECT_EQ(Draws(net, 27).size(), 1u);
  EXPECT_DOUBLE_EQ(ActTurnbleBaseView::WaitAccumulator(), 0);

  // With the skip box on, a draw every tick, the sum untouched.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kSkipBox);
  Wait(1.55);
  EXPECT_EQ(Draws(net, 27).size(), 3u);
  EXPECT_DOUBLE_EQ(ActTurnbleBaseView::WaitAccumulator(), 0);

  // Switching away ends it and keeps the skip box.
  page.SwitchIndexView();
  EXPECT_FALSE(page.IsAutoDrawRunning());
  EXPECT_FALSE(page.GetIsAutoDraw());
  EXPECT_TRUE(page.GetIsIgnoreAction());
  Wait(2);
  EXPECT_TRUE(Draws(net, 27).empty());

  // The box turned off while running cancels, as does the stop button.
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  page.OnClickTurntableHandler();
  EXPECT_TRUE(page.IsAutoDrawRunning());
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  EXPECT_FALSE(page.IsAutoDrawRunning());
  EXPECT_FALSE(page.StopButton()->isVisible());
}

TEST_F(WheelPages, AnAutomaticDrawThatIsNotAllowedCancelsAndTheSkipSendsAtOnce) {
  auto& page = Show<Act_27_View>(27);
  TestNet net;
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kAutoDrawBox);
  page.OnClickTurntableHandler();
  EXPECT_FALSE(page.IsAutoDrawRunning()) << "no turns: not allowed";
  EXPECT_FALSE(page.GetIsAutoDraw());

  Gm("@wheelspend 1000");
  Wait(0.5);
  page.OnClickZhuanPanAutoUse(ActTurnbleBaseView::kSkipBox);
  net.Take<CSSendActivityBrillantReq>();
  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 27), std::vector<int>{0});
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  Wait(0.5);
  EXPECT_FALSE(page.IsRunning()) << "the result finds the box on and is not animated";
  EXPECT_TRUE(ButtonOn(page, "btn_go")) << "one turn is left";
}

// --- The draw road

TEST_F(WheelPages, ADrawHoldsTheBagRunsToTheWonCellAndEndsThere) {
  Gm("@wheelspend 1000");
  auto& page = Show<Act_27_View>(27);
  ASSERT_TRUE(ButtonOn(page, "btn_go"));
  TestNet net;
  page.OnClickTurntableHandler();
  EXPECT_EQ(Draws(net, 27), std::vector<int>{0});
  EXPECT_TRUE(page.IsDrawing());
  EXPECT_TRUE(BagHeld());
  EXPECT_FALSE(ButtonOn(page, "btn_go"));
  EXPECT_TRUE(page.IsRunning()) << "the run that fills the wait";
  Wait(0.3);  // the sandbox answers
  EXPECT_TRUE(page.IsDrawing());
  Wait(4);
  EXPECT_FALSE(page.IsRunning());
  EXPECT_FALSE(page.IsDrawing());
  EXPECT_FALSE(BagHeld());
  EXPECT_GE(page.HighlightedCell(), 1);
  EXPECT_TRUE(ButtonOn(page, "btn_go")) << "a second turn is left";
}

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
  Stage(net, {{27,
               "{act_name = 'x', config = {params = {100, 10, 15}, award = {{awards = {type = 15, id = 0, "
               "count = 5}}}}}"}});
  net.Deliver(Data(27, "{consum_gold = 500, draw_num = 5, all_num = 5}"));
  ViewDef("ActivityBrilliant1").Open();
  Wait(1.5);
  Window(1).SelectActByActId(27);
  Wait(0.5);
  auto* page = dynamic_cast<Act_27_View*>(Window(1).PageOf(27));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->FindNode<XText>("text_today_hav")->getString(), "10");
  for (const int slot : {15, 0}) {
    page->OnClickTurntableHandler();
    Result(net, 27, slot);
    Wait(0.1);
    EXPECT_FALSE(page->IsDrawing()) << slot;
    EXPECT_FALSE(page->IsRunning()) << slot;
    EXPECT_TRUE(ButtonOn(*page, "btn_go")) << slot;
  }
  page->OnClickTurntableHandler();
  Wait(4.8);
  EXPECT_TRUE(page->IsDrawing());
  EXPECT_FALSE(ButtonOn(*page, "btn_go"));
  Wait(0.3);
  EXPECT_FALSE(page->IsDrawing()) << "the hold lapsed";
  EXPECT_FALSE(BagHeld());
  EXPECT_TRUE(ButtonOn(*page, "btn_go"));

  page->OnClickTurntableHandler();
  Result(net, 27, 14);
  Wait(0.2);
  EXPECT_TRUE(page->IsRunning());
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

}  // namespace
}  // namespace tavo
