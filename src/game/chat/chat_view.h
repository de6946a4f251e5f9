// The chat window: a column of six channel tabs, the lines of the tab shown, the speaker strip, the recent contacts
// and the input box. It stands on the node Chat and on its six children, one a tab.
//
//   ViewDef("Chat#PrivateChat").Open();  // the window on its private tab
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/chat/chat_data.h"
#include "game/common/base_view.h"

namespace tavo {

class ChatListView;
class XEditBox;

// The window's tabs.
namespace ChatViewIndex {
inline constexpr int All = 1;
inline constexpr int Near = 2;
inline constexpr int World = 3;
inline constexpr int Guild = 4;
inline constexpr int Team = 5;
inline constexpr int Private = 6;
}  // namespace ChatViewIndex

class ChatView : public BaseView {
 public:
  ChatView();
  ~ChatView() override;

  // Without an index, on the tab whose node is open.
  void Open(std::optional<int> index = {}) override;
  // Nothing while the node Chat is open: the tab nodes that close then are the ones not shown.
  void Close() override;
  void ReleaseHelper() override;

  void RefreshChannel();
  void RefreshSpeakerChannel();
  static int ChatViewShowIndex();
  // The private tab: opened, switched to, or redrawn.
  void OpenPrivate(int position);
  bool IsPrivateOpen() const;
  CHANNEL_TYPE GetChannel() const { return display_channel_; }
  XEditBox* GetInputEdit() const;
  // Puts the main role's place into the input line.
  void GetMainRolePos();
  void CloseChat();
  void OnClickClear();
  int GetTabIndex() const { return tab_index_; }
  // The list of a tab, from 1; null before the window is built.
  ChatListView* GetTabList(int tab) const;
  ChatListView* GetSpeakerList() const;

  // The channel that a tab shows, and the one that its input sends to.
  static CHANNEL_TYPE DisplayChannel(int tab);
  static CHANNEL_TYPE InputChannel(int tab);

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;

 private:
  struct Ui;
  void BuildTabbar();
  void SetTabDot(int tab, bool shown);
  void RefreshNearList(const std::string& select_name);
  void SetInputChannel(CHANNEL_TYPE channel);
  // Whether the redraw keeps the lines in view where they are.
  bool LockedRule(const ChatChannel& channel);

  Built<Ui> ui_{this};
  int tab_index_ = ChatViewIndex::All;
  int last_view_ = ChatViewIndex::All;
  size_t last_msg_count_ = 0;
  bool is_suoping_ = false;
  CHANNEL_TYPE display_channel_ = CHANNEL_TYPE::ALL;
  CHANNEL_TYPE input_channel_ = CHANNEL_TYPE::NEAR;
  std::string add_private_name_;
};

}  // namespace tavo
