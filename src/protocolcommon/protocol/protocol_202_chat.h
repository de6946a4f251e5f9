// System 202: chat, and with it GM lines.
#pragma once

#include "protocolcommon/chat_enums.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// A line that begins with "@" is a GM line; those go on the private channel.
struct CSChatReq : Protocol<CSChatReq, 202, 1> {
  CHANNEL_TYPE channel_type = CHANNEL_TYPE::PRIVATE;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  void Fields(auto& wire) { wire(U16(channel_type), content, U8(content_type)); }
};

// The partner is named by the name.
struct CSPrivateChatReq : Protocol<CSPrivateChatReq, 202, 2> {
  std::string target_name;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  void Fields(auto& wire) { wire(target_name, content, U8(content_type)); }
};

// To the place of a help link.
struct CSSendHelpTranReq : Protocol<CSSendHelpTranReq, 202, 3> {
  int64_t role_handle = 0;
  int scene_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  void Fields(auto& wire) { wire(role_handle, scene_id, pos_x, pos_y); }
};

struct SCChannelChatAck : Protocol<SCChannelChatAck, 202, 1> {
  CHANNEL_TYPE channel_type = CHANNEL_TYPE::WORLD;
  uint32_t role_id = 0;
  std::string name;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  int sex = 0;
  int flag = 0;
  int zhuansheng = 0;
  int fengshen_lv = 0;
  int vdl_occupation = 0;
  int identifying_code = 0;
  int camp_id = 0;
  int camp_occupation = 0;
  int vip = 0;
  void Fields(auto& wire) {
    wire(U16(channel_type), role_id, name, content, U8(content_type), U8(sex), flag, U8(zhuansheng), U16(fengshen_lv),
         U8(vdl_occupation), identifying_code, U8(camp_id), U8(camp_occupation), U8(vip));
  }
};

struct SCPrivateChat : Protocol<SCPrivateChat, 202, 2> {
  uint32_t role_id = 0;
  std::string name;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  int sex = 0;
  int flag = 0;
  int zhuansheng = 0;
  int fengshen_lv = 0;
  int vip = 0;
  int identifying_code = 0;
  void Fields(auto& wire) {
    wire(role_id, name, content, U8(content_type), U8(sex), flag, U8(zhuansheng), U16(fengshen_lv), U8(vip),
         identifying_code);
  }
};

// `tips_type` is a sum of tagTipmsgType bits.
struct SCSystemTipsMsg : Protocol<SCSystemTipsMsg, 202, 3> {
  int tips_type = 0;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  void Fields(auto& wire) { wire(tips_type, content, U8(content_type)); }
};

// The speaker uses left.
struct SCSurplusHornCount : Protocol<SCSurplusHornCount, 202, 4> {
  int count = 0;
  void Fields(auto& wire) { wire(count); }
};

// A channel, or ALL.
struct SCCleanUpChat : Protocol<SCCleanUpChat, 202, 5> {
  CHANNEL_TYPE channel_id = CHANNEL_TYPE::ALL;
  void Fields(auto& wire) { wire(U16(channel_id)); }
};

}  // namespace tavo
