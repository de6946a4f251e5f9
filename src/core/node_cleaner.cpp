#include "core/node_cleaner.h"

#include <utility>

#include "base/runner.h"
#include "engine/node.h"

namespace tavo {

NodeCleaner::NodeCleaner() : run_(Runner::Instance().AddRunObj([this](double, double) { Update(); })) {}

void NodeCleaner::AddNode(NodePtr node) {
  if (!node) return;
  node->removeFromParent();
  nodes_.push_back(std::move(node));
}

void NodeCleaner::AddViewNode(NodePtr node) {
  if (!node) return;
  node->removeFromParent();
  view_nodes_.push_back(std::move(node));
}

void NodeCleaner::Update() {
  // Freed when this returns, as a node that goes may hand over others.
  auto freed = std::exchange(nodes_, {});
  if (view_nodes_.empty()) return;
  freed.push_back(std::move(view_nodes_.front()));
  view_nodes_.pop_front();
}

}  // namespace tavo
