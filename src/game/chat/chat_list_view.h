// The one list of chat lines: the chat window's tabs and speaker strip, and the chat panes of other windows. It
// keeps one row a line, newest at the bottom, and redraws only the rows whose line changed.
//
//   ChatListView list;
//   parent->addChild(list.Create({300, 200}, {600, 400}));
//   ChatListView::UpdateContentListView(&list, channel.msg_list, channel.unread_num);
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/chat/chat_data.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ChatListView;
class ChatMsgItemRecord;
class XRichText;

// One line: its channel's mark, the time it arrived, the VIP mark, who spoke and what, or a voice clip's bubble.
class ChatItemRender : public Render<ChatMsgPtr> {
 public:
  static constexpr float DefH = 20;

  ChatItemRender(ChatListView& owner, float width);
  ~ChatItemRender() override;

  int GetMsgId() const { return msg_id_; }
  // Empties the text; the line it showed stays its own.
  void ClearContent();
  // The markup of a line, as the row shows it.
  static std::string LineMarkup(const ChatMsgInfo& line);

  ChatMsgItemRecord* GetRecord() const { return record_.get(); }

 protected:
  void OnFlush(const ChatMsgPtr& line) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  void UpdateLayout(const ChatMsgInfo& line);
  void UpdateRecord(const ChatMsgPtr& line);

  ChatListView& owner_;
  int msg_id_ = 0;
  float width_ = 0;
  float height_ = DefH;
  std::shared_ptr<XRichText> rich_;
  std::unique_ptr<ChatMsgItemRecord> record_;
};

class ChatListView {
 public:
  ChatListView();
  ~ChatListView();
  ChatListView(const ChatListView&) = delete;

  // Centred at `at`. A second call answers the list made by the first.
  std::shared_ptr<XListView> Create(Vec2 at, Size size);
  const std::shared_ptr<XListView>& GetView() const { return list_; }

  void SetDataList(std::deque<ChatMsgPtr> lines);
  const std::deque<ChatMsgPtr>& GetDataList() const { return data_; }
  // A locked list keeps the lines in view where they are when a line comes in at the bottom.
  void SetIsSuoping(bool locked);
  // While the list rests at its bottom, on the newest line, a row that its top edge would cut is not drawn, so that
  // a short list, as the HUD's strip is, shows whole lines only. While the player holds or has scrolled it, every
  // row shows.
  void SetWholeRowsAtBottom(bool whole);

  // Positions from 1, as the rows are shown.
  ChatItemRender* GetItemAt(int position) const;
  int GetCount() const { return static_cast<int>(items_.size()); }
  void RemoveAt(int position);
  void RemoveAllItem();
  // Moves so many rows from the top to the bottom, to show lines that took the places of those the store dropped.
  void MoveFrontToLast(int count);
  void OnItemHeightChange();

  // Shows the lines, of which `unread` came since the list last showed them.
  static void UpdateContentListView(ChatListView* list, const std::deque<ChatMsgPtr>& lines, int unread,
                                    bool locked = false);

 private:
  void RefreshItems();
  void ShowWholeRows();

  std::shared_ptr<XListView> list_;
  std::vector<std::unique_ptr<ChatItemRender>> items_;
  std::deque<ChatMsgPtr> data_;
  float width_ = 0;
  bool pressed_ = false;
  bool locked_ = false;
  bool step_ = true;
  bool follow_bottom_ = false;  // the list was at its newest line when a row grew
  bool whole_rows_ = false;
};

}  // namespace tavo
