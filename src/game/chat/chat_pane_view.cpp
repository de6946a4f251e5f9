// The chat pane that other windows' pages take through ChatPanes, the one list over an input box; and the list of
// the HUD's chat strip.
#include <algorithm>

#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_list_view.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_record.h"
#include "game/common/events/main_ui_event_type.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Above everything that the host's layout put there, its backgrounds among them.
int TopZ(const Node& parent) {
  int top = 0;
  for (const NodePtr& child : parent.getChildren()) top = std::max(top, child->getLocalZOrder());
  return top + 1;
}

}  // namespace

class ChatPaneImpl final : public ChatPane {
 public:
  ChatPaneImpl(const NodePtr& parent, Rect list_box, Rect input_box)
      : input_(input_box.width, input_box.height, [] {}) {
    const int z = TopZ(*parent);
    parent->addChild(list_.Create({list_box.x + list_box.width / 2, list_box.y + list_box.height / 2},
                                  {list_box.width, list_box.height}),
                     z);
    list_.GetView()->setName("pane_chat_list");
    input_.CreateSendBtn();
    input_.CreateInputEdit();
    input_.CreateRecordState({input_box.width / 2, input_box.height + 110}, {260, 208}, true);
    input_.SetPosition({input_box.x, input_box.y});
    parent->addChild(input_.GetView(), z);
    if (ChatCtrl* chat = ChatCtrl::Find()) chat->panes_.push_back(this);
    listening_ = GlobalEventSystem().Bind(MainUIEventType::CHAT_CHANGE, [this](CHANNEL_TYPE channel, int) {
      if (channel == CHANNEL_TYPE::PRIVATE || channel == CHANNEL_TYPE::ALL) ShowPrivateLines();
    });
  }

  ~ChatPaneImpl() override {
    if (ChatCtrl* chat = ChatCtrl::Find()) std::erase(chat->panes_, this);
  }

  void ShowPrivateLines() override {
    const ChatChannel* channel = ChatData::Find() ? ChatData::Instance().GetChannel(CHANNEL_TYPE::PRIVATE) : nullptr;
    ChatListView::UpdateContentListView(&list_, channel ? channel->msg_list : std::deque<ChatMsgPtr>{},
                                        channel ? channel->unread_num : 0);
  }
  XEditBox* GetInputEdit() const override { return input_.GetInputEdit(); }
  void SetChannel(CHANNEL_TYPE channel) override { input_.SetChannel(channel); }
  void SetPrivateRoleName(std::string name) override { input_.SetPrivateRoleName(std::move(name)); }
  void OpenItemPanel() override { ChatCtrl::OpenItem(); }

 private:
  ChatListView list_;
  ChatMsgInput input_;
  Handle listening_;
};

// Every line but the loudspeaker's. The strip counts the lines that came since it last showed them itself, since the
// chat window sets the count of ALL back when it shows them.
class ChatStripImpl final : public HudChat::Strip {
 public:
  explicit ChatStripImpl(Size size) {
    list_.Create({}, size);
    // A plain column, newest at the bottom, lets the strip's top edge cut a wrapped older line, leaving its tail.
    list_.SetWholeRowsAtBottom(true);
  }

  std::shared_ptr<XListView> GetView() const override { return list_.GetView(); }

  bool TakesTap(Vec2 screen_point) const override {
    for (int i = 1; i <= list_.GetCount(); ++i) {
      const ChatMsgItemRecord* bubble = list_.GetItemAt(i)->GetRecord();
      if (bubble && list_.GetItemAt(i)->GetView()->isVisible() && bubble->GetView()->isHitted(screen_point))
        return true;
    }
    return false;
  }

  void Refresh() override {
    const ChatChannel* all = ChatData::Find() ? ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL) : nullptr;
    if (!all) return;
    const auto newer =
        std::ranges::count_if(all->msg_list, [this](const ChatMsgPtr& line) { return line->msg_id > shown_; });
    ChatListView::UpdateContentListView(&list_, all->msg_list, static_cast<int>(newer));
    if (!all->msg_list.empty()) shown_ = all->msg_list.back()->msg_id;
  }

 private:
  ChatListView list_;
  int shown_ = 0;
};

std::unique_ptr<HudChat::Strip> ChatCtrl::CreateStrip(Size size) { return std::make_unique<ChatStripImpl>(size); }

std::unique_ptr<ChatPane> ChatCtrl::CreatePane(const NodePtr& parent, Rect list_box, Rect input_box) {
  if (!parent) return nullptr;
  return std::make_unique<ChatPaneImpl>(parent, list_box, input_box);
}

}  // namespace tavo
