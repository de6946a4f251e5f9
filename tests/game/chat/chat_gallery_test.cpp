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
  void OpenChat() {
    if (!ViewDef("Chat").IsOpen()) {
      Gm("@bots");
      Gm("@bot s1.紫烟 whisper 晚上一起去通天塔？");
      Gm("@speaker 出售极品装备，有意者私聊");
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
