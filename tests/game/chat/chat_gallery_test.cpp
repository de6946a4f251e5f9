// The chat's dialogs that stand on no node of the view tree.
#include <tuple>

#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/view_def.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

// The chat window where someone has whispered and a speaker has spoken.
class ChatWindow : public Gallery {
 protected:
  // The whisper is sent only once: the walk opens the window again for each picture, and a player
  // who reopens it sees the line once.
  static bool HoldsWhisper() {
    const ChatChannel* all = ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL);
    if (all == nullptr) return false;
    for (const ChatMsgPtr& line : all->msg_list) {
      if (line->channel_type == CHANNEL_TYPE::PRIVATE && line->name == "s1.紫烟") return true;
    }
    return false;
  }

  void OpenChat() {
    if (!ViewDef("Chat").IsOpen() && !HoldsWhisper()) {
      Gm("@bots");
      Gm("@bot s1.紫烟 whisper 晚上一起去通天塔？");
      Gm("@bot s1.青锋 speaker 出售极品装备，有意者私聊");
      Wait(0.5);
    }
    ViewDef("Chat").Open();
    Wait(0.5);
  }
};

// As the window's 表情物品 button opens it, over the window whose input it fills.
GALLERY_OF(ChatAddView, ChatWindow) {
  OpenChat();
  Tap("btn_bag");
}

// Each tab's picture of the pop-up shows the window behind it with the lines of the first, though a press on the
// window cleared them since.
using ChatPopUps = ChatWindow;

TEST_F(ChatPopUps, ATabOfThePopUpOpensOnTheLinesThatTheWindowShowed) {
  const auto open = [this] {
    OpenChat();
    Tap("btn_bag");
  };
  ASSERT_TRUE(Show(open));
  const Record noted = RecordOfTheRole();
  ASSERT_TRUE(HoldsWhisper());
  // As the window's 清屏 on its first tab, which a press of the walk may make once the pop-up has closed.
  ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL)->msg_list.clear();
  ASSERT_FALSE(HoldsWhisper());
  ASSERT_TRUE(OpenAgain("ChatAddView", open, noted));
  const auto said = [](const std::vector<ChatMsgPtr>& lines) {
    std::vector<std::tuple<std::string, std::string, int64_t>> out;
    for (const ChatMsgPtr& line : lines) out.emplace_back(line->name, line->content, line->recv_time);
    return out;
  };
  EXPECT_EQ(said(HeardLines()), said(noted.chat));
  EXPECT_TRUE(HoldsWhisper());
}

GALLERY(ChatFaceView) { ChatCtrl::OpenFace(nullptr); }

GALLERY(ChatItemView) { ChatCtrl::OpenItem(); }

GALLERY(ChatTransmitPopView) { ChatCtrl::OpenTransmitPopView(2); }

// As the window's channel button opens it, over that button.
GALLERY_OF(ChannelSelectView, ChatWindow) {
  OpenChat();
  Tap("btn_channel");
}

}  // namespace
}  // namespace tavo
