// The thin bars of hit points and inner power under a character's name.
#pragma once

#include <memory>

namespace tavo {

class Node;
class XLoadingBar;

class HpMpBoard {
 public:
  HpMpBoard();
  HpMpBoard(const HpMpBoard&) = delete;
  HpMpBoard& operator=(const HpMpBoard&) = delete;
  // Takes the root off the screen.
  ~HpMpBoard();

  const std::shared_ptr<Node>& GetRootNode() const { return root_node_; }
  void SetHeight(float height);
  void SetVisible(bool visible);

  // Shares of 1; more than that is a full bar. The inner bar appears with its first value.
  void SetHpPercent(double share);
  void SetInnerPercent(double share);

 private:
  std::shared_ptr<Node> root_node_;
  std::shared_ptr<XLoadingBar> hp_bar_;
  std::shared_ptr<XLoadingBar> inner_bar_;
};

}  // namespace tavo
