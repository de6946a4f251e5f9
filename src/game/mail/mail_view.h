// The mail page of the society window: the mails on the left, the one shown with its attachments on the right, and
// the buttons that take one mail's or every mail's attachments and delete mails.
#pragma once

#include <vector>

#include "game/common/sub_view.h"
#include "game/mail/mail_data.h"

namespace tavo {

class MailView : public SubView {
 public:
  MailView();
  ~MailView() override;

  // 1 every finished mail, 2 the mail shown.
  void OnClickDeleteMailHandler(int mode);
  void OnClickTiQUGoodsHandler();
  void OnClickTiQuAllGoodsHandler();
  // Positions from 1.
  int GetCurrentIndex() const { return current_index_; }
  uint32_t GetReadMailId() const { return read_mail_id_; }

  // What the page shows for a mail: the cells of its attachments, where they wait to be taken.
  static std::vector<ItemDataWrapper> RewardItems(const MailInfo& mail);
  static bool IsDeletable(const MailInfo& mail);
  static bool IsNoticeGroup(const MailInfo& mail);

 protected:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  struct Ui;
  void SelectMailCallback(int position);
  void ShowContent(const MailInfo& mail);
  void FlushRewardCell(const MailInfo& mail);
  MailInfo* CurrentMail();

  Built<Ui> ui_{this};
  int current_index_ = 1;
  uint32_t read_mail_id_ = 0;
  std::vector<uint32_t> mail_id_list_;
  std::vector<MailInfo> copy_;
};

}  // namespace tavo
