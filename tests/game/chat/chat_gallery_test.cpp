// The chat's dialogs that stand on no node of the view tree.
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

GALLERY(ChatAddView) {
  ChatCtrl::AddSetEditOpen(nullptr);
  ChatCtrl::OpenAdd();
}

GALLERY(ChatFaceView) { ChatCtrl::OpenFace(nullptr); }

GALLERY(ChatItemView) { ChatCtrl::OpenItem(); }

GALLERY(ChatTransmitPopView) { ChatCtrl::OpenTransmitPopView(2); }

GALLERY(ChannelSelectView) {
  ChatCtrl::OpenSelectChannel([](CHANNEL_TYPE) {});
}

}  // namespace
}  // namespace tavo
