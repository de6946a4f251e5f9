// The chat's dialogs that stand on no node of the view tree.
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
