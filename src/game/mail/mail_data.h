// The mail box: the mails that the server sends the role, newest first, with their attachments read from their
// text, and how many of them want the player's attention.
//
//   for (const MailInfo& mail : MailData::Instance().GetMailContent()) ...
//
// The mail controller fills it from the server's messages; the mail page reads copies of it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_216_mail.h"

namespace tavo {

namespace RemindName {
inline constexpr char Mail[] = "Mail";
}  // namespace RemindName

// The kinds of mail, as the server numbers them.
enum class MailEventType {
  mailRecvFlower = 1,
  mailRebackRedPacket = 2,
  mailActorKilled = 3,
  mailGuildFunds = 4,
  mailServiceActivity = 5,
  mailConsignItem = 6,
  mailChallengeAward = 7,
  mailDartFaild = 8,
  mailGuildDelete = 9,
  mailPayNotice = 10,
  mailSysRewardMail = 11,
  mailSysSendEveryOne = 12,
  mailSysSendOnline = 13,
  mailCrossServerReturn = 16,
  mailNewCrossRetBagItem = 19,
  mailGuildBosskillAward = 20,
  mailGuildBossJionAward = 21,
  mailGuildBossFirstAward1 = 22,
  mailGuildBossFirstAward2 = 23,
  mailBoomerangDartAwards = 24,
  mailFullSvrLuckDraw = 25,
  mailCuttingAwardsNotice = 26,
};

// One attachment of a mail's text: "type,id,count,bind".
struct MailAttachment {
  int item_type = 0;  // tagAwardType
  int id = 0;
  int64_t count = 0;
  int is_bind = 1;
};

struct MailInfo : MailRecord {
  std::vector<MailAttachment> tab;
  int need_remind = 1;  // Set by the mail page on its copy: 0 while attachments wait to be taken.
};

class MailData : public BaseData, public Singleton<MailData> {
 public:
  static constexpr int kMaxNewMails = 100;
  static constexpr const char* kSecondSingletonLog = "[MailData] attempt to create singleton twice!";

  // Entries that are not four numbers separated by "," are logged and skipped; a missing or odd bind reads 1.
  static std::vector<MailAttachment> ParseAttachments(std::string_view text);
  // Deaths, guild funds, server activities and payment notices never carry attachments to take.
  static bool IsNotice(int mail_type);
  static bool HasRewardWaiting(const MailInfo& mail);

  // Packet 0 starts the box anew; each packet goes in front of those before it, reversed.
  void GetAllMail(const SCMailLoading& message);
  // In front; the oldest go while there are more than 100.
  void AddMail(const MailRecord& record);
  void ReadMail(uint32_t mail_id);
  void GetRewardMail(std::optional<uint32_t> mail_id);
  void GetAllRewardMail(const SCGetALLMailReward& message);
  void DeleteMail(uint32_t mail_id);

  // A copy that the caller may change.
  std::vector<MailInfo> GetMailContent() const { return mail_list_; }
  const std::vector<MailInfo>& GetMailList() const { return mail_list_; }
  // The unread mails, and those whose attachments wait.
  int GetMailRemindNum() const;

 private:
  static MailInfo FromRecord(const MailRecord& record, bool is_new);

  std::vector<MailInfo> mail_list_;
};

}  // namespace tavo
