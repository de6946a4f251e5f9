// The node of a widget: harmless to use before it is made, and taken off the screen with its holder.
#pragma once

#include "gameui/ui_nodes.h"

namespace tavo {

template <class T = Node>
class OwnedNode : public NodeRef<T> {
 public:
  OwnedNode() = default;
  OwnedNode(const OwnedNode&) = delete;
  OwnedNode& operator=(const OwnedNode&) = delete;
  ~OwnedNode() { reset(); }

  OwnedNode& operator=(std::shared_ptr<T> node) {
    reset();
    NodeRef<T>::operator=(std::move(node));
    return *this;
  }

  void reset() {
    if (*this) this->get()->removeFromParent();
    NodeRef<T>::operator=({});
  }
};

}  // namespace tavo
