/*
 * Maintains a tree of shared-owned nodes: who is whose child, where each stands, how it is drawn
 * and touched, and how its actions advance. Parents own children through `children_`, while
 * `parent_` and `scene_` are plain pointers that adding, removing and destruction must keep in
 * step. Sorting and layout are put off until something reads their result, so even const getters
 * may do work. Hooks and callbacks may change the tree at nearly any point, which is why loops
 * copy child lists, recheck `parent_` and `scene_`, and lean on NodeKeeper.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/log.h"
#include "engine/action_run.h"
#include "engine/game_scene.h"
#include "engine/opacity_as_one.h"
#include "engine/render_device.h"
#include "engine/renderer.h"

namespace tavo {
namespace {

size_t live_nodes = 0;
// Shared by all nodes and only ever raised, so no two children tie when siblings are sorted by
// arrival.
uint64_t last_arrival = 0;
uint32_t last_action_id = 0;
// Counts nested keepers; only the outermost one empties `kept_nodes`.
int keepers = 0;
std::vector<NodePtr> kept_nodes;

struct RunningAction {
  ActionId id;
  Action action;
  ActionContext context;
  std::unique_ptr<ActionRun> run = {};
  double elapsed = 0;
};

}  // namespace

struct Node::Extras {
  // Stopping only marks an action while they are being stepped, since it may be the one that is running.
  void sweepActions() {
    if (stepping) return;
    std::vector<std::unique_ptr<RunningAction>> stopped;  // Their captures may touch the node as they die.
    for (auto& running : actions) {
      // Moving out leaves a null that the erase below drops. The actions die only on return, when
      // the list is whole again and may be searched or added to by their destructors.
      if (running->context.stopped) stopped.push_back(std::move(running));
    }
    std::erase(actions, nullptr);
  }

  // Held by pointer, so a RunningAction stays put when a callback adds another and the vector
  // grows.
  std::vector<std::unique_ptr<RunningAction>> actions;
  bool stepping = false;
  std::vector<std::function<void()>> cleanup_callbacks;
  HandleSet handles;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> attachments;
  std::optional<Rect> cull_bounds;
};

NodeKeeper::NodeKeeper() { ++keepers; }

NodeKeeper::~NodeKeeper() {
  // A dying node may remove others, which then join the list.
  while (keepers == 1 && !kept_nodes.empty()) {
    // Taken off the list before it dies at the end of the pass, since its destructor may push to
    // the same vector. `keepers` is still 1 then, so a keeper made meanwhile does not start a
    // second drain.
    const NodePtr node = std::move(kept_nodes.back());
    kept_nodes.pop_back();
  }
  --keepers;
}

NodePtr Node::create() { return std::make_shared<Node>(); }

Node::Node() { ++live_nodes; }

Node::~Node() {
  // Others may still hold a child, which must not be left pointing at a dead parent. Children are
  // not cleaned up here; each does that when its own last reference goes.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
  cleanUpSelf();
  --live_nodes;
}

size_t Node::getLiveCount() { return live_nodes; }

Node::Extras& Node::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

// --- The tree

void Node::addOwnChild(NodePtr child, std::optional<int> z_order, std::optional<int> tag) {
  if (!child) {
    ErrorLog("addChild: no child given to {} \"{}\"", getDescription(), name_);
    return;
  }
  // Starts at this node itself, so adding a node to itself is refused too. A cycle would make the
  // upward walks endless and keep the nodes from being freed.
  for (const Node* node = this; node; node = node->parent_) {
    if (node == child.get()) {
      ErrorLog("addChild: \"{}\" would become its own descendant", child->name_);
      return;
    }
  }
  const NodeKeeper keeper;
  // Also covers a child that is already here: it leaves and returns with a new arrival, in front
  // of siblings of equal z-order.
  child->removeFromParent(false);
  child->z_order_ = z_order.value_or(child->z_order_);
  child->tag_ = tag.value_or(child->tag_);
  child->arrival_ = ++last_arrival;
  child->parent_ = this;
  // The newcomer has the latest arrival, so only a lower z-order than the last child's breaks the
  // order. After 0, 0, 5, adding 5 needs no sort, but adding 3 does.
  if (!children_.empty() && children_.back()->z_order_ > child->z_order_) children_unsorted_ = true;
  children_.push_back(child);
  // Must be called on the parent: a new child is already marked changed, so its own later changes
  // would stop at it and never climb here.
  noteChange();
  if (scene_) child->enterScene(*scene_);
}

void Node::removeFromParent(bool cleanup) {
  const NodeKeeper keeper;
  // The link is cut before any hook runs, so a nested call for the same node takes the other
  // branch instead of searching for it twice.
  if (Node* parent = std::exchange(parent_, nullptr)) {
    auto& siblings = parent->children_;
    // From the back, which makes emptying a node linear.
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& node) { return node.get() == this; });
    // This may be the last reference, and the hooks and clean-up below still use the node.
    kept_nodes.push_back(std::move(*found));
    // A reverse iterator's base is one place further on, hence the step. For b in [a, b, c],
    // `found.base()` is c, and `std::next(found).base()` is b.
    siblings.erase(std::next(found).base());
    parent->noteChange();
    parent->onChildRemoved(*this);
    exitScene();
  } else if (NodePtr self = weak_from_this().lock()) {
    kept_nodes.push_back(std::move(self));
  }
  if (cleanup) cleanUp();
}

void Node::removeChildByTag(int tag) {
  if (const NodePtr child = childWithTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  const NodeKeeper keeper;
  const Node* owner = &container();
  const std::vector<NodePtr> children = getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // A hook of an earlier removal may have moved or removed this one already.
    if ((*child)->parent_ == owner) (*child)->removeFromParent();
  }
}

const std::vector<NodePtr>& Node::ownChildren() const {
  // Callers share this vector, so a reference taken earlier sees its elements move when a sort
  // runs here. Adding, removing or changing a z-order only sets the flag.
  if (std::exchange(children_unsorted_, false)) {
    std::sort(children_.begin(), children_.end(), [](const NodePtr& a, const NodePtr& b) {
      return a->z_order_ != b->z_order_ ? a->z_order_ < b->z_order_ : a->arrival_ < b->arrival_;
    });
  }
  return children_;
}

std::vector<NodePtr> Node::getChildren() const { return container().ownChildren(); }

const std::vector<NodePtr>& Node::peekChildren() const { return container().ownChildren(); }

size_t Node::getChildrenCount() const { return container().children_.size(); }

NodePtr Node::childWithTag(int tag) const {
  // Searches in stored order without sorting, so which of several children with the same tag is
  // found may change after a sort.
  for (const NodePtr& child : container().children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

NodePtr Node::descendantNamed(std::string_view name) const {
  // Direct children are tried before any subtree, then each subtree in full. A deep match in the
  // first branch therefore beats a shallower one in the second. The search goes through real
  // children, inner containers included.
  for (const NodePtr& child : children_) {
    if (child->name_ == name) return child;
  }
  for (const NodePtr& child : children_) {
    if (NodePtr found = child->descendantNamed(name)) return found;
  }
  return nullptr;
}

void Node::walk(const std::function<bool(Node&)>& visitor) {
  layoutIfNeeded();
  if (!visitor(*this)) return;
  // The children are read after the visitor has run, so those it adds here are visited; the copy
  // lets it remove some, which are visited all the same.
  for (const NodePtr& child : std::vector(ownChildren())) child->walk(visitor);
}

void Node::setLocalZOrder(int z_order) {
  if (std::exchange(z_order_, z_order) != z_order) resetLocalZOrder();
}

void Node::resetLocalZOrder() {
  arrival_ = ++last_arrival;
  if (parent_) parent_->children_unsorted_ = true;
}

void Node::enterScene(GameScene& scene) {
  if (scene_) return;
  scene_ = &scene;
  // Needs `scene_` set. Actions that were paused, or begun outside the scene, get their ticks
  // again from here.
  wake();
  onEnter();
  for (const NodePtr& child : std::vector(children_)) {
    // `onEnter` may have taken this node out again or moved a child. Children it added have
    // entered already, and `enterScene` returns at once for them.
    if (scene_ && child->parent_ == this) child->enterScene(scene);
  }
}

void Node::exitScene() {
  if (!scene_) return;
  // `scene_` is null before any hook runs, so `wake` cannot list the node again while it leaves.
  // Descendants get `onExit` before their ancestors, the reverse of entering.
  std::exchange(scene_, nullptr)->removeTicking(*this);
  for (const NodePtr& child : std::vector(children_)) {
    if (child->parent_ == this) child->exitScene();
  }
  onExit();
}

// --- Place and size

Size Node::getContentSize() const {
  layoutIfNeeded();
  return size_;
}

void Node::setContentSize(Size size) {
  if (size == size_) return;
  size_ = size;
  noteChange();
  onContentSizeChanged();
}

Rect Node::getContentRect() const {
  const Size size = getContentSize();
  return {0, 0, size.width, size.height};
}

Vec2 Node::getContentCenter() const { return getContentSize().Center(); }

void Node::setRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  noteChange();
  // Whole turns are taken off first, which keeps the sine and cosine accurate for a node that has
  // spun for long.
  const float radians = std::fmod(degrees, 360.f) * std::numbers::pi_v<float> / 180;
  sin_ = std::sin(radians);
  cos_ = std::cos(radians);
  // Half turns come out exact, so that such a node stays upright for the renderer.
  if (std::abs(sin_) < 1e-6f) sin_ = 0;
}

Transform Node::getNodeToParentTransform() const {
  layoutIfNeeded();
  // The x axis maps to (a, b) and the y axis to (c, d). At 90 degrees and scale 1 the x axis
  // becomes (0, -1), which is clockwise with y up.
  Transform t{cos_ * scale_.x, -sin_ * scale_.x, sin_ * scale_.y, cos_ * scale_.y, position_.x, position_.y};
  // Shifts the box so that its anchor lands on the position. A 100 by 50 box with anchor (0.5,
  // 0.5) at (200, 100) gets its corner at (150, 75).
  const float x = anchor_.x * size_.width, y = anchor_.y * size_.height;
  t.tx -= t.a * x + t.c * y;
  t.ty -= t.b * x + t.d * y;
  return t;
}

Transform Node::getNodeToWorldTransform() const {
  if (!parent_) return getNodeToParentTransform();
  // The parent first: its layout may move this node.
  const Transform outer = parent_->getNodeToWorldTransform();
  return outer * getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpace(Vec2 screen_point) const {
  const auto inverse = getNodeToWorldTransform().inverse();
  // A node scaled to zero has no inverse. The (0, 0) answered then looks like a real point, so
  // `hitTest` checks the inverse itself for its own node.
  return inverse ? inverse->apply(screen_point) : Vec2{0, 0};
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(getContentRect()); }

Rect Node::getWorldBoundingBox() const { return getNodeToWorldTransform().apply(getContentRect()); }

void Node::requestLayout() {
  layout_pending_ = true;
  noteChange();
  wake();
}

void Node::noteChangeUp() {
  // Relies on every ancestor of a marked node being marked, which lets repeated changes cost
  // almost nothing.
  for (Node* node = this; node && !node->changed_; node = node->parent_) node->changed_ = true;
}

void Node::clearChanges() {
  // Below a node that has not changed, nothing has.
  if (!std::exchange(changed_, false)) return;
  for (const NodePtr& child : children_) child->clearChanges();
}

void Node::runLayout() {
  // Cleared first, so `doLayout` can read the content size without running itself again, and a
  // request made inside it stays pending.
  layout_pending_ = false;
  doLayout();
}

// --- Look

bool Node::isShown() const { return scene_ && visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) {
  const auto alpha = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
  // Only a node that becomes clear or stops being so changes what it covers.
  if ((alpha == 0) != (color_.a == 0)) noteChange();
  color_.a = alpha;
}

void Node::setCullBounds(std::optional<Rect> bounds) { extras().cull_bounds = bounds; }

// The renderer's state is the parent's on entry, with only what cascades left in its colour.
void Node::visit(Renderer& renderer) {
  Renderer::State& state = renderer.state_;
  state.color = {multiplyChannels(state.color.r, color_.r), multiplyChannels(state.color.g, color_.g),
                 multiplyChannels(state.color.b, color_.b), multiplyChannels(state.color.a, color_.a)};
  // Without cascading, the children may still be visible under a clear parent, so the branch must
  // go on.
  if (state.color.a == 0 && cascade_opacity_) return;
  state.to_device = state.to_device * getNodeToParentTransform();
  // Grey is added to what the parent passed down and so reaches the whole branch, while glow is
  // replaced and stays with this node.
  state.grey |= grey_;
  state.glow = glow_;
  if (extras_ && extras_->cull_bounds && !renderer.isOnScreen(*extras_->cull_bounds)) return;
  const auto draw_all = [&] {
    if (clipping_) {
      renderer.withClip(getContentRect(), [&] { drawBranch(renderer); });
    } else {
      drawBranch(renderer);
    }
  };
  const bool as_one = state.color.a < 255 && cascade_opacity_ && !state.stencil && !renderer.clip_.empty() &&
                      findAttachment<OpacityAsOne>();
  if (!as_one || !renderer.device_.pushLayer()) return draw_all();
  // The branch is drawn at full opacity into the layer, and the fade is applied once on merging.
  // At 128, overlapping pictures do not show through each other as they would if each were drawn
  // at 128.
  const uint8_t opacity = std::exchange(state.color.a, 255);
  draw_all();
  renderer.device_.mergeLayer(opacity);
}

void Node::visitChild(Node& child, Renderer& renderer) {
  if (!child.visible_) return;
  Renderer::State& state = renderer.state_;
  // `visit` changes the state and may return early without undoing it, so it is restored here for
  // the next sibling.
  const Renderer::State own = state;
  if (!cascade_color_) state.color = {255, 255, 255, state.color.a};
  if (!cascade_opacity_) state.color.a = 255;
  child.visit(renderer);
  state = own;
}

void Node::drawBranch(Renderer& renderer) {
  // By index, because a layout that runs on the way may add or remove children.
  const std::vector<NodePtr>& children = ownChildren();
  size_t i = 0;
  // Relies on the sorted order, and `i` carries on into the second loop. With z-orders -1, 0 and 2
  // the node itself is drawn second.
  for (; i < children.size() && children[i]->z_order_ < 0; ++i) visitChild(*children[i], renderer);
  draw(renderer);
  for (; i < children.size(); ++i) visitChild(*children[i], renderer);
}

// --- Actions and updates

ActionId Node::runAction(const Action& action) {
  // Counting starts at 1, which leaves 0 for `ActionId::None`.
  const ActionId id{++last_action_id};
  extras().actions.push_back(std::make_unique<RunningAction>(RunningAction{id, action, {*this}}));
  wake();
  return id;
}

void Node::stopAction(ActionId id) {
  // The marks are only added, never cleared, so an action stopped earlier in the same step stays
  // stopped.
  if (!extras_) return;
  for (auto& running : extras_->actions) running->context.stopped |= running->id == id;
  extras_->sweepActions();
}

void Node::stopAllActions() {
  if (!extras_) return;
  for (auto& running : extras_->actions) running->context.stopped = true;
  extras_->sweepActions();
}

bool Node::isActionRunning(ActionId id) const {
  return extras_ && std::ranges::any_of(extras_->actions, [&](auto& a) { return a->id == id && !a->context.stopped; });
}

size_t Node::getNumberOfRunningActions() const {
  return extras_ ? std::ranges::count_if(extras_->actions, [](auto& a) { return !a->context.stopped; }) : 0;
}

void Node::setUpdateEnabled(bool enabled) {
  update_enabled_ = enabled;
  wake();
}

bool Node::needsTick() const { return update_enabled_ || layout_pending_ || (extras_ && !extras_->actions.empty()); }

void Node::wake() {
  if (scene_ && tick_slot_ < 0 && needsTick()) scene_->addTicking(*this);
}

void Node::tick(float dt) {
  if (extras_ && !extras_->actions.empty()) stepActions(dt);
  // An action may just have removed the node, and `update` must not run outside the scene.
  if (update_enabled_ && scene_) update(dt);
}

void Node::stepActions(float dt) {
  Extras& own = *extras_;
  own.stepping = true;
  // All start before any moves, so that actions begun together see the same node.
  for (auto& running : own.actions) {
    if (!running->run) running->run = running->action.start(*this);
  }
  // Actions that a callback starts wait for the next frame.
  for (size_t i = 0, count = own.actions.size(); i < count && scene_; ++i) {
    RunningAction& running = *own.actions[i];
    if (running.context.stopped) continue;
    running.elapsed += dt;
    const double duration = running.action.getDuration();
    // The last step seeks to the exact duration. With 0.5 seconds and frames of 0.3, the seeks are
    // 0.3 and then 0.5, not 0.6. An action of no duration ends in its first step.
    const bool last = running.elapsed >= duration - kActionTimeSlack;
    try {
      running.run->seek(running.context, last ? duration : running.elapsed, last);
    } catch (...) {
      // Left running, it would throw again in every frame and hold up all the actions behind it.
      running.context.stopped = true;
      // Left set, this would block every later sweep, and stopped actions would pile up.
      own.stepping = false;
      throw;
    }
    running.context.stopped |= last;
    // The clean-up in this call marks the remaining actions stopped; the sweep below frees them
    // once the loop is done with them.
    if (running.context.remove_node) removeFromParent();
  }
  own.stepping = false;
  own.sweepActions();
}

// --- Lifetime

void Node::onCleanup(std::function<void()> callback) {
  if (callback) extras().cleanup_callbacks.push_back(std::move(callback));
}

HandleRef Node::hold(Handle handle) { return extras().handles.Add(std::move(handle)); }

void Node::cleanUp() {
  cleanUpSelf();
  for (const NodePtr& child : std::vector(children_)) {
    if (child->parent_ == this) child->cleanUp();
  }
}

void Node::cleanUpSelf() {
  if (!extras_) return;
  stopAllActions();
  extras_->handles.Clear();
  // The list is swapped out first, so each callback runs once even if clean-up is entered again,
  // and one registered meanwhile waits for the next clean-up.
  for (const auto& callback : std::exchange(extras_->cleanup_callbacks, {})) callback();
}

std::shared_ptr<void>& Node::attachmentSlot(const void* key) {
  for (auto& [known, value] : extras().attachments) {
    if (known == key) return value;
  }
  // The new slot is empty for the caller to fill. The reference lasts only until another
  // attachment is added, which may move the list.
  return extras_->attachments.emplace_back(key, nullptr).second;
}

void* Node::attachmentAt(const void* key) const {
  if (!extras_) return nullptr;
  for (const auto& [known, value] : extras_->attachments) {
    if (known == key) return value.get();
  }
  return nullptr;
}

// --- Touch

bool Node::containsPoint(Vec2 local) const {
  const Rect content = getContentRect();
  return !content.IsEmpty() && content.Contains(local);
}

bool Node::hitTest(Vec2 screen_point) const {
  for (const Node* node = parent_; node; node = node->parent_) {
    // Calls Node's own test, not an override, because clipping follows the content box even where
    // a subclass takes touches outside it.
    if (node->clipping_ && !node->Node::containsPoint(node->convertToNodeSpace(screen_point))) return false;
  }
  const auto inverse = getNodeToWorldTransform().inverse();
  return inverse && containsPoint(inverse->apply(screen_point));
}

void Node::collectTouchable(Vec2 parent_point, std::vector<NodePtr>& found) {
  if (!visible_ || (!touch_enabled_ && children_.empty())) return;
  const auto inverse = getNodeToParentTransform().inverse();
  if (!inverse) return;
  const Vec2 point = inverse->apply(parent_point);
  // Outside a clipping node nothing below can be touched, so the whole branch is skipped.
  if (clipping_ && !Node::containsPoint(point)) return;

  const std::vector<NodePtr> children = ownChildren();
  auto child = children.rbegin();
  // Runs against the drawing order to find the front first: z-orders -1, 0 and 2 give 2, 0, this
  // node, then -1.
  for (; child != children.rend() && (*child)->z_order_ >= 0; ++child) (*child)->collectTouchable(point, found);
  if (touch_enabled_ && containsPoint(point)) found.push_back(shared_from_this());
  for (; child != children.rend(); ++child) (*child)->collectTouchable(point, found);
}

}  // namespace tavo
