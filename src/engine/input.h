// Routes touches, keys and typed text. The window feeds it; so can the driver and tests.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback_list.h"
#include "base/geometry.h"
#include "base/handle.h"
#include "engine/key_code.h"
#include "engine/touch.h"

namespace tavo {

class Node;

// What an edit box implements to receive the keyboard.
class TextInputTarget {
 public:
  virtual void onTextInput(std::string_view text) = 0;
  // The input method's unfinished text; empty when it is done or abandoned.
  virtual void onTextComposition(std::string_view text) = 0;
  // A key press, repeated while the key is held.
  virtual void onEditKey(KeyCode key, KeyModifiers modifiers) = 0;
  // Another target took the keyboard, a touch began elsewhere, or the node was hidden or left the scene.
  virtual void onTextInputEnded() = 0;

 protected:
  ~TextInputTarget() = default;
};

class Input {
 public:
  using TouchListener = std::function<void(TouchPhase, const Touch&)>;
  using KeyListener = std::function<void(KeyCode, KeyPhase)>;

  // Two taps closer together than this are a double tap.
  static constexpr double kDoubleTapSeconds = 0.24;

  // The director's input.
  static Input& getInstance();
  explicit Input(Node& root) : root_(root) {}

  // Hears the touches that no node swallows.
  Handle addTouchListener(TouchListener listener);
  // Hears keys, except those pressed while text is being typed.
  Handle addKeyListener(KeyListener listener);

  // Gives the keyboard to `target`, which is `node` itself or lives as long as it does.
  void beginTextInput(Node& node, TextInputTarget& target);
  void endTextInput();
  // The node that has the keyboard, or null.
  std::shared_ptr<Node> getTextInputNode() const { return text_node_.lock(); }
  std::string getClipboardText() const;
  void setClipboardText(const std::string& text);

  // Events, at screen points.
  void touchBegan(int id, Vec2 point);
  void touchMoved(int id, Vec2 point);
  void touchEnded(int id, Vec2 point);
  void touchCanceled(int id);
  void cancelAllTouches();
  // `notches` is positive up and to the right.
  void wheel(Vec2 point, Vec2 notches);
  void keyPressed(KeyCode key, KeyModifiers modifiers = {});
  void keyReleased(KeyCode key);
  void textInput(std::string_view text);
  void textComposition(std::string_view text);

  // Whether a finger is down (or the mouse button held): a tap or a drag is under way.
  bool isTouching() const { return !touches_.empty(); }

  // The nodes that a touch at `point` would be offered to, front first.
  std::vector<std::shared_ptr<Node>> getTouchableNodesAt(Vec2 point) const;

  // A widget took a tap at `point` as a click and is about to answer it. For a double tap's time after, a touch that
  // lands on the widget's box reaches nothing if what the finger met there went away or changed: the click closed
  // its dialog, opened one over it, or turned the widget into another (`changed` answers that), so the second tap of
  // a double tap meant for the widget would reach what lies behind it or what it became.
  void guardClick(const Node& widget, Vec2 point, std::function<bool()> changed);

  // Takes touches and the keyboard from nodes that have been hidden or removed. Runs every frame.
  void dropLostTargets();

 private:
  friend class Touch;

  TextInputTarget* textTarget();
  void offer(Touch& touch);
  void deliver(Touch& touch, TouchPhase phase);
  void finish(int id, TouchPhase phase);
  bool guarded(Vec2 point);

  Node& root_;
  std::map<int, std::shared_ptr<Touch>> touches_;
  std::set<KeyCode> held_keys_;
  CallbackList<TouchPhase, const Touch&> touch_listeners_;
  CallbackList<KeyCode, KeyPhase> key_listeners_;
  std::weak_ptr<Node> text_node_;
  TextInputTarget* text_target_ = nullptr;
  std::string clipboard_;  // Stands in for the system's when there is no window.
  struct ClickGuard {
    double until = 0;
    Rect box;
    std::weak_ptr<Node> front;  // what the click's touch met first
    std::function<bool()> changed;
  };
  std::optional<ClickGuard> click_guard_;
};

}  // namespace tavo
