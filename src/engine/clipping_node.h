// A node whose children show only where its stencil paints anything.
#pragma once

#include <memory>

#include "engine/node.h"

namespace tavo {

// For a plain rectangle, Node::setClippingEnabled is cheaper.
class ClippingNode : public Node {
 public:
  static std::shared_ptr<ClippingNode> create(NodePtr stencil = nullptr);
  ClippingNode();

  std::string_view getDescription() const override { return "ClippingNode"; }

  // The stencil is placed like a child and its actions run, but it is not seen. Without one, all shows.
  void setStencil(NodePtr stencil);
  const NodePtr& getStencil() const { return stencil_; }

 protected:
  void drawBranch(Renderer& renderer) override;
  Node& childContainer() override { return *content_; }

 private:
  NodePtr stencil_;
  NodePtr stencil_holder_;  // Hidden: it keeps the stencil in the scene without showing it.
  NodePtr content_;
};

}  // namespace tavo
