// System 216, commands 1 to 20: the mail box and the chat's own requests. Friends, the team and the rankings take
// the commands from 21.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// --- The mail box

// One mail. A mail of type 19 carries an item record after its texts; the others do not.
struct MailRecord {
  static constexpr int kItemMailType = 19;

  uint32_t mail_id = 0;
  int mail_type = 0;
  int reward_type = 0;  // The money type of a consignment mail's proceeds.
  int is_read = 0;
  int is_get_reward = 0;
  uint32_t sender_id = 0;
  std::string title;
  int64_t reward_item = 0;         // The proceeds of a consignment mail, or the amount of a returned red packet.
  int64_t send_time = 0;           // Unix seconds.
  std::string content_desc;        // Markup.
  std::string mail_content_spare;  // The attachments: "type,id,count,bind;..."
  int mail_content_index = 0;
  ItemDataWrapper item_data;
  void Fields(auto& wire) {
    wire(mail_id, U8(mail_type), U8(reward_type), U8(is_read), U8(is_get_reward), sender_id, title, U32(reward_item),
         U32(send_time), content_desc, mail_content_spare, U16(mail_content_index));
    if (mail_type == kItemMailType) wire(item_data);
  }
};

// One packet of the whole mail box; packet 0 starts it anew.
struct SCMailLoading : Protocol<SCMailLoading, 216, 1> {
  int packet_idx = 0;
  std::vector<MailRecord> mail_tab;
  void Fields(auto& wire) { wire(U16(packet_idx), Counted<uint16_t>(mail_tab)); }
};

struct SCMailInfo : Protocol<SCMailInfo, 216, 2> {
  MailRecord mail;
  void Fields(auto& wire) { wire(mail); }
};

struct SCMailReadAck : Protocol<SCMailReadAck, 216, 3> {
  uint32_t mail_id = 0;
  void Fields(auto& wire) { wire(mail_id); }
};

// Without an id, nothing was taken.
struct SCMailGetRewardAck : Protocol<SCMailGetRewardAck, 216, 4> {
  std::optional<uint32_t> mail_id;
  void Fields(auto& wire) { wire(mail_id); }
};

struct MailRewardState {
  uint32_t mail_id = 0;
  int is_read = 0;
  int is_get_reward = 0;
  void Fields(auto& wire) { wire(mail_id, U8(is_read), U8(is_get_reward)); }
};

struct SCGetALLMailReward : Protocol<SCGetALLMailReward, 216, 5> {
  std::vector<MailRewardState> mail_item_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(mail_item_list)); }
};

struct SCMailDelAck : Protocol<SCMailDelAck, 216, 6> {
  uint32_t mail_id = 0;
  void Fields(auto& wire) { wire(mail_id); }
};

struct CSReadMailReq : Protocol<CSReadMailReq, 216, 1> {
  uint32_t mail_id = 0;
  void Fields(auto& wire) { wire(mail_id); }
};

struct CSMailDelReq : Protocol<CSMailDelReq, 216, 2> {
  std::vector<uint32_t> mail_id_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(mail_id_list)); }
};

struct CSMailGetRewardReq : Protocol<CSMailGetRewardReq, 216, 3> {
  uint32_t mail_id = 0;
  void Fields(auto& wire) { wire(mail_id); }
};

struct CSAllMailAcceptReq : Protocol<CSAllMailAcceptReq, 216, 4> {};

// Asks for the whole mail box again.
struct CSAllMailAddReq : Protocol<CSAllMailAddReq, 216, 5> {};

// --- The chat's own requests

// A speaker line: paid with speaker item 26908 (this server) or 26907 (every server) from the bag, or else with gold.
struct CSSpeakerReq : Protocol<CSSpeakerReq, 216, 6> {
  int speaker_type = 0;  // SPEAKER_TYPE
  bool use_gold = false;
  std::string content;
  void Fields(auto& wire) { wire(U8(speaker_type), use_gold, content); }
};

}  // namespace tavo
