/*
 * Draws its children through a mask made from the stencil, or plainly when there is none; the
 * stencil lives in a hidden holder and the children in content_.
 */
#include "engine/clipping_node.h"

#include "engine/renderer.h"

namespace tavo {

std::shared_ptr<ClippingNode> ClippingNode::create(NodePtr stencil) {
  auto node = std::make_shared<ClippingNode>();
  node->setStencil(std::move(stencil));
  return node;
}

ClippingNode::ClippingNode() : stencil_holder_(Node::create()), content_(Node::create()) {
  stencil_holder_->setVisible(false);
  content_->setCascadeColorEnabled(true);
  addOwnChild(stencil_holder_);
  addOwnChild(content_);
}

void ClippingNode::setStencil(NodePtr stencil) {
  // Without this the same stencil would be removed and added again.
  if (stencil == stencil_) return;
  stencil_holder_->removeAllChildren();
  stencil_ = std::move(stencil);
  if (stencil_) stencil_holder_->addChild(stencil_);
}

void ClippingNode::drawBranch(Renderer& renderer) {
  if (stencil_) {
    renderer.withMask(*stencil_, [&] { Node::drawBranch(renderer); });
  } else {
    Node::drawBranch(renderer);
  }
}

}  // namespace tavo
