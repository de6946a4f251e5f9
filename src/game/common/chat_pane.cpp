#include "game/common/chat_pane.h"

namespace tavo::ChatPanes {

HubList<int, Maker>& Makers() {
  static HubList<int, Maker> list;
  return list;
}

std::unique_ptr<Pane> Make(const std::shared_ptr<Node>& parent, Rect list_box, Rect input_box) {
  std::unique_ptr<Pane> pane;
  Makers().ForEach([&](int, const auto& make) { return (pane = make(parent, list_box, input_box)) != nullptr; });
  return pane;
}

}  // namespace tavo::ChatPanes
