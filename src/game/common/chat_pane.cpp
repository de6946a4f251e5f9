/*
 * Holds the one shared list of pane makers and builds a pane through it; the result stays null
 * when the list is empty.
 */
#include "game/common/chat_pane.h"

namespace tavo {

ChatPane::~ChatPane() = default;

namespace ChatPanes {

HubList<int, Maker>& Makers() {
  static HubList<int, Maker> makers;
  return makers;
}

std::unique_ptr<ChatPane> Create(const NodePtr& parent, Rect list_box, Rect input_box) {
  std::unique_ptr<ChatPane> pane;
  Makers().ForEach([&](int, const auto& make) { return static_cast<bool>(pane = make(parent, list_box, input_box)); });
  return pane;
}

}  // namespace ChatPanes
}  // namespace tavo
