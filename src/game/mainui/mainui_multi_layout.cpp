/*
 * Keeps four sibling nodes in step by repeating each change on all of them. The texture layer also
 * holds what the four share: the touch listeners and the visibility last asked for. setVisible
 * writes that wish and setOpacity reads it, so fading and hiding can be mixed without one undoing
 * the other.
 */
#include "game/mainui/mainui_multi_layout.h"

#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kPressGrowth = 0.1f;

// Kept with the texture layer, so that every copy of the layout sees it.
struct WantedVisibility {
  // True from the start, so a layout can fade in without an earlier setVisible call.
  bool visible = true;
};

}  // namespace

MainuiMultiLayout MainuiMultiLayout::CreateByParent(const NodePtr& parent, int order) {
  MainuiMultiLayout layout;
  for (auto& layer : layout.layers_) {
    // With order 4 the layers get 4, 5, 6 and 7, so the next layout on this node needs 8 or more
    // to lie wholly above.
    layer = parent->addChild(XUI::CreateLayout({}), order, order);
    ++order;
  }
  return layout;
}

MainuiMultiLayout MainuiMultiLayout::CreateByMultiLayout(const MainuiMultiLayout& parent, int order) {
  MainuiMultiLayout layout;
  // One order serves all four, as each layer has a different parent and competes only with layers
  // of its own kind.
  for (size_t i = 0; i < kLayerCount; ++i)
    layout.layers_[i] = parent.layers_[i]->addChild(XUI::CreateLayout({}), order);
  return layout;
}

MainuiMultiLayout MainuiMultiLayout::CreateMultiLayout(Vec2 at, Vec2 anchor, Size size, const MainuiMultiLayout& parent,
                                                       int order) {
  const MainuiMultiLayout layout = CreateByMultiLayout(parent, order);
  layout.setPosition(at);
  layout.setAnchorPoint(anchor);
  layout.setContentSize(size);
  return layout;
}

void MainuiMultiLayout::setPosition(Vec2 at) const {
  for (const auto& layer : layers_) layer->setPosition(at);
}

void MainuiMultiLayout::setAnchorPoint(Vec2 anchor) const {
  for (const auto& layer : layers_) layer->setAnchorPoint(anchor);
}

void MainuiMultiLayout::setContentSize(Size size) const {
  for (const auto& layer : layers_) layer->setContentSize(size);
}

void MainuiMultiLayout::setScale(float scale) const {
  for (const auto& layer : layers_) layer->setScale(scale);
}

void MainuiMultiLayout::setVisible(bool visible) const {
  TextureLayout()->attachment<WantedVisibility>().visible = visible;
  for (const auto& layer : layers_) layer->setVisible(visible);
}

void MainuiMultiLayout::setOpacity(int opacity) const {
  // The layers' own visibility won't do here: opacity 0 hides them, and a later fade-in would take
  // that for a wish to stay hidden.
  const bool wanted = TextureLayout()->attachment<WantedVisibility>().visible;
  for (const auto& layer : layers_) {
    layer->setVisible(wanted && opacity > 0);
    layer->setOpacity(opacity);
  }
}

void MainuiMultiLayout::runAction(const Action& action) const {
  for (const auto& layer : layers_) layer->runAction(action);
}

void MainuiMultiLayout::stopAllActions() const {
  for (const auto& layer : layers_) layer->stopAllActions();
}

void MainuiMultiLayout::RunOnly(const Action& action) const {
  stopAllActions();
  runAction(action);
}

void MainuiMultiLayout::removeFromParent() const {
  for (const auto& layer : layers_) layer->removeFromParent();
}

void MainuiMultiLayout::AddClickEventListener(std::function<void()> callback) const {
  // Held weakly: the listener belongs to one of them.
  std::vector<WeakNode<>> layers;
  for (const auto& layer : layers_) layers.emplace_back(layer.get());

  const auto texture = TextureLayout();
  texture->setTouchEnabled(true);
  texture->addClickEventListener(std::move(callback));
  texture->addTouchEventListener(
      [layers, rest = std::make_shared<float>(1)](Widget& sender, TouchPhase phase, const Touch& touch) {
        // The resting scale is read only as the press begins, before the growth. Read on a move,
        // it would include the growth, and the layout would swell with every report.
        if (phase == TouchPhase::Began) *rest = sender.getScale();
        const bool held = phase == TouchPhase::Began || phase == TouchPhase::Moved;
        // The growth is added, not multiplied: 1 becomes 1.1 and 0.5 becomes 0.6. Sliding off the
        // layout or ending the touch brings the resting scale back.
        const float scale = held && sender.hitTest(touch.getLocation()) ? *rest + kPressGrowth : *rest;
        for (const WeakNode<>& layer : layers) {
          if (layer) layer->setScale(scale);
        }
      });
}

}  // namespace tavo
