/*
 * Applies the server's mail messages to the mail box and then refreshes what depends on it. A
 * handler changes data_ first and calls AfterChange last, so that the mail page, the HUD icon and
 * the reminder work from the new state. The Send methods only pass a request on and leave the box
 * as it is; it changes when one of the registered messages arrives.
 */
#include "game/mail/mail_ctrl.h"

#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/mail/mail_view.h"

namespace tavo {
namespace {

ViewNode& MailPage() { return ViewDef("Society#Mail"); }

}  // namespace

MailCtrl::MailCtrl() : view_(std::make_unique<MailView>()) {
  RegisterProtocol<SCMailLoading>([this](const auto& m) {
    data_.GetAllMail(m);
    AfterChange();
  });
  RegisterProtocol<SCMailInfo>([this](const auto& m) {
    data_.AddMail(m.mail);
    AfterChange();
  });
  RegisterProtocol<SCMailReadAck>([this](const auto& m) {
    data_.ReadMail(m.mail_id);
    AfterChange();
  });
  RegisterProtocol<SCMailGetRewardAck>([this](const auto& m) {
    // An ack whose id tests false returns before AfterChange, so nothing is redrawn or recounted
    // for it.
    if (!m.mail_id) return;
    data_.GetRewardMail(m.mail_id);
    AfterChange();
  });
  RegisterProtocol<SCGetALLMailReward>([this](const auto& m) {
    data_.GetAllRewardMail(m);
    AfterChange();
  });
  RegisterProtocol<SCMailDelAck>([this](const auto& m) {
    data_.DeleteMail(m.mail_id);
    AfterChange();
  });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Mail,
                                                    [this] { return GetRemindNum(RemindName::Mail); }));
}

MailCtrl::~MailCtrl() { HudTips::Invite(MAINUI_TIP_TYPE::MAIL, 0); }

void MailCtrl::SendReadMailReq(uint32_t mail_id) { Send(CSReadMailReq{.mail_id = mail_id}); }

void MailCtrl::SendDeleteMailReq(std::vector<uint32_t> mail_ids) {
  Send(CSMailDelReq{.mail_id_list = std::move(mail_ids)});
}

void MailCtrl::SendMailGetRewardReq(uint32_t mail_id) { Send(CSMailGetRewardReq{.mail_id = mail_id}); }

void MailCtrl::SendAllMailAcceptReq() { Send(CSAllMailAcceptReq{}); }

void MailCtrl::SendAllMailAddReq() { Send(CSAllMailAddReq{}); }

void MailCtrl::AfterChange() {
  MailPage().Flush();
  MailDataChangeCallBack();
}

void MailCtrl::MailDataChangeCallBack() {
  const int count = data_.GetMailRemindNum();
  HudTips::Invite(MAINUI_TIP_TYPE::MAIL, count, [] { MailPage().Open(); });
  RecountRemind(RemindName::Mail);
}

// Reads the same count that the HUD icon gets, so the two agree; a name other than Mail gets 0.
int MailCtrl::GetRemindNum(std::string_view remind_name) const {
  return remind_name == RemindName::Mail ? data_.GetMailRemindNum() : 0;
}

}  // namespace tavo
