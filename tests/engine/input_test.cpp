/*
 * Sends touches, keys and text into the engine's input and compares who heard what, in order, with
 * a string. Each probe node writes its letter and a mark for the event; a listener behind the
 * nodes writes "_" for touches that reach it, and a key listener writes "+" or "-" with the key's
 * number. Tests read the string through Take, which also empties it for the next check.
 */
#include "engine/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/window_input.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

// Writes its letter and the phase of each touch event to a shared trace.
class Probe : public Node, public TextInputTarget {
 public:
  Probe(char letter, std::string& trace) : letter_(letter), trace_(trace) {
    setContentWH(100, 100);
    setTouchEnabled(true);
  }
  using Node::setWatchesDescendantTouches;

  // Runs before the move is noted, so whatever it sets off comes first in the trace.
  std::function<void(Touch&)> on_move;

 private:
  // Appends to the shared trace in place: letter 'b' and "B" add "bB ".
  void note(std::string_view what) { (trace_ += letter_).append(what) += ' '; }
  bool onTouchBegan(Touch&) override { return note("B"), true; }
  void onTouchMoved(Touch& touch) override {
    if (on_move) on_move(touch);
    note("M");
  }
  void onTouchEnded(Touch&) override { note("E"); }
  void onTouchCanceled(Touch&) override { note("C"); }
  void onTextInput(std::string_view text) override { note(text); }
  void onTextComposition(std::string_view text) override { note(text); }
  void onEditKey(KeyCode, KeyModifiers) override { note("K"); }
  void onTextInputEnded() override { note("X"); }

  char letter_;
  std::string& trace_;
};

class InputTest : public testing::Test {
 protected:
  std::shared_ptr<Probe> Make(char letter) { return std::make_shared<Probe>(letter, trace_); }
  std::string Take() { return std::exchange(trace_, {}); }

  // Declared before the engine, as probes in the scene and both listeners refer to it; the
  // handles, declared last, are released first.
  std::string trace_;
  TestEngine engine_;
  Input& input_ = engine_.input();
  // The phase is used as an index, so the letters must keep the enum's order: began, moved, ended,
  // canceled.
  Handle ground_ = input_.addTouchListener(
      [this](TouchPhase phase, const Touch&) { trace_ += std::string("_") + "BMEC"[static_cast<int>(phase)] + ' '; });
  Handle keys_ = input_.addKeyListener([this](KeyCode key, KeyPhase phase) {
    trace_ += (phase == KeyPhase::Pressed ? '+' : '-') + std::to_string(static_cast<int>(key)) + ' ';
  });
};

// Nodes added later lie in front. A node that does not swallow lets the touch go on to the next
// one, and the listener hears it only when no node has swallowed it.
TEST_F(InputTest, ATouchGoesFrontToBackUntilItIsSwallowed) {
  const auto back = engine_.Add(Make('a'));
  const auto front = engine_.Add(Make('b'));
  engine_.Tap({50, 50});
  EXPECT_EQ(Take(), "bB bE ");
  front->setSwallowTouches(false);
  engine_.Tap({50, 50});
  EXPECT_EQ(Take(), "bB aB bE aE ");
  back->setVisible(false);
  engine_.Tap({50, 50});
  EXPECT_EQ(Take(), "bB _B bE _E ");
}

// The child is 100 wide, but its parent shows only 50 of it, so the tap at x 70 falls through.
TEST_F(InputTest, ClippedPartsTakeNoTouch) {
  const auto window = engine_.Add(Node::create());
  window->setContentWH(50, 50);
  window->setClippingEnabled(true);
  window->addChild(Make('a'));
  engine_.Tap({70, 20});
  engine_.Tap({20, 20});
  EXPECT_EQ(Take(), "_B _E aB aE ");
}

// A touch belongs to whoever took it at its start, not to what lies under it later. Finger 2 ends
// over the node but is still the ground's, and finger 1 stays the node's after it has left it.
TEST_F(InputTest, FingersAreFollowedApart) {
  engine_.Add(Make('a'));
  input_.touchBegan(1, {50, 50});
  input_.touchBegan(2, {300, 50});
  input_.touchMoved(1, {300, 200});
  input_.touchEnded(2, {50, 50});
  input_.cancelAllTouches();
  EXPECT_EQ(Take(), "aB _B aM _E aC ");
}

// The list hears the touch after the button. Its first move captures it, so the button gets a
// cancel, and from then on only the list hears the touch.
TEST_F(InputTest, AWatchingAncestorCanTakeADragOver) {
  const auto list = engine_.Add(Make('l'));
  list->addChild(Make('b'));
  list->setWatchesDescendantTouches(true);
  list->on_move = [&](Touch& touch) { touch.capture(*list); };
  engine_.Drag({50, 50}, {50, 90}, 2);
  EXPECT_EQ(Take(), "bB lB bM bC lM lM lE ");
}

// A removed node hears nothing more, not even a cancel. A hidden one is canceled on the next
// frame, and the later end of the touch reaches nobody.
TEST_F(InputTest, ANodeMayGoAwayUnderTheFinger) {
  Probe* doomed = engine_.Add(Make('a')).get();
  doomed->on_move = [doomed](Touch&) { doomed->removeFromParent(); };
  engine_.Drag({50, 50}, {60, 50}, 2);
  EXPECT_EQ(Take(), "aB aM ");

  const auto hidden = engine_.Add(Make('h'));
  input_.touchBegan(0, {50, 50});
  hidden->setVisible(false);
  engine_.StepFrames();
  input_.touchEnded(0, {50, 50});
  EXPECT_EQ(Take(), "hB hC ");
}

// W went down before the typing began, so the game still hears its release and the key does not
// stick. Back goes down while typing and belongs to the box, so the game does not hear its release
// either, even though the tap elsewhere has ended the typing by then.
TEST_F(InputTest, TypingKeepsKeysFromTheGame) {
  const auto box = engine_.Add(Make('e'));
  input_.keyPressed(KeyCode::W);
  input_.beginTextInput(*box, *box);
  input_.keyReleased(KeyCode::W);
  input_.textComposition("ni");
  input_.textInput("你");
  input_.keyPressed(KeyCode::Back);
  engine_.Tap({300, 50});
  input_.keyReleased(KeyCode::Back);
  input_.textInput("x");
  EXPECT_EQ(Take(), "+87 -87 eni e你 eK eX _B _E ");
}

TEST_F(InputTest, TheWindowsMouseAndKeysArriveAsTouchesAndKeyCodes) {
  engine_.Add(Make('a'));
  WindowInput window(input_);
  // The mapping halves both axes and turns y over: the click at (150, 450) lands at (0.5 * 150,
  // 300 - 0.5 * 450) = (75, 75), inside the probe.
  window.setMapping({800, 600}, {0.5f, 0, 0, -0.5f, 0, 300});
  SDL_Event event{};
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 150;
  event.button.y = 450;
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    event.type = type;
    window.handle(event);
  }
  // The event is a union, so the mouse fields are cleared before the key fields are set.
  event = {};
  event.type = SDL_KEYDOWN;
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_w, SDLK_SPACE, SDLK_RETURN, SDLK_CAPSLOCK}) {
    event.key.keysym.sym = key;
    window.handle(event);
  }
  // Caps Lock has no key code here and leaves no mark.
  EXPECT_EQ(Take(), "aB aE +6 +87 +32 +13 ");
}

}  // namespace
}  // namespace tavo
