// What every part of the HUD draws into: four parallel layers that move, scale and hide as one node. A nested layout
// puts each layer into its parent's layer of that kind, so across the HUD all pictures lie over all backgrounds, all
// texts over all pictures and all effects over all texts.
#pragma once

#include <array>

#include "gameui/ui_nodes.h"

namespace tavo {

// A copy refers to the same nodes, which their parents own. One that was never created is harmless to use.
class MainuiMultiLayout {
 public:
  // The layers take four consecutive orders of the node.
  static MainuiMultiLayout CreateByParent(const NodePtr& parent, int order = 0);
  // Anchored at its centre, and of no size.
  static MainuiMultiLayout CreateByMultiLayout(const MainuiMultiLayout& parent, int order = 0);
  static MainuiMultiLayout CreateMultiLayout(Vec2 at, Vec2 anchor, Size size, const MainuiMultiLayout& parent,
                                             int order = 0);

  explicit operator bool() const { return static_cast<bool>(layers_[kTexture]); }

  std::shared_ptr<XLayout> BgLayout() const { return layers_[kBg].get(); }
  // Also the node that stands for the whole: it takes the clicks, has the name, and is what a guide points at.
  std::shared_ptr<XLayout> TextureLayout() const { return layers_[kTexture].get(); }
  std::shared_ptr<XLayout> TextLayout() const { return layers_[kText].get(); }
  std::shared_ptr<XLayout> EffectLayout() const { return layers_[kEffect].get(); }

  Vec2 getPosition() const { return TextureLayout()->getPosition(); }
  Size getContentSize() const { return TextureLayout()->getContentSize(); }
  float getScale() const { return TextureLayout()->getScale(); }
  bool isVisible() const { return TextureLayout()->isVisible(); }

  void setName(std::string name) const { TextureLayout()->setName(std::move(name)); }
  void setPosition(Vec2 at) const;
  void setAnchorPoint(Vec2 anchor) const;
  void setContentSize(Size size) const;
  void setScale(float scale) const;
  void setVisible(bool visible) const;
  // At 0 the layers are hidden, so they take no touches. It never shows a layout that setVisible hid.
  void setOpacity(int opacity) const;
  // Each layer runs it, so a Call in it runs four times.
  void runAction(const Action& action) const;
  void stopAllActions() const;
  // Stops the other actions first.
  void RunOnly(const Action& action) const;
  void removeFromParent() const;

  // The layout grows a little while it is pressed.
  void AddClickEventListener(std::function<void()> callback) const;

 private:
  enum Layer { kBg, kTexture, kText, kEffect, kLayerCount };

  std::array<NodeRef<XLayout>, kLayerCount> layers_;
};

}  // namespace tavo
