// The name over a role's head.
#pragma once

#include "engine/node.h"

namespace tavo {

struct RoleVo;

class RoleNameBoard {
 public:
  const NodePtr& GetRootNode() const { return root_node_; }
  // TODO(gameui/board): show the role's name, guild and ranks.
  void SetRole(const RoleVo&) {}

 private:
  NodePtr root_node_ = Node::create();
};

}  // namespace tavo
