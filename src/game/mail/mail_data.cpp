/*
 * Turns the server's mail records into the mails of the box and keeps their read and reward state.
 * Records come in through GetAllMail and AddMail, which both pass them through FromRecord and put
 * them in front. The later messages find a mail by its id and change or erase it in place, and an
 * id that is not in the box changes nothing.
 */
#include "game/mail/mail_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

namespace tavo {

std::vector<MailAttachment> MailData::ParseAttachments(std::string_view text) {
  std::vector<MailAttachment> entries;
  if (text.empty()) return entries;
  for (const std::string& entry : Split(text, ";")) {
    // Skips the empty piece that a closing ";" leaves, without logging it.
    if (entry.empty()) continue;
    const std::vector<std::string> fields = Split(entry, ",");
    // The size is tested before each index, so a short entry becomes nullopt. "1,20,5" gives count
    // 5 and bind 1, "1,20,5,0" gives bind 0, and "1,20" is logged and left out.
    const std::optional<int> type = fields.size() >= 3 ? ToInt(fields[0]) : std::nullopt;
    const std::optional<int> id = fields.size() >= 3 ? ToInt(fields[1]) : std::nullopt;
    const std::optional<int64_t> count = fields.size() >= 3 ? ToInt64(fields[2]) : std::nullopt;
    if (!type || !id || !count) {
      Log("[MailData] an attachment \"{}\" of \"{}\" is no type, id and count; it is left out", entry, text);
      continue;
    }
    const std::optional<int> bind = fields.size() >= 4 ? ToInt(fields[3]) : std::nullopt;
    entries.push_back({.item_type = *type, .id = *id, .count = *count, .is_bind = bind.value_or(1)});
  }
  return entries;
}

bool MailData::IsNotice(int mail_type) {
  using enum MailEventType;
  for (const MailEventType notice : {mailActorKilled, mailGuildFunds, mailServiceActivity, mailPayNotice}) {
    if (mail_type == static_cast<int>(notice)) return true;
  }
  return false;
}

bool MailData::HasRewardWaiting(const MailInfo& mail) {
  return !IsNotice(mail.mail_type) && !mail.tab.empty() && mail.is_get_reward == 0;
}

MailInfo MailData::FromRecord(const MailRecord& record, bool is_new) {
  MailInfo mail;
  // Assigns the record part alone; tab and need_remind keep their defaults until they are set.
  static_cast<MailRecord&>(mail) = record;
  const bool keeps_no_text = record.mail_type == static_cast<int>(MailEventType::mailServiceActivity) ||
                             (is_new && record.mail_type == MailRecord::kItemMailType);
  if (keeps_no_text) {
    mail.mail_content_spare.clear();
  } else {
    mail.tab = ParseAttachments(record.mail_content_spare);
  }
  if (record.mail_type != MailRecord::kItemMailType) mail.item_data = {};
  return mail;
}

void MailData::GetAllMail(const SCMailLoading& message) {
  // Packet 0 with mails 1, 2, 3 and then packet 1 with 4, 5 leave the box as 5, 4, 3, 2, 1.
  if (message.packet_idx == 0) mail_list_.clear();
  for (const MailRecord& record : message.mail_tab) mail_list_.insert(mail_list_.begin(), FromRecord(record, false));
}

void MailData::AddMail(const MailRecord& record) {
  mail_list_.insert(mail_list_.begin(), FromRecord(record, true));
  // The cut falls on the back, where the oldest are. GetAllMail has no such limit, so a box loaded
  // with 120 mails drops to 100 at the next new one.
  if (mail_list_.size() > kMaxNewMails) mail_list_.resize(kMaxNewMails);
}

void MailData::ReadMail(uint32_t mail_id) {
  for (MailInfo& mail : mail_list_) {
    if (mail.mail_id == mail_id) mail.is_read = 1;
  }
}

void MailData::GetRewardMail(std::optional<uint32_t> mail_id) {
  if (!mail_id) return;
  for (MailInfo& mail : mail_list_) {
    if (mail.mail_id == *mail_id) mail.is_get_reward = 1;
  }
}

void MailData::GetAllRewardMail(const SCGetALLMailReward& message) {
  for (const MailRewardState& state : message.mail_item_list) {
    const auto mail = std::ranges::find(mail_list_, state.mail_id, &MailInfo::mail_id);
    if (mail == mail_list_.end()) continue;
    mail->is_read = state.is_read;
    mail->is_get_reward = state.is_get_reward;
  }
}

void MailData::DeleteMail(uint32_t mail_id) {
  const auto mail = std::ranges::find(mail_list_, mail_id, &MailInfo::mail_id);
  if (mail != mail_list_.end()) mail_list_.erase(mail);
}

int MailData::GetMailRemindNum() const {
  // A mail that is both unread and waiting counts once.
  return static_cast<int>(std::ranges::count_if(
      mail_list_, [](const MailInfo& mail) { return mail.is_read == 0 || HasRewardWaiting(mail); }));
}

}  // namespace tavo
