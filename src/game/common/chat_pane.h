// A chat pane on a page of another window, such as the friends page: the chat's one list of lines over its input box.
// The chat makes them; while there is no chat, a page has none and shows no chat.
#pragma once

#include <memory>
#include <string>

#include "base/geometry.h"
#include "game/common/hub_list.h"
#include "protocolcommon/chat_enums.h"

namespace tavo {

class Node;
class XEditBox;

namespace ChatPanes {

class Pane {
 public:
  virtual ~Pane() = default;
  // Shows the stored lines of that channel; the page calls it again when lines arrive.
  virtual void ShowChannel(CHANNEL_TYPE channel) = 0;
  virtual XEditBox* GetInputEdit() const = 0;
  // The channel that the input sends on, and its partner on the private channel.
  virtual void SetChannel(CHANNEL_TYPE channel) = 0;
  virtual void SetPrivateRoleName(std::string name) = 0;
  // Opens the chat's item panel, whose items' links go into this pane's input.
  virtual void OpenItem() = 0;
};

// The list fills `list_box` and the input box `input_box`, both in the parent's space.
using Maker = std::unique_ptr<Pane>(const std::shared_ptr<Node>& parent, Rect list_box, Rect input_box);
HubList<int, Maker>& Makers();
// The first maker's pane; null without one.
std::unique_ptr<Pane> Make(const std::shared_ptr<Node>& parent, Rect list_box, Rect input_box);

}  // namespace ChatPanes
}  // namespace tavo
