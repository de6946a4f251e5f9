// A chat pane on another window's page, such as the private chat of the friends page: the chat's one list of lines
// over its input box. The chat supplies it, so a page that shows one names no chat.
//
//   pane_ = ChatPanes::Create(GetRootNode(), list_box, input_box);  // null while there is no chat
//   pane_->SetChannel(CHANNEL_TYPE::PRIVATE);
//   pane_->SetPrivateRoleName(friend_name);  // to whom the input sends
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "game/common/hub_list.h"
#include "protocolcommon/chat_enums.h"

namespace tavo {

class Node;
class XEditBox;
using NodePtr = std::shared_ptr<Node>;

class ChatPane {
 public:
  virtual ~ChatPane();
  // Every private line of the run, to and from every partner, newest at the bottom.
  virtual void ShowPrivateLines() = 0;
  virtual XEditBox* GetInputEdit() const = 0;
  virtual void SetChannel(CHANNEL_TYPE channel) = 0;
  virtual void SetPrivateRoleName(std::string name) = 0;
  // The panel of bag and worn items, whose choice goes into this pane's input.
  virtual void OpenItemPanel() = 0;
};

namespace ChatPanes {

// The list fills `list_box` and the input box `input_box`, both in the parent's space.
using Maker = std::unique_ptr<ChatPane>(const NodePtr& parent, Rect list_box, Rect input_box);
HubList<int, Maker>& Makers();
std::unique_ptr<ChatPane> Create(const NodePtr& parent, Rect list_box, Rect input_box);

}  // namespace ChatPanes

}  // namespace tavo
