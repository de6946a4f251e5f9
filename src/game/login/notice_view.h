// A page of text from the operator's backend: the game notice, the user agreement, the privacy policy or the age
// notice.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// From the user agreement on, the number less one is the text's type in the query.
enum class NoticePage { Notice = 1, UserAgreement = 2, PrivacyPolicy = 3, AgeNotice = 4 };

class NoticeView : public BaseView {
 public:
  NoticeView(ViewNode& view_def, NoticePage page);

 private:
  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;

  std::string& Content();
  // Empty when there is nothing to ask.
  std::string Url() const;
  void VerifyCallback(const std::string& body);
  void OnContinue();
  // On a keyboard, Enter answers the page in front as its button would: 继续 where the page asks, else 关闭.
  void OnEnter();
  bool Asks() const;
  bool IsInFront() const;

  NoticePage page_;
  std::string content_;
  Handle request_;      // outlasts a release: the text is kept for the run
  int64_t opened_ = 0;  // the order of opening among the pages, so that the last one opened takes Enter
  Handle enter_;
};

}  // namespace tavo
