// Takes over nodes that are no longer wanted. They leave the screen at once and are freed in a later frame.
#pragma once

#include <deque>

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class Node;

class NodeCleaner : public Singleton<NodeCleaner> {
 public:
  // Needs the Runner.
  NodeCleaner();

  void AddNode(std::shared_ptr<Node> node);
  // For the root of a whole window: such trees are large, so one is freed a frame.
  void AddViewNode(std::shared_ptr<Node> node);

 private:
  void Update();

  std::vector<std::shared_ptr<Node>> nodes_;
  std::deque<std::shared_ptr<Node>> view_nodes_;
  Handle run_;
};

}  // namespace tavo
