/*
 * Drives the engine's widgets with simulated touches, keys and text, then checks what their
 * listeners heard, how large they measure themselves and which pixels they draw. A test puts
 * widgets on the engine's screen with Add, feeds input through Tap, Drag or input(), and lets
 * frames pass with Wait or StepFrames where the result needs time. Drawing is judged by the bounds
 * of the lit pixels in a capture, so expected boxes are worked out from picture size, position and
 * scale. The edit box tests build on the same fixture, adding one box and a log of its events.
 * Positions are screen points with y running upwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_check_box.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_joystick.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_slider.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test, protected TestEngine {
 protected:
  // The box around everything that is drawn, in screen points.
  Rect InkBox() {
    const Bitmap screen = director().capture();
    PixelRect ink;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        // Bitmap rows run from the top down and screen points from the bottom up, so in a capture
        // 300 rows high row 0 becomes y 299.
        const PixelRect pixel{x, screen.height() - 1 - y, 1, 1};
        // Only the red channel is tested, so whatever a test measures must be drawn with red above
        // 60. The first lit pixel replaces the empty box instead of being united with it, which
        // keeps the origin out of the result.
        if (screen.at(x, y).r > 60) ink = ink.empty() ? pixel : ink.united(pixel);
      }
    }
    // With nothing lit this is an empty Rect at the origin.
    return Rect(ink.x, ink.y, ink.width, ink.height);
  }

  int clicks = 0;
};

TEST_F(Widgets, AClickIsATouchLiftedInside) {
  const auto box = Add(XLayout::create(100, 100));
  std::vector<TouchPhase> phases;
  box->addClickEventListener([&] { ++clicks; });
  box->addTouchEventListener([&](Widget&, TouchPhase phase, const Touch&) { phases.push_back(phase); });
  Tap({50, 50});
  EXPECT_EQ(clicks, 0) << "a listener does not turn touch on";

  box->setTouchEnabled(true);
  // The first drag ends inside the 100 by 100 box and clicks; the second ends at x 150, outside
  // it, and is canceled instead.
  Drag({50, 50}, {60, 60}, 1);
  Drag({50, 50}, {150, 50}, 1);
  EXPECT_EQ(clicks, 1);
  using enum TouchPhase;
  EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended, Began, Moved, Canceled));

  // Finger 1 holds the box while finger 2 comes and goes, so only the lift of finger 1 may add a
  // click.
  input().touchBegan(1, {50, 50});
  input().touchBegan(2, {60, 60});
  input().touchEnded(2, {60, 60});
  EXPECT_EQ(clicks, 1) << "a second finger is ignored";
  input().touchEnded(1, {50, 50});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ALongPressReplacesTheClick) {
  const auto button = Add(XButton::create("b.png"), {50, 50});
  int long_clicks = 0;
  button->addClickEventListener([&] { ++clicks; });
  button->addLongClickEventListener([&] { ++long_clicks; });
  Tap({50, 50});
  // Waiting after the lift shows that a short tap leaves no long press pending.
  Wait(1);
  EXPECT_EQ(long_clicks, 0);

  input().touchBegan(0, {50, 50});
  Wait(1);
  input().touchEnded(0, {50, 50});
  EXPECT_EQ(long_clicks, 1);
  // The one click is the tap's at the start; the held press adds none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, PressingScalesAndGivesTheScaleBack) {
  const auto button = Add(XButton::create("b.png"), {100, 100});
  button->addClickEventListener([&] { ++clicks; });
  // The pressed scale multiplies the button's own and keeps its mirroring: -2 * 0.5 = -1.
  button->setScale(-2, 2);
  button->setHittedScale(0.5f);
  // The finger lands 35 points from the centre, which the button covers at double size but no
  // longer once pressed. The lift must still click.
  input().touchBegan(0, {135, 100});
  EXPECT_EQ(button->getScaleX(), -1);
  input().touchEnded(0, {135, 100});
  EXPECT_EQ(button->getScaleX(), -2);
  EXPECT_EQ(clicks, 1) << "it shrank away from the finger";

  input().touchBegan(0, {100, 100});
  // No lift follows here: hiding the button in mid-press has to restore its scale by itself.
  button->setVisible(false);
  StepFrames();
  EXPECT_EQ(button->getScaleY(), 2);
}

TEST_F(Widgets, AListenerMayReplaceItselfAndDropItsWidget) {
  // Held weakly, so that the removal in the listener can destroy the button and the last check can
  // see it gone.
  const WeakNode<XButton> button = Add(XButton::create("b.png"), {50, 50});
  // The label is read after the listener has been replaced and the button removed, so the running
  // callable and its captures must outlive both. Its 64 characters are what clicks ends up as.
  button->addClickEventListener([this, button, label = std::string(64, 'x')] {
    button->addClickEventListener({});
    button->removeFromParent();
    clicks += static_cast<int>(label.size());
  });
  Tap({50, 50});
  EXPECT_EQ(clicks, 64);
  EXPECT_FALSE(button);
}

TEST_F(Widgets, TogglesAndCheckBoxesFlipBeforeTheirListener) {
  const auto toggle = Add(XButton::create("up.png", "down.png"), {50, 50});
  const auto check = Add(XCheckBox::create({"box.png", "mark.png"}), {150, 50});
  toggle->setToggleEnabled(true);
  std::vector<bool> seen;
  toggle->addClickEventListener([&] { seen.push_back(toggle->isTogglePressed()); });
  check->addClickEventListener([&] { seen.push_back(check->isSelected()); });
  for (Vec2 point : {Vec2(50, 50), Vec2(150, 50), Vec2(150, 50)}) Tap(point);
  EXPECT_EQ(toggle->getTexturePath(), "down.png");
  // Setting the state from code changes the picture without calling the listener: seen still holds
  // just the three taps.
  toggle->setTogglePressed(false);
  EXPECT_EQ(toggle->getTexturePath(), "up.png");
  EXPECT_THAT(seen, ElementsAre(true, true, false));
}

// The second tap of a double tap on a button reaches nothing when the first closed the button, opened something over
// it or changed it in place; it reaches a button that stayed as it was, a tap beside it, and anything after the double
// tap's time.
TEST_F(Widgets, TheSecondTapOfADoubleTapReachesNothingThatTheFirstUncoveredOrChanged) {
  struct Case {
    const char* name;
    // What the front button's click does to it, given the button and the layer it lies on.
    std::function<void(XButton&, Node&)> click;
    int front;  // clicks on the front button, or on what its click put over it
  };
  const std::vector<Case> cases = {
      {"closes", [](XButton& button, Node&) { button.removeFromParent(); }, 1},
      {"hides", [](XButton& button, Node&) { button.setVisible(false); }, 1},
      {"renames itself", [](XButton& button, Node&) { button.setTitleText("前往充值"); }, 1},
      {"opens a dialog over itself",
       [this](XButton&, Node& layer) {
         const auto dialog = layer.addChild(XButton::create("dialog.png"), 10);
         dialog->setPosition(50, 50);
         dialog->setTouchEnabled(true);
         // Adding 100 tells the dialog's clicks from the front button's: a second tap that reached
         // the dialog would make 101, not 1.
         dialog->addClickEventListener([this] { clicks += 100; });
       },
       1},
      {"stays", [](XButton&, Node&) {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto layer = Add(XLayout::create(400, 300), {0, 0});
    layer->setAnchorPoint(0, 0);
    int behind = 0;
    const auto back = layer->addChild(XButton::create("back.png"), 0);
    back->setPosition(50, 50);
    back->setTouchEnabled(true);
    back->addClickEventListener([&] { ++behind; });
    const auto front = layer->addChild(XButton::create("front.png"), 1);
    front->setPosition(50, 50);
    front->setTitleText("领取奖励");
    front->setTouchEnabled(true);
    clicks = 0;
    // The button is captured as a plain pointer, since an owning one inside its own listener would
    // keep it alive; front holds it for the whole case.
    front->addClickEventListener([&, button = front.get()] {
      ++clicks;
      c.click(*button, *layer);
    });
    Tap({50, 50});
    Tap({52, 51});
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(clicks, c.front);

    const auto aside = layer->addChild(XButton::create("aside.png"), 0);
    aside->setPosition(300, 200);
    aside->setTouchEnabled(true);
    int beside = 0;
    aside->addClickEventListener([&] { ++beside; });
    Tap({300, 200});
    EXPECT_EQ(beside, 1) << "a tap elsewhere";
    Wait(Input::kDoubleTapSeconds);
    // Either count may rise next: behind once the front button is closed or hidden, clicks when it
    // or the dialog still lies on top.
    const int reached = behind + clicks;
    Tap({50, 50});
    EXPECT_GT(behind + clicks, reached) << "a tap after the double tap's time reaches what lies there now";
    layer->removeFromParent();
    // Keeps the last tap of this case from pairing with the first of the next, which lands on the
    // same point.
    Wait(Input::kDoubleTapSeconds);
  }
}

TEST_F(Widgets, ADisabledButtonIsGreyAndShieldsWhatIsBehindIt) {
  const auto behind = Add(XButton::create("b.png"), {50, 50});
  // Added later at the same place, so it lies over the other button and receives the tap first.
  const auto button = Add(XButton::create("b.png"), {50, 50});
  behind->addClickEventListener([&] { ++clicks; });
  button->addClickEventListener([&] { ++clicks; });
  button->setEnabled(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->isGrey());
}

TEST_F(Widgets, TextFollowsItsContentOrKeepsToItsBox) {
  const auto label = Add(XText::create("天地"), {200, 150});
  EXPECT_EQ(label->getContentSize().width, 40);
  const float line = label->getContentSize().height;
  label->setString("天地玄黄宇宙");
  // A height of 0 lets the text set it: six characters of 20 points wrap at 80 into rows of four
  // and two.
  label->setContentWH(80, 0);
  EXPECT_EQ(label->getContentSize(), Size(80, 2 * line));

  label->setString("国");
  // Centred on (200, 150), this box spans x 100 to 300 and y 100 to 200, so right and bottom
  // alignment put the glyph near (300, 100).
  label->setContentWH(200, 100);
  label->setHorizontalAlignment(TextHAlignment::Right);
  label->setVerticalAlignment(TextVAlignment::Bottom);
  const Rect plain = InkBox();
  EXPECT_NEAR(plain.Right(), 300, 3);
  EXPECT_NEAR(plain.y, 100, 5);
  // An outline of 2 adds to both sides, 4 in all; it is red, so InkBox sees it.
  label->enableOutline({255, 0, 0, 255}, 2);
  EXPECT_NEAR(InkBox().width, plain.width + 4, 2);
}

TEST_F(Widgets, RichTextIsMeasuredAtOnceAndItsLinksCanBeClicked) {
  const auto rich = Add(XRichText::create(), {100, 200});
  rich->setAnchorPoint(0, 1);
  rich->setContentWH(100, 0);
  const auto link = XText::create("传送");
  link->setTouchEnabled(true);
  link->addClickEventListener([&] { ++clicks; });
  rich->pushBackElement(XRichElementText{"前往青云"});
  rich->pushBackImage("face.png");
  rich->pushBackElement(XRichElementCustom{link});
  const float line = link->getContentSize().height;
  // The text fills 80 of the 100 points, so the 40 point picture wraps to a second row with the 40
  // point link: 80 wide, and 40 higher than one line.
  EXPECT_EQ(rich->getInnerContainerSize(), Size(80, line + 40));
  EXPECT_EQ(rich->getShownText(), "前往青云传送");
  // The link follows the picture on the second row, from x 140 to 180, and this is its middle.
  Tap({160, 200 - line - 20});
  EXPECT_EQ(clicks, 1);

  // Without wrapping, everything stands in one row of 80 + 40 + 40 = 160, centred on the 100 point
  // box: it starts at 150 - 80 = 70 and hangs from y 200.
  rich->setIgnoreSize(true);
  rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  EXPECT_EQ(rich->getInnerContainer()->getWorldBoundingBox(), Rect(70, 160, 160, 40));
  rich->removeElement(1);
  EXPECT_EQ(rich->getInnerContainerSize(), Size(120, line));
  rich->removeAllElements();
  EXPECT_EQ(rich->getInnerContainerSize(), Size());
  EXPECT_EQ(link->getParent(), nullptr);
}

TEST_F(Widgets, ALoadingBarShowsItsShare) {
  assets.AddPicture("bar.png", 200, 20);
  const auto bar = Add(XLoadingBar::create("bar.png"), {200, 150});
  bar->setPercent(25);
  // The bar spans x 100 to 300, and a quarter of its 200 points is 50, filled from the left.
  EXPECT_EQ(InkBox(), Rect(100, 140, 50, 20));
  bar->setScale9Enabled(true);
  bar->setContentWH(300, 20);
  // Mirrored, the bar fills from its right end: it spans x 50 to 350, so 10 percent covers 320 to
  // 350.
  bar->setScaleX(-1);
  bar->setPercent(10);
  EXPECT_EQ(InkBox(), Rect(320, 140, 30, 20));
  bar->setPercent(std::nan(""));
  EXPECT_TRUE(InkBox().IsEmpty());
}

TEST_F(Widgets, ASliderStaysInItsBoundsAndMayBeCorrectedByItsListener) {
  assets.AddPicture("bar.png", 200, 10);
  const auto slider = Add(XSlider::create("ball.png", "bar.png", "bar.png"), {200, 150});
  slider->setMinPercent(10);
  slider->setMaxPercent(80);
  std::vector<double> heard;
  slider->addSliderEventListener([&](XSlider& sender, double percent) {
    heard.push_back(percent);
    // Setting the percent from inside the listener must neither recurse without end nor be undone
    // by the touch.
    sender.setPercent(std::ceil(percent / 10) * 10);
  });
  Tap({190, 165});
  Drag({200, 150}, {390, 20}, 1);
  Drag({260, 150}, {0, 150}, 1);
  // The bar starts at x 100 and is 200 long, so x 190 is 45, which the listener rounds up to 50.
  // The drag to 390 is held to 80, the one to 0 is held to 10, and 80 is heard once though x 260
  // comes to it again.
  EXPECT_THAT(heard, ElementsAre(45, 50, 80, 10));
}

TEST_F(Widgets, AJoystickBallStaysOnItsRing) {
  assets.AddPicture("ring.png", 100, 100);
  const auto stick = Add(XJoystick::create("ring.png", "ball.png"), {100, 100});
  // The drag goes 100 points out, (60, 80), and the ring's radius of 50 halves that to (30, 40).
  // The last argument leaves the finger down, as the ball returns to the centre once the touch
  // ends.
  Drag({100, 100}, {160, 180}, 4, false);
  EXPECT_NEAR((stick->getBallOffset() - Vec2(30, 40)).Length(), 0, 0.01);
  input().cancelAllTouches();
  EXPECT_EQ(stick->getBallOffset(), Vec2());
}

class EditBox : public Widgets {
 protected:
  EditBox() {
    box->addEditEventListener([this](XEditBox&, EditBoxEvent event) { events.push_back(event); });
  }

  // The box's listener points into this fixture, while the engine in the base class outlives the
  // fixture's own members. The box therefore leaves the screen while events still exists.
  ~EditBox() override { box->removeFromParent(); }

  void Press(KeyCode key, KeyModifiers modifiers = {}) { input().keyPressed(key, modifiers); }

  const std::shared_ptr<XEditBox> box = Add(XEditBox::create({200, 40}, ""), {100, 100});
  std::vector<EditBoxEvent> events;
};

TEST_F(EditBox, TakesTextFromAnInputMethod) {
  box->setPlaceHolder("请输入");
  input().textInput("早");
  EXPECT_EQ(box->getShownText(), "请输入");
  Tap({100, 100});
  input().textComposition("nihao");
  // During a composition Enter belongs to the input method: the composed text stays shown, is not
  // yet part of the box's text, and editing goes on.
  Press(KeyCode::Enter);
  EXPECT_EQ(box->getShownText(), "nihao");
  EXPECT_EQ(box->getText(), "");
  input().textInput("你好");
  Press(KeyCode::Enter);
  EXPECT_EQ(box->getShownText(), "你好");

  Tap({100, 100});
  // A tap outside ends editing without the Return event that Enter brings.
  Tap({300, 200});
  using enum EditBoxEvent;
  EXPECT_THAT(events, ElementsAre(Began, Changed, Ended, Return, Began, Ended));
}

TEST_F(EditBox, EditsWholeCharactersWithinItsLimit) {
  box->setText("天地玄黄");
  box->setMaxLength(5);
  Tap({100, 100});
  Press(KeyCode::Left);
  Press(KeyCode::Backspace);
  // Three characters remain after the Backspace, leaving room for two: the newline is dropped, a
  // and the emoji go in as one character each, and bc is cut off.
  input().textInput("a\n🔥bc");
  EXPECT_EQ(box->getText(), "天地a🔥黄");

  // Puts the caret after the first character, so Delete takes 地 and Shift+Home selects 天 for the
  // cut. Backspace at the very start then changes nothing.
  Tap({30, 100});
  Press(KeyCode::Delete);
  Press(KeyCode::Home, {.shift = true});
  Press(KeyCode::X, {.ctrl = true});
  Press(KeyCode::Backspace);
  Press(KeyCode::End);
  Press(KeyCode::V, {.ctrl = true});
  EXPECT_EQ(box->getText(), "a🔥黄天");
}

TEST_F(EditBox, CallsNoListenerOnceItIsRemoved) {
  Tap({100, 100});
  input().touchBegan(0, {100, 100});
  // Added after the touch began, so any phase it hears would come from the removal or the later
  // lift.
  box->addTouchEventListener([](Widget&, TouchPhase, const Touch&) { ADD_FAILURE(); });
  box->removeFromParent();
  StepFrames();
  input().touchEnded(0, {100, 100});
  EXPECT_FALSE(box->isEditing());
  EXPECT_THAT(events, ElementsAre(EditBoxEvent::Began));
}

TEST_F(EditBox, NeverShowsAPasswordOrDrawsOutside) {
  box->setInputFlag(EditBoxInputFlag::Password);
  Tap({100, 100});
  input().textInput(std::string(50, 's'));
  EXPECT_THAT(box->getShownText(), testing::Not(testing::HasSubstr("s")));
  // The box ends at x 200, and the overlong text is clipped 8 points before that.
  EXPECT_NEAR(InkBox().Right(), 192, 1);
  Press(KeyCode::A, {.ctrl = true});
  Press(KeyCode::C, {.ctrl = true});
  EXPECT_EQ(input().getClipboardText(), "");
}

}  // namespace
}  // namespace tavo
