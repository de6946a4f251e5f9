/*
 * Finds the nodes under a touch, offers it to them from front to back, and sends its later moves
 * and end to its followers, the nodes that took it; a touch that is neither swallowed nor captured
 * also goes to the listeners. Key presses go to the text target while there is one, and otherwise
 * to the key listeners. Handlers may hide nodes, capture or cancel touches, or move the keyboard,
 * so much of the state is changed before they run and checked again afterwards.
 */
#include "engine/input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/node.h"

namespace tavo {
namespace {

bool contains(const std::vector<std::weak_ptr<Node>>& nodes, const Node& node) {
  return std::ranges::any_of(nodes, [&](const auto& known) { return known.lock().get() == &node; });
}

bool hasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Touch::capture(Node& owner) {
  const NodeKeeper keeper;
  const bool listeners_heard = std::exchange(unclaimed_, false);
  // The owner becomes the only follower before the others are told, so their handlers already meet
  // the new list.
  for (const auto& follower : std::exchange(followers_, {owner.weak_from_this()})) {
    if (const NodePtr node = follower.lock(); node && node.get() != &owner) node->onTouchCanceled(*this);
  }
  captured_ = true;
  // Listeners that heard the touch begin are told that it is over for them; unclaimed_ is false by
  // now, so deliver() sends them nothing more.
  if (listeners_heard) Input::getInstance().touch_listeners_.Call(TouchPhase::Canceled, *this);
}

Input& Input::getInstance() { return Director::getInstance().getInput(); }

Handle Input::addTouchListener(TouchListener listener) { return touch_listeners_.Add(std::move(listener)); }

Handle Input::addKeyListener(KeyListener listener) { return key_listeners_.Add(std::move(listener)); }

// --- Touches

std::vector<NodePtr> Input::getTouchableNodesAt(Vec2 point) const {
  std::vector<NodePtr> nodes;
  root_.collectTouchable(point, nodes);
  return nodes;
}

void Input::touchBegan(int id, Vec2 point) {
  const NodeKeeper keeper;
  // An earlier touch with this id whose end never came is cancelled, so its followers are not left
  // waiting.
  touchCanceled(id);
  // A guarded touch is not stored, so its moves and its end find no touch and are dropped too.
  if (guarded(point)) return;
  if (const NodePtr typing = text_node_.lock(); typing && !typing->hitTest(point)) endTextInput();
  // Stored before it is offered, so a handler can already cancel it; the local pointer keeps it
  // alive then.
  const auto touch = touches_[id] = std::make_shared<Touch>(id, point);
  offer(*touch);
}

void Input::guardClick(const Node& widget, Vec2 point, std::function<bool()> changed) {
  const std::vector<NodePtr> nodes = getTouchableNodesAt(point);
  // The front node must be noted before the click is answered, to tell afterwards what changed.
  // The clock is the scene's, so the guard does not run out while stepping is stopped.
  click_guard_ = ClickGuard{.until = Director::getInstance().getScene().getClock() + kDoubleTapSeconds,
                            .box = widget.getWorldBoundingBox(),
                            .front = nodes.empty() ? std::weak_ptr<Node>() : nodes.front(),
                            .changed = std::move(changed)};
}

bool Input::guarded(Vec2 point) {
  if (!click_guard_) return false;
  if (Director::getInstance().getScene().getClock() + kTimeEpsilon >= click_guard_->until) {
    click_guard_.reset();
    return false;
  }
  // A finger that lands twice lands a few pixels apart.
  constexpr float kSlack = 16;
  const Rect& box = click_guard_->box;
  const Rect near(box.x - kSlack, box.y - kSlack, box.width + 2 * kSlack, box.height + 2 * kSlack);
  if (!near.Contains(point)) return false;
  const std::vector<NodePtr> nodes = getTouchableNodesAt(point);
  const NodePtr front = click_guard_->front.lock();
  // A second tap on a widget that is still in front and unchanged goes through.
  const bool moved = !front || nodes.empty() || nodes.front() != front;
  return moved || (click_guard_->changed && click_guard_->changed());
}

void Input::offer(Touch& touch) {
  const auto takes = [&](Node& node) {
    // Tested again for each node, as an earlier handler may have captured the touch or hidden the
    // node; an ancestor that already took it is not asked twice.
    if (touch.captured_ || !node.touch_enabled_ || !node.isShown() || contains(touch.followers_, node)) return false;
    if (!node.onTouchBegan(touch)) return false;
    if (!touch.captured_) touch.followers_.push_back(node.weak_from_this());
    return true;
  };
  for (const NodePtr& node : getTouchableNodesAt(touch.location_)) {
    if (takes(*node) && node->swallow_touches_) {
      for (Node* ancestor = node->parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->watches_touches_) takes(*ancestor);
      }
      return;
    }
  }
  if (touch.captured_) return;
  touch.unclaimed_ = true;
  touch_listeners_.Call(TouchPhase::Began, touch);
}

void Input::deliver(Touch& touch, TouchPhase phase) {
  // Goes over a copy, since handlers may change the list; the test below skips followers dropped
  // meanwhile.
  for (const auto& follower : std::vector(touch.followers_)) {
    const NodePtr node = follower.lock();
    if (!node || !contains(touch.followers_, *node)) continue;
    // An earlier follower's handler may have hidden this one.
    const bool lost = !node->touch_enabled_ || !node->isShown();
    if (phase == TouchPhase::Moved && !lost) {
      node->onTouchMoved(touch);
      continue;
    }
    // Removed before the handler runs, so a capture from inside it does not tell this node again.
    std::erase_if(touch.followers_, [&](const auto& known) { return known.lock() == node; });
    if (phase == TouchPhase::Ended && !lost) {
      node->onTouchEnded(touch);
    } else {
      node->onTouchCanceled(touch);
    }
  }
  if (touch.unclaimed_) touch_listeners_.Call(phase, touch);
}

void Input::touchMoved(int id, Vec2 point) {
  const auto found = touches_.find(id);
  if (found == touches_.end()) return;
  const NodeKeeper keeper;
  const auto touch = found->second;
  touch->previous_ = std::exchange(touch->location_, point);
  deliver(*touch, TouchPhase::Moved);
}

void Input::touchEnded(int id, Vec2 point) {
  const auto found = touches_.find(id);
  if (found == touches_.end()) return;
  found->second->previous_ = std::exchange(found->second->location_, point);
  finish(id, TouchPhase::Ended);
}

void Input::touchCanceled(int id) { finish(id, TouchPhase::Canceled); }

void Input::cancelAllTouches() {
  while (!touches_.empty()) touchCanceled(touches_.begin()->first);
}

void Input::finish(int id, TouchPhase phase) {
  const NodeKeeper keeper;
  // Taken out of the map first: a handler that cancels the same touch finds nothing, and
  // cancelAllTouches() has one touch fewer after each round.
  if (const auto touch = touches_.extract(id)) deliver(*touch.mapped(), phase);
}

void Input::wheel(Vec2 point, Vec2 notches) {
  const NodeKeeper keeper;
  for (const NodePtr& front : getTouchableNodesAt(point)) {
    // Unused notches climb from the front node to its ancestors, but do not pass a swallowing node
    // to reach what lies behind it.
    for (Node* node = front.get(); node; node = node->parent_) {
      if (node->touch_enabled_ && node->onWheel(notches)) return;
    }
    if (front->swallow_touches_) return;
  }
}

void Input::dropLostTargets() {
  const NodeKeeper keeper;
  for (const auto& [id, touch] : std::map(touches_)) {
    std::vector<NodePtr> lost;
    std::erase_if(touch->followers_, [&](const auto& follower) {
      NodePtr node = follower.lock();
      if (node && node->touch_enabled_ && node->isShown()) return false;
      if (node) lost.push_back(std::move(node));
      return true;
    });
    for (const NodePtr& node : lost) node->onTouchCanceled(*touch);
  }
  if (const NodePtr typing = text_node_.lock(); text_target_ && !(typing && typing->isShown())) endTextInput();
}

// --- Keys and text

TextInputTarget* Input::textTarget() { return text_node_.expired() ? nullptr : text_target_; }

void Input::beginTextInput(Node& node, TextInputTarget& target) {
  if (textTarget() == &target) return;
  endTextInput();
  text_node_ = node.weak_from_this();
  text_target_ = &target;
}

void Input::endTextInput() {
  // Cleared before the target is told, so a call back into here does nothing. If the node is gone,
  // the target may be too and is not called.
  const NodePtr node = std::exchange(text_node_, {}).lock();
  TextInputTarget* target = std::exchange(text_target_, nullptr);
  if (node) target->onTextInputEnded();
}

void Input::keyPressed(KeyCode key, KeyModifiers modifiers) {
  const NodeKeeper keeper;
  if (TextInputTarget* target = textTarget()) return target->onEditKey(key, modifiers);
  // A held key may repeat, but only its first press gets through. Keys first pressed into a text
  // target are not listed, so their release is silent.
  if (held_keys_.insert(key).second) key_listeners_.Call(key, KeyPhase::Pressed);
}

void Input::keyReleased(KeyCode key) {
  const NodeKeeper keeper;
  if (held_keys_.erase(key) > 0) key_listeners_.Call(key, KeyPhase::Released);
}

void Input::textInput(std::string_view text) {
  const NodeKeeper keeper;
  if (TextInputTarget* target = textTarget()) target->onTextInput(text);
}

void Input::textComposition(std::string_view text) {
  const NodeKeeper keeper;
  if (TextInputTarget* target = textTarget()) target->onTextComposition(text);
}

std::string Input::getClipboardText() const {
  if (!hasWindow()) return clipboard_;
  // SDL allocates this text and requires SDL_free to release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void Input::setClipboardText(const std::string& text) {
  clipboard_ = text;
  if (hasWindow()) SDL_SetClipboardText(text.c_str());
}

}  // namespace tavo
