// The chat's store: the channels and their lines, the private partners, the recent contacts, the unread lists, the
// speaker queue, the send cooldowns and the limits that the operator hands out; and the rules of composing a line.
//
//   for (const ChatMsgPtr& line : ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL)->msg_list) ...
//
// The chat controller makes it and fills it. A line is one record, shared by its channel's list and that of ALL.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "base/value.h"
#include "game/common/base_data.h"
#include "protocolcommon/chat_enums.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class XEditBox;

inline constexpr int MAX_CHANNEL_MSG_NUM = 100;
inline constexpr int MAX_PRESERVE_MSG_NUM = 100;
inline constexpr int MAX_TRANSMIT_MSG_NUM = 10;
inline constexpr int MAX_NEAR_CHAT_ROLE_NUM = 15;
inline constexpr double CHAT_CHANNEL_CD = 10;
inline constexpr int CHAT_EDIT_MAX = 60;
inline constexpr int CHAT_POS_MAX = 1;
inline constexpr int CHAT_ITEM_MAX = 3;
inline constexpr int CHAT_FACE_MAX = 5;
// The font size of chat edit boxes.
inline constexpr int CHAT_FONT_SIZE = 20;

// The role level needed for a channel; only that of PRIVATE is asked for.
inline constexpr int CHANNEL_LV = 65;

// The text colour of a channel's lines.
Color3B CHANNEL_COLOR(CHANNEL_TYPE channel);

// The kind bits of a system message; `tips_type` is their sum.
enum tagTipmsgType {
  ttInvalidTmType = -1,
  ttTipmsgWindow = 1,
  ttFlyTip = 2,
  ttChatWindow = 4,
  ttScreenCenter = 8,
  ttMessage = 16,
  ttAboveChatWindow = 32,
};

enum class SPEAKER_TYPE { SPEAKER_TYPE_LOCAL = 0, SPEAKER_TYPE_CROSS = 1 };

struct ChatMsgInfo {
  int msg_id = 0;  // Set when the line is stored; a view compares it to see whether a row changed.
  CHANNEL_TYPE channel_type = CHANNEL_TYPE::PRIVATE;
  uint32_t role_id = 0;  // 0 on system lines and on the player's own private lines.
  std::string name;      // Empty on system lines.
  std::string content;   // Chat markup, or the file name of a voice clip.
  std::optional<CHAT_CONTENT_TYPE> content_type;
  int sex = 0;
  int flag = 0;
  int zhuansheng = 0;
  int fengshen_lv = 0;
  int vdl_occupation = 0;
  int identifying_code = 0;
  int camp_id = 0;
  int camp_occupation = 0;
  int vip = 0;
  int tips_type = 0;
  std::optional<std::string> to_name;        // The partner, on the player's own private lines.
  std::optional<std::string> send_time_str;  // "HH:MM:SS", on the lines that the client adds.
  // The server's time when the line was stored, in Unix seconds, which every list that shows it shows.
  int64_t recv_time = 0;
};
using ChatMsgPtr = std::shared_ptr<const ChatMsgInfo>;

// A private line as a partner's list holds it.
struct PrivateMsgInfo : ChatMsgInfo {
  uint32_t from_uid = 0;
  int camp = 0;
  int prof = 0;
  int authority_type = 0;
  int level = 0;
  int vip_level = 0;
};
using PrivateMsgPtr = std::shared_ptr<PrivateMsgInfo>;

struct ChatChannel {
  double cd_end_time = 0;  // Game-clock seconds.
  bool is_pingbi = false;  // Masked by the player.
  int unread_num = 0;
  std::deque<ChatMsgPtr> msg_list;  // The oldest first.
};

struct PrivateObj {
  uint32_t role_id = 0;
  std::string username;
  int sex = 0;
  int camp = 0;
  int role_profession = 0;
  int level = 0;
  int vip_level = 0;
  int authority_type = 0;
  int unread_num = 0;
  std::deque<PrivateMsgPtr> msg_list;
  std::optional<std::string> avatar_key_small;
};
using PrivateObjPtr = std::shared_ptr<PrivateObj>;

struct NearChatRole {
  std::string name;
  uint32_t role_id = 0;
};

struct TransmitInfo {
  SPEAKER_TYPE speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
  int server_id = 0;
  std::string username;
  std::string content;
};

// A blocked role, as the blacklist window shows it.
struct BlacklistEntry {
  uint32_t user_id = 0;
  std::string gamename;
  int role_profession = 0;
  int prof = 0;
  int sex = 0;
  int level = 0;
  std::string guild_name;
  bool online = false;
};

class ChatData : public BaseData, public Singleton<ChatData> {
 public:
  // The publishing channels whose players cannot chat on a cross server.
  static constexpr std::string_view CROSS_SERVER_CHAT_LIMIT_SPID[] = {"q91", "q36", "q23", "q92"};

  // Sends the chat-limit query.
  ChatData();

  static ChatChannel CreateChannel() { return {}; }
  static ChatMsgInfo CreateMsgInfo() { return {}; }
  static PrivateObj CreatePrivateObj() { return {}; }

  // --- The channels.

  // Whether the id is one of the channels, ALL among them.
  static bool IsChannel(CHANNEL_TYPE channel);
  // Null for an id that has no channel.
  const ChatChannel* GetChannel(CHANNEL_TYPE channel) const;
  ChatChannel* GetChannel(CHANNEL_TYPE channel);
  // Gives the line its id and stores it in its channel and, unless it is a speaker line, in ALL.
  ChatMsgPtr AddChannelMsg(ChatMsgInfo msg);
  // ALL empties every channel; any other id only its own list, whose lines stay in ALL.
  void RemoveChannelMsg(CHANNEL_TYPE channel);
  bool IsPingBiChannel(CHANNEL_TYPE channel) const;
  void SetPingBiChannel(CHANNEL_TYPE channel, bool masked);
  int GetMsgId() const { return msg_counter_ + 1; }

  // --- Cooldowns, in game-clock seconds.

  double GetChannelCdEndTime(CHANNEL_TYPE channel) const;
  // Now plus 10 s; nothing for an id without a channel.
  std::optional<double> SetChannelCdEndTime(CHANNEL_TYPE channel);
  bool GetChannelCdIsEnd(CHANNEL_TYPE channel) const;

  // --- Recent contacts, the newest first.

  // With `keep_name`, a role that is listed already gives back its stored name and nothing changes.
  std::optional<std::string> AddNearChatRole(const std::string& name, uint32_t role_id, CHANNEL_TYPE channel,
                                             bool keep_name = false);
  const std::vector<NearChatRole>& GetChatRoleList(CHANNEL_TYPE channel) const;

  // --- Private partners. Positions are 1-based, as the chat window shows them.

  void AddPrivateObj(uint32_t role_id, PrivateObj partner);
  void RemovePrivateObj(const PrivateObj& partner);
  void RemovePrivateObjByIndex(int position);
  const std::vector<PrivateObjPtr>& GetPrivateObjList() const { return private_list_; }
  int GetPrivateObjCount() const { return static_cast<int>(private_list_.size()); }
  PrivateObjPtr GetPrivateObjByIndex(int position) const;
  PrivateObjPtr GetPrivateObjByRoleId(uint32_t role_id) const;
  // 0 when absent.
  int GetPrivateIndex(uint32_t role_id) const;
  void AddPrivateMsg(uint32_t role_id, PrivateMsgInfo msg);

  // --- Unread lists.

  const std::vector<PrivateMsgPtr>& GetPrivateUnreadList() const { return private_unread_; }
  void AddPrivateUnreadMsg(PrivateMsgPtr msg) { private_unread_.push_back(std::move(msg)); }
  void RemPrivateUnreadMsg(uint32_t from_uid);
  const std::vector<ChatMsgPtr>& GetTeamUnreaList() const { return team_unread_; }
  void AddTeamUnreadMsg(ChatMsgPtr msg) { team_unread_.push_back(std::move(msg)); }
  void RemTeamUnreadMsg() { team_unread_.clear(); }

  // --- The speaker.

  void AddTransmitInfo(const TransmitInfo& info);
  std::optional<TransmitInfo> PopTransmit();
  void SetSurplusHorn(int count) { surplus_horn_ = count; }
  int GetSurplusHorn() const { return surplus_horn_; }

  // --- The operator's limits. A flag is on only when it is the string "1".

  void SetChatLimitData();
  // Null when the key is absent.
  Value GetChatLimitData(std::string_view key) const;
  bool IsChatLimitOn(std::string_view key) const;
  // False on a cross server for the channels of CROSS_SERVER_CHAT_LIMIT_SPID, with the tip in `tip`.
  static bool IsCanChat(std::string* tip = nullptr);

  // The society's blacklist; empty while there is no society.
  static std::vector<BlacklistEntry> GetBlacklist();
  static bool InBlacklist(std::string_view name);

  // The code of a channel in the chat reports.
  static int UploadChannelType(CHANNEL_TYPE channel);
  // The tab of the chat window that shows the channel.
  static int GetChannelIndex(CHANNEL_TYPE channel);

  const std::string& private_select_name() const { return private_select_name_; }
  void set_private_select_name(std::string name) { private_select_name_ = std::move(name); }

  // --- Composing. The recorded marks are shared by every chat edit box; without a store nothing is recorded.

  enum ComposeKind { kSendKind = 0, kPointKind = 1, kItemKind = 2, kFaceKind = 3 };

  // The face number as two digits.
  static void InsertFaceTab(std::string_view face);
  // Keeps the item's link for the line that is being typed.
  static void InsertItemTab(const ItemDataWrapper& item, bool flag = false);
  static void InsertPointTab(std::string_view scene_name, int x, int y, int scene_id);
  static void ClearInput();
  // The mark's fields, the mark name first.
  static std::vector<std::string> GetSplitData(std::string_view mark);

  // Whether the text may take one more mark of that kind, or with kind 0 be sent; else it tells why not.
  static bool ExamineEditText(std::string_view text, int kind);
  // The text to send: typed braces become parentheses, and the short forms become their marks.
  static std::string FormattingMsg(std::string_view text, CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
  static std::string CheckFaceAndItem(std::string_view text);
  // Cuts the text to so many characters, and says so.
  static void ExamineEditTextNum(XEditBox& box, size_t max_characters);
  // Takes every blank out of a typed name, and cuts it to that many font units.
  static void ExamineEditNameNum(XEditBox& box, size_t max_font_units);
  // Whether the role may speak on the channel; else it tells why not.
  static bool ExamineChannelRule(CHANNEL_TYPE channel);
  // The powers of two that add up to the value, the largest first.
  static std::vector<int> FormattingMsgType(int value);

  // Kept for the next input box that asks.
  static void SetEditStr(std::string text);
  static std::optional<std::string> GetEditText();

 private:
  struct ComposeLists {
    std::vector<std::string> point_tab, item_tab, face_tab;
    std::optional<std::string> edit_str;
  };
  static ComposeLists& Compose();
  static int ExamineListByEditText(std::vector<std::string>& list, int category, std::string_view text);

  void AppendToChannel(ChatChannel& channel, ChatMsgPtr msg);

  std::map<CHANNEL_TYPE, ChatChannel> channels_;
  std::map<CHANNEL_TYPE, std::vector<NearChatRole>> near_roles_;
  std::map<uint32_t, PrivateObjPtr> private_map_;
  std::vector<PrivateObjPtr> private_list_;
  std::vector<PrivateMsgPtr> private_unread_;
  std::vector<ChatMsgPtr> team_unread_;
  std::deque<TransmitInfo> transmit_;
  int msg_counter_ = 0;
  int surplus_horn_ = 0;
  std::string private_select_name_;
  Value chat_limit_;
  ComposeLists compose_;
  Handle limit_request_;
};

}  // namespace tavo
