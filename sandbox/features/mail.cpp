// The mail box: a few mails wait in every new role's box and arrive at each login; a GM line posts one with its
// attachments. Taking gives the attachments once, taking all skips the notices, and deleting answers each mail.
#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "config/award.h"
#include "protocolcommon/protocol/protocol_216_mail.h"
#include "sandbox/accounts.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

struct MailBox {
  std::vector<MailRecord> mails;  // The oldest first, as the box is sent.
  uint32_t next_id = 1;
};

bool IsNotice(int type) { return type == 3 || type == 4 || type == 5 || type == 9 || type == 10 || type == 13; }

// "type,id,count,bind;..."; an entry that does not read is logged, and stays in the mail.
std::vector<Award> Attachments(const MailRecord& mail) {
  std::vector<Award> awards;
  for (const std::string& entry : Split(mail.mail_content_spare, ";")) {
    const std::vector<std::string> fields = Split(entry, ",");
    const auto type = fields.size() >= 3 ? ToInt(fields[0]) : std::nullopt;
    const auto id = fields.size() >= 3 ? ToInt(fields[1]) : std::nullopt;
    const auto count = fields.size() >= 3 ? ToInt64(fields[2]) : std::nullopt;
    if (!type || !id || !count) {
      if (!entry.empty()) Log("[sandbox] mail {} has an attachment \"{}\" that does not read", mail.mail_id, entry);
      continue;
    }
    const auto bind = fields.size() >= 4 ? ToInt(fields[3]) : std::nullopt;
    awards.push_back({.type = static_cast<tagAwardType>(*type), .id = *id, .count = *count, .bind = bind.value_or(1)});
  }
  return awards;
}

// A consignment mail's proceeds, in the currency of its reward type.
std::optional<Award> Proceeds(const MailRecord& mail) {
  if (mail.mail_type == 2 && mail.reward_item > 0) return Award{.id = 813, .count = mail.reward_item};
  if (mail.mail_type != 6 || mail.reward_item <= 0) return {};
  switch (static_cast<MoneyType>(mail.reward_type)) {
    case MoneyType::BindCoin: return Award{.type = tagAwardType::qatBindMoney, .count = mail.reward_item};
    case MoneyType::Coin: return Award{.type = tagAwardType::qatMoney, .count = mail.reward_item};
    case MoneyType::BindYuanbao: return Award{.type = tagAwardType::qat_7, .count = mail.reward_item};
    default: return Award{.type = tagAwardType::qatYuanbao, .count = mail.reward_item};
  }
}

bool HasReward(const MailRecord& mail) {
  if (mail.is_get_reward != 0 || IsNotice(mail.mail_type)) return false;
  if (mail.mail_type == MailRecord::kItemMailType) return mail.item_data.item_id > 0;
  return Proceeds(mail) || !Attachments(mail).empty();
}

void TakeReward(GameServer& server, Role& role, MailRecord& mail) {
  std::vector<Award> awards = Attachments(mail);
  if (const auto proceeds = Proceeds(mail)) awards.push_back(*proceeds);
  if (mail.mail_type == MailRecord::kItemMailType) PutStack(role, NewItem(server, mail.item_data.item_id, 1));
  GiveAndTell(server, role, awards);
  mail.is_read = 1;
  mail.is_get_reward = 1;
}

MailRecord& Post(GameServer& server, Role& role, MailRecord mail) {
  MailBox& box = role.State<MailBox>();
  mail.mail_id = box.next_id++;
  mail.send_time = server.UnixTime();
  box.mails.push_back(std::move(mail));
  return box.mails.back();
}

MailRecord* FindMail(Role& role, uint32_t mail_id) {
  auto& mails = role.State<MailBox>().mails;
  const auto found = std::ranges::find(mails, mail_id, &MailRecord::mail_id);
  return found == mails.end() ? nullptr : &*found;
}

// The welcome mails wait undated until the role first enters, and then bear the time of its making: the role is made
// before its facts are, and a role made yesterday found yesterday's gift, not one sent today.
void PostWelcome(GameServer& server, Role& role) {
  Post(server, role,
       {.mail_type = 10, .title = "充值说明", .content_desc = "充值到账后，钻石会自动发放到背包，请注意查收。"})
      .send_time = 0;
  Post(server, role,
       {.mail_type = 12,
        .title = "开服福利",
        .content_desc = "龙城开服，全服玩家同享开服福利，请查收附件。",
        .mail_content_spare = "5,0,2000,1"})
      .send_time = 0;
  Post(server, role,
       {.mail_type = 11,
        .title = "新手礼包",
        .content_desc = "欢迎来到龙城！这是为你准备的新手礼包，{color;ffd700;请尽快领取}。",
        .mail_content_spare = "0,6210,2,1;0,26908,3,1;5,0,5000,1"})
      .send_time = 0;
}

void DateTheWelcome(GameServer& server, Role& role) {
  const int64_t made = role.State<RoleFacts>().create_time;
  for (MailRecord& mail : role.State<MailBox>().mails) {
    if (mail.send_time == 0) mail.send_time = made > 0 ? made : server.UnixTime();
  }
}

}  // namespace

void InstallMail(GameServer& server) {
  server.OnRoleCreated([&server](Role& role) { PostWelcome(server, role); });
  // A visitor reads its own box, not a new role's gift: what it takes there is taken at home.
  server.OnRoleVisits([](Role& here, Role& home) { here.ShareState<MailBox>(home); });
  server.OnRoleEntered([&server](Role& role) {
    DateTheWelcome(server, role);
    role.Send(SCMailLoading{.packet_idx = 0, .mail_tab = role.State<MailBox>().mails});
  });
  server.On<CSReadMailReq>([](Role& role, const CSReadMailReq& request) {
    if (MailRecord* mail = FindMail(role, request.mail_id)) mail->is_read = 1;
    role.Send(SCMailReadAck{.mail_id = request.mail_id});
  });
  server.On<CSMailGetRewardReq>([&server](Role& role, const CSMailGetRewardReq& request) {
    MailRecord* mail = FindMail(role, request.mail_id);
    if (!mail || !HasReward(*mail)) return role.Send(SCMailGetRewardAck{});
    TakeReward(server, role, *mail);
    role.Send(SCMailGetRewardAck{.mail_id = mail->mail_id});
  });
  server.On<CSAllMailAcceptReq>([&server](Role& role, const CSAllMailAcceptReq&) {
    SCGetALLMailReward answer;
    for (MailRecord& mail : role.State<MailBox>().mails) {
      if (!HasReward(mail)) continue;
      TakeReward(server, role, mail);
      answer.mail_item_list.push_back({.mail_id = mail.mail_id, .is_read = 1, .is_get_reward = 1});
    }
    role.Send(answer);
  });
  server.On<CSMailDelReq>([](Role& role, const CSMailDelReq& request) {
    auto& mails = role.State<MailBox>().mails;
    for (const uint32_t id : request.mail_id_list) {
      const auto found = std::ranges::find(mails, id, &MailRecord::mail_id);
      if (found == mails.end() || HasReward(*found)) continue;  // What waits to be taken is not lost.
      mails.erase(found);
      role.Send(SCMailDelAck{.mail_id = id});
    }
  });
  server.On<CSAllMailAddReq>([](Role& role, const CSAllMailAddReq&) {
    role.Send(SCMailLoading{.packet_idx = 0, .mail_tab = role.State<MailBox>().mails});
  });
  // ATTACHMENTS is "type,id,count,bind;..." or "-" for none.
  server.Gm("mail TYPE TITLE [ATTACHMENTS] [TEXT]", [&server](Role& role, const GmArgs& args) {
    const std::string attachments = args.Text(2) == "-" ? "" : args.Text(2);
    MailRecord mail{.mail_type = static_cast<int>(args.Int(0, 11)),
                    .title = args.Text(1).empty() ? "系统邮件" : args.Text(1),
                    .content_desc = args.Rest(3).empty() ? "请查收附件。" : args.Rest(3),
                    .mail_content_spare = attachments};
    if (mail.mail_type == MailRecord::kItemMailType) mail.item_data = NewItem(server, 6303, 1);
    role.Send(SCMailInfo{.mail = Post(server, role, std::move(mail))});
  });
}

}  // namespace tavo::sandbox
