// The mail controller: the mail box's messages, its requests, the mail reminder and the HUD's mail icon.
#pragma once

#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/mail/mail_data.h"

namespace tavo {

class MailView;

class MailCtrl : public BaseController, public Singleton<MailCtrl> {
 public:
  MailCtrl();
  ~MailCtrl();

  static void SendReadMailReq(uint32_t mail_id);
  // Also with no ids, which the server answers with nothing.
  static void SendDeleteMailReq(std::vector<uint32_t> mail_ids);
  static void SendMailGetRewardReq(uint32_t mail_id);
  static void SendAllMailAcceptReq();
  static void SendAllMailAddReq();

  // The HUD's mail icon and the reminder follow the box.
  void MailDataChangeCallBack();
  int GetRemindNum(std::string_view remind_name) const;

 private:
  // The mail page, then the icon and the reminder.
  void AfterChange();

  MailData data_;
  std::unique_ptr<MailView> view_;
};

}  // namespace tavo
