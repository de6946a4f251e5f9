// The chat's controller: it turns the server's chat and system messages into stored lines, and is the one road by
// which a line leaves the client, after the operator's limits and with the reports of every line.
//
//   ChatCtrl::SendChannelChat(CHANNEL_TYPE::WORLD, ChatData::FormattingMsg(typed));
//   ChatCtrl::AddSystemMsg(Language::Bag::Full);
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_record.h"
#include "game/common/base_controller.h"
#include "game/common/chat_pane.h"
#include "game/common/hud_chat.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class AddBlacklistView;
class Alert;
class BlacklistView;
class ChannelSelectView;
class ChatAddView;
class ChatFaceView;
class ChatItemView;
class ChatTransmitPopView;
class ChatView;
class XEditBox;

// Who the server says a new private partner is.
struct PrivatePartnerInfo {
  uint32_t role_id = 0;
  std::string role_name;
  int sex = 0;
  int camp = 0;
  int prof = 0;
  std::string avatar_key_small;
  int level = 0;
};

class ChatCtrl : public BaseController, public Singleton<ChatCtrl> {
 public:
  ChatCtrl();
  ~ChatCtrl();

  // --- Sending. A refusal is shown, and nothing is sent.

  // The content is already formatted (ChatData::FormattingMsg). The line is stored when the server sends it back.
  static void SendChannelChat(CHANNEL_TYPE channel, std::string content,
                              CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
  // The partner is named by the name.
  static void SendPrivateChatMsg(uint32_t role_id, const std::string& name, std::string content,
                                 CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
  // The target id is the partner's role id when the partner is a friend, else -1.
  static void SendSingleChat(int64_t target_id, const std::string& name, std::string content,
                             CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
  // Stores the player's own private line at once.
  static void AddMyPrivate(const std::string& name, const std::string& content, CHAT_CONTENT_TYPE type);
  // Asks the player, then asks to be taken to whoever called for help.
  static void ClickHelpTran(ObjId role_handle, int scene_id, int x, int y);
  static void SendHelpTranReq(ObjId role_handle, int scene_id, int x, int y);

  // --- Lines that the client makes. The time defaults to the server's.

  static void AddSystemMsg(const std::string& text, std::optional<int64_t> time = {});
  static std::string GetRandomContent();

  // --- Private chat.

  // From the role menu: remembers the name and opens the private page.
  static void AddPrivateRequset(const std::string& name, uint32_t role_id = 0);
  static void AddPrivateResponse(const PrivatePartnerInfo& info);
  static bool IsOwns(uint32_t role_id);
  static void OpenPrivate(int position);
  static bool IsPrivateOpen();

  // --- The chat window.

  // On the tab of that ChatViewIndex.
  static void Open(int tab_index = 1);
  // The input of the friend page while the society window is open, else that of the chat window; null for none.
  static XEditBox* GetEditTextByCurPanel();
  // Asks the chat window to put the main role's place into its input.
  static void GetMainRolePos();
  static ChatView* GetView();
  static void OpenRoleMenu(const std::string& name, uint32_t role_id);
  // The blacklist windows, on the society's blacklist.
  static void OpenBlacklistView();
  static void OpenAddBlacklistView();
  static void SendAddBlackReq(uint32_t role_id, const std::string& name);
  static void SendDeleteBlackReq(uint32_t user_id, const std::string& name);
  // Empties the channel's list where the chat window shows it, as its clear button does.
  static void ClaerChannelContent(CHANNEL_TYPE channel);
  // The list fills `list_box` and the input box `input_box`, both in the parent's space (ChatPanes::Create).
  static std::unique_ptr<ChatPane> CreatePane(const NodePtr& parent, Rect list_box, Rect input_box);
  // The list of the HUD's chat strip (HudChat::CreateStrip).
  static std::unique_ptr<HudChat::Strip> CreateStrip(Size size);

  // --- The panels that put faces, items and places into an edit box.

  static void AddSetEditOpen(XEditBox* edit);
  static void OpenAdd();
  static void CloseAdd();
  static void OpenFace(XEditBox* edit);
  static void CloseFace();
  static void OpenItem();
  static void CloseItem();

  // --- The speaker and the channel choice.

  static void OpenTransmitPopView(int kind = 1);
  static void OpenSelectChannel(std::function<void(CHANNEL_TYPE)> on_choose);
  // Sends a speaker line, paid with the speaker item in the bag or else with gold.
  static void SendCurrentTransmit(SPEAKER_TYPE type, std::string content, bool use_gold);

  // --- From the server.

  void OnChannelChat(const SCChannelChatAck& message);
  void OnPrivateChat(const SCPrivateChat& message);
  void OnSystemMsg(const SCSystemTipsMsg& message);
  void OnSurplusHornCount(const SCSurplusHornCount& message);
  void OnCleanUpChat(const SCCleanUpChat& message);

 private:
  // Whether the operator's limits let the content through; it becomes the last content when they do.
  bool PassLimits(const std::string& content);
  // The usage step and the audit report, then `between` (a channel line's request), then the chat report.
  void ReportLine(CHANNEL_TYPE channel, const std::string& content, std::optional<int64_t> target_id,
                  const std::string& target_name, bool private_line, const std::function<void()>& between = {});
  void StoreAndShow(ChatMsgInfo line, bool whole_refresh);

  friend class ChatPaneImpl;

  ChatData data_;
  ChatRecordMgr record_mgr_;
  std::unique_ptr<ChatView> view_;
  std::unique_ptr<ChatAddView> add_view_;
  std::unique_ptr<ChatFaceView> face_view_;
  std::unique_ptr<ChatItemView> item_view_;
  std::unique_ptr<ChatTransmitPopView> transmit_view_;
  std::unique_ptr<ChannelSelectView> channel_select_;
  std::unique_ptr<BlacklistView> blacklist_view_;
  std::unique_ptr<AddBlacklistView> add_blacklist_view_;
  std::vector<const ChatPane*> panes_;
  std::unique_ptr<Alert> help_tran_alert_;
  std::optional<std::string> last_content_;
};

}  // namespace tavo
