/*
 * Draws one scene object through a node per render group, whose children are the parts on numbered
 * layers. An animation request is stored with its layer, then either plays on a sprite, made when
 * there is none, or waits while the model is hidden until SetVisible replays it. Opacity, tint and
 * scale are kept as members, so a sprite made later starts with their current values. Layers hold
 * their nodes weakly; the group nodes are owned here. Changes that may alter the label box set
 * labels_changed_ or mark the nodes, and HaveLabelsChanged reports them until ClearLabelChanges.
 */
#include "game/scene/draw_obj.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/clock.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/scene/scene_obj.h"

namespace tavo {
namespace {

// A request for this many loops or more counts as endless: while hidden, the body gets no
// substitute stop for it unless the request listens.
constexpr int kEndlessLoops = 10;
constexpr double kSubstituteStopDelay = 0.5;
// Far beyond any map, within the range of a draw order.
constexpr float kFarthestRow = 1e7f;
// Relative to the object's position: 30 to either side of it and 120 upwards.
constexpr Rect kDefaultClickArea{-30, 0, 60, 120};
constexpr std::array<int, 3> NotScaleLayer{InnerLayerType::Select, InnerLayerType::Title, InnerLayerType::TaskMark};

bool IsMain(int group, int layer) { return group == GRQ_SCENE_OBJ && layer == InnerLayerType::Main; }

// Tells what SetVisible may hide. A name on the object's own Name layer goes with the figure,
// while one in the name group stays.
bool CanVisible(int group, int layer) {
  if (group == GRQ_SCENE_OBJ) return layer != InnerLayerType::Select && layer != InnerLayerType::Title;
  return group != GRQ_SHADOW && group != GRQ_SCENE_OBJ_NAME && group != GRQ_SCENE_OBJ_HP;
}

bool CanOpacity(int group, int layer) {
  return group != GRQ_SCENE_OBJ_AUTO_XUNLU || layer != InnerLayerType::AutoEffect;
}

bool CanScale(int group, int layer) { return group != GRQ_SCENE_OBJ || std::ranges::count(NotScaleLayer, layer) == 0; }

// Layers 40 to 60, both included, take the tint.
bool CanSetColor(int group, int layer) { return group == GRQ_SCENE_OBJ && layer >= 40 && layer <= 60; }

bool HasHeightOffset(int group) { return group != GRQ_SHADOW; }

// The groups that a figure's labels have to themselves, and its own layers that hold labels.
bool IsLabelGroup(int group) { return group == GRQ_SCENE_OBJ_NAME || group == GRQ_SCENE_OBJ_HP; }
bool IsLabelLayer(int group, int layer) {
  return group == GRQ_SCENE_OBJ &&
         (layer == InnerLayerType::Name || layer == InnerLayerType::Title || layer == InnerLayerType::TaskMark);
}
// Titles and task marks are animations drawn on frames larger than what they show: they rise with the name, but
// other names may pass behind them.
bool StacksAsLabel(int group, int layer) {
  return IsLabelGroup(group) || (group == GRQ_SCENE_OBJ && layer == InnerLayerType::Name);
}

// Grows the box to hold both. For example, {0, 0, 10, 10} and {5, -5, 10, 10} give {0, -5, 15,
// 15}. An empty box is replaced rather than joined, or it would stretch the result to the origin.
void AddToBox(const Rect& drawn, Rect& box) {
  if (drawn.IsEmpty()) return;
  if (box.IsEmpty()) {
    box = drawn;
    return;
  }
  const float left = std::min(box.x, drawn.x), bottom = std::min(box.y, drawn.y);
  box = {left, bottom, std::max(box.Right(), drawn.Right()) - left, std::max(box.Top(), drawn.Top()) - bottom};
}

// What the node and the nodes under it draw, on the screen: of a text its glyphs, not the box it is laid out in.
void AddDrawnBox(Node& node, Rect& box) {
  if (!node.isVisible() || node.getOpacity() == 0) return;
  // A text ends the descent: its own measure stands for everything under it.
  if (auto* rich = dynamic_cast<XRichText*>(&node)) {
    return AddToBox(node.getNodeToWorldTransform().apply(rich->getInnerContainer()->getBoundingBox()), box);
  }
  if (auto* label = dynamic_cast<XText*>(&node)) {
    return AddToBox(node.getNodeToWorldTransform().apply(label->getTextRect()), box);
  }
  // A container without a size adds nothing itself, but its children below still count.
  if (const Size size = node.getContentSize(); size.width > 0 && size.height > 0) {
    AddToBox(node.getWorldBoundingBox(), box);
  }
  for (const NodePtr& child : node.peekChildren()) AddDrawnBox(*child, box);
}

// Moves or shows a node of the labels without counting that as a change of their box: the stack accounts for the
// shift and the position itself. A node that had changed before keeps its mark.
template <class Change>
void Unnoticed(Node& node, const Change& change) {
  const bool changed = node.hasChanged();
  change(node);
  if (!changed) node.clearChanges();
}

}  // namespace

DrawObj::DrawObj(SceneObj* owner) : scene_obj_(owner) {}

DrawObj::~DrawObj() { Release(); }

// The destructor runs this again after an explicit call, so each step must bear repeating. The
// group nodes stay in core_nodes_, which lets later calls still find them off the screen.
void DrawObj::Release() {
  released_ = true;
  labels_changed_ = true;
  scene_obj_ = nullptr;
  // The timer's callback uses this object and its owner without a check, so it must not outlive
  // either.
  substitute_stop_.Cancel();
  for (const auto& [slot, layer] : layers_) {
    // The listener holds a bare pointer to the owner, and a sprite that someone else still holds
    // could call it after the owner is gone.
    if (layer.sprite) layer.sprite->addEventListener({});
  }
  for (const auto& [group, node] : core_nodes_) node->removeFromParent();
}

// Entries whose node has been destroyed are skipped but not erased, because their request may
// still be replayed.
template <class Visit>
void DrawObj::ForEachRegistered(Visit visit) {
  for (const auto& [slot, layer] : layers_) {
    if (const NodePtr node = layer.node.lock()) visit(slot, *node);
  }
}

// The reference points into a vector that grows with each new group, so use it before asking for
// another one.
const NodePtr& DrawObj::CoreNode(int group) {
  for (const auto& [node_group, node] : core_nodes_) {
    if (node_group == group) return node;
  }
  labels_changed_ = true;
  NodePtr node = Node::create();
  node->setPosition(core_pos_ + (IsLabelGroup(group) ? label_shift_ : Vec2()));
  node->setRotation(rotation_);
  // The object group hides layer by layer, because some of its layers stay.
  if (!visible_ && group != GRQ_SCENE_OBJ && CanVisible(group, 0)) node->setVisible(false);
  // SetVisible does not touch the label groups; these two flags alone decide whether a new one
  // shows.
  if (IsLabelGroup(group)) node->setVisible(labels_shown_ && !all_hidden_);
  if (!released_) HandleRenderUnit().GetCoreScene().addChildToRenderGroup(node, group);
  return core_nodes_.emplace_back(group, std::move(node)).second;
}

NodePtr DrawObj::EnsureCoreNode(int group) { return CoreNode(group); }

NodePtr DrawObj::GetLayerNode(int group, int layer) const {
  const Layer* found = FindIn(layers_, Slot{group, layer});
  return found ? found->node.lock() : nullptr;
}

void DrawObj::AttachNode(const NodePtr& node, std::optional<Vec2> position, int group, int layer, bool is_registered) {
  if (!node) return;
  // The layer number is both the drawing order and the tag. SetVisible, SetScale and the label
  // code read the tag to learn which layer a child is on.
  CoreNode(group)->addChild(node, layer, layer);
  if (!visible_ && group == GRQ_SCENE_OBJ && CanVisible(group, layer)) node->setVisible(false);
  if (position) node->setPosition(*position);
  if (IsLabelLayer(group, layer)) node->setPosition(node->getPosition() + label_shift_);
  if (group == GRQ_SHADOW && layer == InnerLayerType::Shadow) shadow_sprite_ = node;
  if (!is_registered) return;
  Layer& entry = layers_[{group, layer}];
  entry.node = node;
  entry.sprite = std::dynamic_pointer_cast<AnimateSprite>(node);
}

// Stores the request before looking at visibility, so that a hidden layer keeps the latest one.
// Layers that SetVisible does not hide, such as the title, play even while the model is hidden.
std::shared_ptr<AnimateSprite> DrawObj::ChangeLayerResFrameAnim(int group, int layer, const LayerAnim& request) {
  const Slot slot{group, layer};
  if (request.anim.path.empty() || request.anim.name.empty()) {
    Layer* entry = FindIn(layers_, slot);
    if (!entry) return nullptr;
    // Without this, the next SetVisible(true) would start the stopped animation again.
    entry->request.reset();
    auto sprite = entry->sprite.lock();
    if (sprite) sprite->setStop();
    return sprite;
  }

  Layer& entry = layers_[slot];
  entry.request = request;
  substitute_stop_.Cancel();
  if (!visible_ && CanVisible(group, layer)) {
    // The body's finite animations and the layers that are listened to may have an action waiting
    // for their end.
    if (request.listen || (IsMain(group, layer) && request.loops < kEndlessLoops)) ReportStopLater();
    return nullptr;
  }

  auto sprite = entry.sprite.lock();
  // The old sprite may have been destroyed with its parent or removed, since the layer does not
  // keep it alive.
  if (!sprite) sprite = MakeSprite(slot, request);
  if (request.rotation) sprite->setRotation(*request.rotation);
  // Replaces the whole position, so the offsets that the node already carried are added anew. A
  // name asked for at (0, 10) with a height offset of 20 and a shift of (0, 5) lands at (0, 35).
  // Without a position the sprite stays where it is.
  if (request.position)
    sprite->setPosition(*request.position + Vec2(0, height_offset_) +
                        (IsLabelLayer(group, layer) ? label_shift_ : Vec2()));
  sprite->setAnimate(request.anim.path, request.anim.name, request.loops, request.frame_time, request.flip);
  if (request.hold_last_frame) sprite->setIsPauseLastFrame(*request.hold_last_frame);
  // An animation that began at 10.0 and is requested at 12.5 starts 2.5 seconds in.
  if (request.begin_time && *request.begin_time < NOW_TIME)
    sprite->setElapsed(static_cast<float>(NOW_TIME - *request.begin_time));
  return sprite;
}

// Gives the new sprite the state that earlier setter calls left behind, since those reached only
// the nodes that existed then. The label shift is added by AttachNode.
std::shared_ptr<AnimateSprite> DrawObj::MakeSprite(Slot slot, const LayerAnim& request) {
  const auto [group, layer] = slot;
  auto sprite = AnimateSprite::create();
  if (IsMain(group, layer)) main_animate_ = sprite;
  if (scene_obj_ && (IsMain(group, layer) || request.listen)) {
    sprite->addEventListener(
        [owner = scene_obj_](AnimateSprite&, AnimateEventType event, int) { owner->OnMainAnimateCallback(event); });
  }
  if (CanOpacity(group, layer)) sprite->setOpacity(opacity_);
  if (CanScale(group, layer)) sprite->setScale(scale_ * request.scale);
  if (CanSetColor(group, layer)) sprite->setColor(color_);
  if (HasHeightOffset(group)) sprite->setPositionY(height_offset_);
  AttachNode(sprite, {}, group, layer, true);
  return sprite;
}

// A hidden model plays nothing, yet an action that waits for its animation must end.
void DrawObj::ReportStopLater() {
  if (!scene_obj_) return;
  substitute_stop_ = GlobalTimerQuest().AddDelayTimer(
      [this] { scene_obj_->OnMainAnimateCallback(AnimateEventType::Stop); }, kSubstituteStopDelay);
}

void DrawObj::SetPos(Vec2 position) {
  core_pos_ = position;
  for (const auto& [group, node] : core_nodes_) {
    if (!IsLabelGroup(group)) {
      node->setPosition(position);
      continue;
    }
    // Label groups carry the shift on top of the position, and their move must not make the label
    // box look changed.
    Unnoticed(*node, [&](Node& labels) { labels.setPosition(position + label_shift_); });
  }
  // A position from a damaged message may lie anywhere, or be no number at all: the order needs only nearby rows.
  const float row = std::isfinite(position.y) ? std::clamp(position.y, -kFarthestRow, kFarthestRow) : 0.0f;
  // The fraction is dropped: y 250.7 gives order -250 and y 100 gives -100, so the lower figure
  // has the higher order.
  SetLocalZOrder(-static_cast<int>(row));
}

void DrawObj::SetLocalZOrder(int zorder) {
  // The stored order includes the offset, so passing GetLocalZOrder back in would add it twice:
  // with an offset of 5, -100 becomes -95 and then -90.
  zorder_ = zorder + zorder_offset_;
  CoreNode(GRQ_SCENE_OBJ)->setLocalZOrder(zorder_);
}

float DrawObj::GetHeight() const { return main_animate_ ? main_animate_->getHeight() + height_offset_ : 0; }

void DrawObj::SetHeightOffset(float offset) {
  // Nodes move by the difference, which keeps their own positions: going from 20 to 50 lifts them
  // by 30.
  const float lift = offset - std::exchange(height_offset_, offset);
  ForEachRegistered([&](Slot slot, Node& node) {
    if (HasHeightOffset(slot.group)) node.setPositionY(node.getPositionY() + lift);
  });
}

void DrawObj::SetScale(float scale, bool force) {
  scale_ = scale;
  labels_changed_ = true;
  for (const auto& [group, node] : core_nodes_) {
    // The object's own group is scaled child by child, because scaling its node would also resize
    // the layers that keep their size.
    if (group != GRQ_SCENE_OBJ) {
      node->setScale(scale);
      continue;
    }
    for (const NodePtr& child : node->getChildren()) {
      if (force || CanScale(group, child->getTag())) child->setScale(scale);
    }
  }
}

void DrawObj::SetOpacity(int opacity) {
  if (std::exchange(opacity_, opacity) == opacity) return;
  ForEachRegistered([&](Slot slot, Node& node) {
    if (CanOpacity(slot.group, slot.layer)) node.setOpacity(opacity);
  });
}

void DrawObj::SetRotation(float degrees) {
  rotation_ = degrees;
  labels_changed_ = true;
  for (const auto& [group, node] : core_nodes_) node->setRotation(degrees);
}

void DrawObj::SetVisible(bool visible) {
  // The flag must change before the replay below, which would otherwise find the model still
  // hidden and play nothing.
  if (std::exchange(visible_, visible) == visible) return;
  labels_changed_ = true;
  for (const auto& [group, node] : core_nodes_) {
    if (group != GRQ_SCENE_OBJ) {
      if (CanVisible(group, 0)) node->setVisible(visible);
      continue;
    }
    for (const NodePtr& child : node->getChildren()) {
      if (CanVisible(group, child->getTag())) child->setVisible(visible);
    }
  }
  for (const auto& [slot, layer] : layers_) {
    if (!layer.request) continue;
    if (visible) {
      // Passes a copy, because the call overwrites the stored request. The layer's entry exists
      // already, so the map does not grow during the loop.
      ChangeLayerResFrameAnim(slot.group, slot.layer, LayerAnim(*layer.request));
    } else if (layer.sprite && slot.group == GRQ_SCENE_OBJ && CanVisible(slot.group, slot.layer)) {
      layer.sprite->setStop();
    }
  }
}

void DrawObj::SetAllVisible(bool visible) {
  visible_ = visible;
  // Stays set until SetAllVisible(true). SetVisible(true) does not clear it, so the label groups
  // remain hidden after that.
  all_hidden_ = !visible;
  labels_changed_ = true;
  for (const auto& [group, node] : core_nodes_) {
    if (group != GRQ_SCENE_OBJ) {
      node->setVisible(visible && (labels_shown_ || !IsLabelGroup(group)));
      continue;
    }
    for (const NodePtr& child : node->getChildren()) child->setVisible(visible);
  }
  if (shadow_sprite_) shadow_sprite_->setVisible(visible);
}

void DrawObj::SetColor(Color3B color) {
  if (std::exchange(color_, color) == color) return;
  ForEachRegistered([&](Slot slot, Node& node) {
    if (CanSetColor(slot.group, slot.layer)) node.setColor(color);
  });
}

// Grey is not remembered: it reaches the nodes registered now, and a sprite made later starts
// without it.
void DrawObj::MakeGray(bool gray) {
  ForEachRegistered([&](Slot, Node& node) { node.setGrey(gray); });
}

void DrawObj::SetAllFrameInterval(float seconds) {
  for (const auto& [slot, layer] : layers_) {
    if (layer.sprite) layer.sprite->setFrameInterval(seconds);
  }
}

void DrawObj::SetLabelShift(Vec2 shift) {
  // Moves by the difference, so the nodes keep their own places: a shift going from (0, 10) to (0,
  // 25) raises them by 15.
  const Vec2 change = shift - std::exchange(label_shift_, shift);
  if (change == Vec2()) return;
  const auto move = [&](Node& node) { node.setPosition(node.getPosition() + change); };
  for (const auto& [group, node] : core_nodes_) {
    if (IsLabelGroup(group)) {
      Unnoticed(*node, move);
      continue;
    }
    if (group != GRQ_SCENE_OBJ) continue;
    for (const NodePtr& child : node->peekChildren()) {
      if (IsLabelLayer(group, child->getTag())) Unnoticed(*child, move);
    }
  }
}

void DrawObj::SetLabelsShown(bool shown) {
  if (std::exchange(labels_shown_, shown) == shown) return;
  for (const auto& [group, node] : core_nodes_) {
    if (IsLabelGroup(group)) Unnoticed(*node, [&](Node& labels) { labels.setVisible(shown && !all_hidden_); });
  }
}

Rect DrawObj::GetLabelBox() const {
  Rect box;
  if (released_ || all_hidden_) return box;
  for (const auto& [group, node] : core_nodes_) {
    // What the HUD hides still has its place.
    if (IsLabelGroup(group)) {
      // Starts at the children, because the group node's own visibility is what SetLabelsShown
      // switches.
      for (const NodePtr& child : node->peekChildren()) AddDrawnBox(*child, box);
      continue;
    }
    if (!node->isVisible()) continue;
    if (group != GRQ_SCENE_OBJ) continue;
    for (const NodePtr& child : node->peekChildren()) {
      if (StacksAsLabel(group, child->getTag())) AddDrawnBox(*child, box);
    }
  }
  if (box.IsEmpty()) return {};
  // The boxes are on the screen, the shift in map pixels.
  const float scale = HandleRenderUnit().GetCoreScene().getCameraScale();
  // With a camera scale of 0.5, a shift of 20 map pixels takes 10 off the box on the screen.
  box.x -= label_shift_.x * scale;
  box.y -= label_shift_.y * scale;
  return box;
}

template <class Visit>
void DrawObj::ForEachLabelRoot(const Visit& visit) const {
  for (const auto& [group, node] : core_nodes_) {
    if (IsLabelGroup(group)) {
      visit(*node);
    } else if (group == GRQ_SCENE_OBJ) {
      for (const NodePtr& child : node->peekChildren()) {
        if (StacksAsLabel(group, child->getTag())) visit(*child);
      }
    }
  }
}

bool DrawObj::HaveLabelsChanged() const {
  if (labels_changed_) return true;
  bool changed = false;
  int roots = 0;
  ForEachLabelRoot([&](const Node& root) {
    changed = changed || root.hasChanged();
    ++roots;
  });
  // A name taken out of the object's group leaves no mark on the nodes that stay.
  return changed || roots != label_roots_;
}

// The marks and the count of roots are renewed together, so the next comparison starts from the
// labels as they stand now.
void DrawObj::ClearLabelChanges() {
  labels_changed_ = false;
  label_roots_ = 0;
  ForEachLabelRoot([&](Node& root) {
    root.clearChanges();
    ++label_roots_;
  });
}

// A visible body tests the point itself, relative to the object's position. A hidden model, or one
// without a body, falls back to the fixed area, so it can still be hit.
bool DrawObj::IsClick(Vec2 world_point) const {
  const Vec2 point = world_point - core_pos_;
  return main_animate_ && visible_ ? main_animate_->isClick(point.x, point.y) : kDefaultClickArea.Contains(point);
}

}  // namespace tavo
