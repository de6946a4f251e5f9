// The scene graph's building block: a box with a transform, children, actions and touches.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "engine/action.h"
#include "engine/touch.h"
#include "engine/transform.h"

namespace tavo {

class GameScene;
class Node;
class Renderer;

using NodePtr = std::shared_ptr<Node>;

// Names one run of an action on one node.
enum class ActionId : uint32_t { None };

// For a holder that may outlive the node: `if (icon_) icon_->setVisible(false);`.
template <class T = Node>
class WeakNode {
 public:
  WeakNode() = default;
  template <std::derived_from<T> U>
  WeakNode(const std::shared_ptr<U>& node) : node_(node) {}
  template <std::derived_from<T> U>
  WeakNode(U* node) {
    if (node) node_ = std::static_pointer_cast<U>(node->shared_from_this());
  }

  explicit operator bool() const { return !node_.expired(); }
  std::shared_ptr<T> lock() const { return node_.lock(); }
  std::shared_ptr<T> operator->() const { return node_.lock(); }
  void reset() { node_.reset(); }

 private:
  std::weak_ptr<T> node_;
};

// While one of these exists, removed nodes are kept alive. The engine holds one through every frame,
// draw and input event, so a callback may remove the node that is calling it.
class NodeKeeper {
 public:
  NodeKeeper();
  ~NodeKeeper();
  NodeKeeper(const NodeKeeper&) = delete;
  NodeKeeper& operator=(const NodeKeeper&) = delete;
};

// Nodes are always owned by shared_ptr, and a parent owns its children. In a node's own space y points up
// and (0, 0) is the bottom-left corner of its content; the anchor is the point of the content that stands
// on the node's position. Actions and updates run only while the node is in the scene.
//
// A subclass has a public constructor and a static `create`. It may add children in its constructor.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;

  static NodePtr create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- Identity

  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // The class name.
  virtual std::string_view getDescription() const { return "Node"; }
  // The text that this node itself shows, for the driver and tests.
  virtual std::string getShownText() const { return {}; }
  // How many nodes exist.
  static size_t getLiveCount();

  // --- The tree

  // Answers the child. One that has a parent is moved here with its actions still running. Children draw
  // by z-order, then in the order they came; those below 0 draw behind this node.
  template <std::derived_from<Node> T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child, std::optional<int> z_order = {}, std::optional<int> tag = {}) {
    childContainer().addOwnChild(child, z_order, tag);
    return child;
  }
  // With `cleanup` the node and its descendants are finished with: see onCleanup. Without it their
  // actions only pause, until the node is added to the scene again.
  void removeFromParent(bool cleanup = true);
  void removeChildByTag(int tag);
  void removeAllChildren();

  Node* getParent() const { return parent_; }
  // A copy in drawing order, so the tree may change while the caller walks it.
  std::vector<NodePtr> getChildren() const;
  // The same without the copy, for a caller that adds and removes no children while it walks them.
  const std::vector<NodePtr>& peekChildren() const;
  size_t getChildrenCount() const;
  // These answer null when there is no such node, or it is not a T.
  template <class T = Node>
  std::shared_ptr<T> getChildByTag(int tag) const {
    return std::dynamic_pointer_cast<T>(childWithTag(tag));
  }
  template <class T = Node>
  std::shared_ptr<T> findByName(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(descendantNamed(name));
  }
  // Visits this node and its descendants, parents first. Answering false skips a node's descendants.
  void walk(const std::function<bool(Node&)>& visitor);
  bool isInScene() const { return scene_ != nullptr; }

  int getLocalZOrder() const { return z_order_; }
  void setLocalZOrder(int z_order);
  // Moves the node in front of the siblings that have its z-order.
  void resetLocalZOrder();

  // --- Place and size

  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPosition(Vec2 position) { change(position_, position); }
  void setPosition(float x, float y) { change(position_, {x, y}); }
  void setPositionX(float x) { change(position_.x, x); }
  void setPositionY(float y) { change(position_.y, y); }

  Vec2 getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 anchor) { change(anchor_, anchor); }
  void setAnchorPoint(float x, float y) { change(anchor_, {x, y}); }

  Size getContentSize() const;
  void setContentSize(Size size);
  void setContentWH(float width, float height) { setContentSize({width, height}); }
  // (0, 0, width, height), and the middle of that: where a child goes to be centred.
  Rect getContentRect() const;
  Vec2 getContentCenter() const;

  // A negative scale mirrors.
  float getScale() const { return scale_.x; }
  float getScaleX() const { return scale_.x; }
  float getScaleY() const { return scale_.y; }
  void setScale(float scale) { change(scale_, {scale, scale}); }
  void setScale(float x, float y) { change(scale_, {x, y}); }
  void setScaleX(float x) { change(scale_.x, x); }
  void setScaleY(float y) { change(scale_.y, y); }

  // Degrees, clockwise.
  float getRotation() const { return rotation_; }
  void setRotation(float degrees);

  // "World" is the screen here: design pixels, y up, after the camera.
  Transform getNodeToParentTransform() const;
  Transform getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  Vec2 convertToNodeSpace(Vec2 screen_point) const;
  // The upright box around the content, in the parent's space and on the screen.
  Rect getBoundingBox() const;
  Rect getWorldBoundingBox() const;

  // --- Look

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }
  // In the scene, and visible along with every ancestor.
  bool isShown() const;

  // Opacity (0 to 255) reaches the descendants unless told not to; colour only when told to.
  int getOpacity() const { return color_.a; }
  void setOpacity(int opacity);
  void setCascadeOpacityEnabled(bool enabled) { cascade_opacity_ = enabled; }
  Color3B getColor() const { return {color_.r, color_.g, color_.b}; }
  void setColor(Color3B color) { color_ = {color.r, color.g, color.b, color_.a}; }
  void setCascadeColorEnabled(bool enabled) { cascade_color_ = enabled; }

  // Greys the node and all its descendants.
  bool isGrey() const { return grey_; }
  void setGrey(bool grey) { grey_ = grey; }
  // A yellow rim around the pictures that this node itself draws.
  void setGlow(bool glow) { glow_ = glow; }

  // Confines the drawing and the touches of the node and its descendants to its content.
  bool isClippingEnabled() const { return clipping_; }
  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  // A promise that the node and its descendants draw inside `bounds`, in its own space, which lets the
  // whole branch be skipped while that is off the screen.
  void setCullBounds(std::optional<Rect> bounds);

  // --- Actions

  ActionId runAction(const Action& action);
  void stopAction(ActionId id);
  void stopAllActions();
  bool isActionRunning(ActionId id) const;
  size_t getNumberOfRunningActions() const;

  // --- Lifetime

  // Clean-up happens when the node or an ancestor is removed for good, or at the latest when the node is
  // destroyed. It stops the node's actions, drops the handles it holds, and calls each callback once.
  void onCleanup(std::function<void()> callback);
  HandleRef hold(Handle handle);

  // State that other code keeps with a node, one value for each type. It is made on first use.
  template <class T>
  T& attachment() {
    std::shared_ptr<void>& slot = attachmentSlot(&kAttachmentKey<T>);
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  template <class T>
  T* findAttachment() const {
    return static_cast<T*>(attachmentAt(&kAttachmentKey<T>));
  }

  // --- Touch

  bool isTouchEnabled() const { return touch_enabled_; }
  void setTouchEnabled(bool enabled) { change(touch_enabled_, enabled); }
  // Whether a touch that this node takes is kept from the nodes behind it. It is, by default.
  bool isSwallowTouches() const { return swallow_touches_; }
  void setSwallowTouches(bool swallow) { swallow_touches_ = swallow; }
  // Whether a screen point lies on the node, and not outside an ancestor that clips.
  bool hitTest(Vec2 screen_point) const;

  // Runs a pending doLayout now.
  void layoutIfNeeded() const {
    if (layout_pending_) const_cast<Node*>(this)->runLayout();
  }

  // --- Changes

  // Whether the node or a descendant has moved, turned, been scaled, resized, shown or hidden, made clear or not,
  // laid out again, or gained or lost a child since clearChanges; a new node has. For code that keeps what a branch
  // covers on the screen and looks again only when that may differ. What the ancestors do is not counted.
  bool hasChanged() const { return changed_; }
  // For the node and all its descendants.
  void clearChanges();

 protected:
  virtual void draw(Renderer& /*renderer*/) {}
  // Draws the children below z-order 0, the node, then the other children. Overridden to wrap that.
  virtual void drawBranch(Renderer& renderer);

  // Called every frame, after the node's actions, while it is switched on and the node is in the scene.
  virtual void update(float /*dt*/) {}
  void setUpdateEnabled(bool enabled);
  // Null while the node is out of the scene.
  const GameScene* getScene() const { return scene_; }

  virtual void onEnter() {}
  virtual void onExit() {}
  virtual void onContentSizeChanged() {}
  virtual void onChildRemoved(Node& /*child*/) {}

  // Asks for one doLayout, however many changes follow: when the size is next read, or within this frame.
  void requestLayout();
  virtual void doLayout() {}
  // The content size, without running a pending layout.
  Size getStoredSize() const { return size_; }

  // A touch is offered to the touch-enabled nodes under it, front first. A node that answers true follows
  // it to its end or cancellation, wherever it goes. A plain node takes it and does nothing.
  virtual bool containsPoint(Vec2 local) const;
  virtual bool onTouchBegan(Touch& /*touch*/) { return true; }
  virtual void onTouchMoved(Touch& /*touch*/) {}
  virtual void onTouchEnded(Touch& /*touch*/) {}
  virtual void onTouchCanceled(Touch& /*touch*/) {}
  // Offered to the front node under the mouse, then to its ancestors, until one answers true.
  virtual bool onWheel(Vec2 /*notches*/) { return false; }
  // The node is also offered the touches that a descendant swallows, after it. See Touch::capture.
  void setWatchesDescendantTouches(bool watches) { watches_touches_ = watches; }

  // Where addChild and the other calls on children go. A scroll view answers its inner container, and
  // uses addOwnChild and ownChildren for its real ones.
  virtual Node& childContainer() { return *this; }
  void addOwnChild(NodePtr child, std::optional<int> z_order = {}, std::optional<int> tag = {});
  const std::vector<NodePtr>& ownChildren() const;

 private:
  friend class GameScene;
  friend class Input;
  friend class Renderer;
  friend class Touch;
  struct Extras;

  template <class T>
  static inline char kAttachmentKey = 0;

  Extras& extras();
  const Node& container() const { return const_cast<Node*>(this)->childContainer(); }
  NodePtr childWithTag(int tag) const;
  NodePtr descendantNamed(std::string_view name) const;
  std::shared_ptr<void>& attachmentSlot(const void* key);
  void* attachmentAt(const void* key) const;

  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    noteChange();
  }
  // The ancestors of a changed node have changed too, so the marking stops at the first that has.
  void noteChange() {
    if (!changed_) noteChangeUp();
  }
  void noteChangeUp();

  void enterScene(GameScene& scene);
  void exitScene();
  void cleanUp();
  void cleanUpSelf();
  void runLayout();
  bool needsTick() const;
  void wake();
  void tick(float dt);
  void stepActions(float dt);
  void visit(Renderer& renderer);
  void visitChild(Node& child, Renderer& renderer);
  void collectTouchable(Vec2 parent_point, std::vector<NodePtr>& found);

  Node* parent_ = nullptr;
  GameScene* scene_ = nullptr;
  mutable std::vector<NodePtr> children_;

  Vec2 position_ = {0, 0};
  Vec2 anchor_ = {0, 0};
  Vec2 scale_ = {1, 1};
  Size size_ = {0, 0};
  float rotation_ = 0;
  float sin_ = 0;
  float cos_ = 1;
  Color4B color_ = {255, 255, 255, 255};

  int z_order_ = 0;
  int tag_ = kNoTag;
  int tick_slot_ = -1;
  uint64_t arrival_ = 0;

  bool visible_ = true;
  bool cascade_opacity_ = true;
  bool cascade_color_ = false;
  bool grey_ = false;
  bool glow_ = false;
  bool clipping_ = false;
  bool touch_enabled_ = false;
  bool swallow_touches_ = true;
  bool watches_touches_ = false;
  bool update_enabled_ = false;
  bool layout_pending_ = false;
  mutable bool children_unsorted_ = false;
  bool changed_ = true;

  std::unique_ptr<Extras> extras_;  // What most nodes never use.
  std::string name_;
};

}  // namespace tavo
